// The viewer's run: the frame, the files of the command line, the message loop, the frame's end.
#pragma once

class Application;

void runViewer(Application& application);
