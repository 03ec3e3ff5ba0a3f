// The viewer's command line: the program's arguments, and the file names they give.
#pragma once

#include <string>
#include <vector>

// The file names of the arguments, in order: each argument is one name, whatever it holds (blanks, tabs,
// quotes), as Linux passes it. Hyphens where the name begins are skipped, so "-x" names the file x while
// "a-b" stays one name, and an argument of hyphens alone names nothing.
std::vector<std::string> fileNamesOf(int count, const char* const* arguments);

// The command line made of the program's arguments joined by single blanks, as the original system hands
// a command line to a program; the application object keeps it.
std::string joinArguments(int count, const char* const* arguments);
