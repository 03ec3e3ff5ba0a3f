// The viewer's run: the frame, the files of the command line, the message loop, the frame's end.
#pragma once

#include <string>
#include <vector>

class Application;

void runViewer(Application& application, const std::vector<std::string>& fileNames);
