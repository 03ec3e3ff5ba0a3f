// The viewer's command line: the text the program is started with, and the file names in it.
#pragma once

#include <string>
#include <vector>

// The file names of a command line, in order. Only the blank separates names; a hyphen where a name would
// begin is skipped, so "-x" names the file x while "a-b" stays one name.
std::vector<std::string> splitCommandLine(const char* commandLine);

// The command line made of the program's arguments joined by single blanks, as the original system hands
// a command line to a program.
std::string joinArguments(int count, const char* const* arguments);
