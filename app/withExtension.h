// File names beside the program: its settings file and its help file share its name with an extension of
// their own.
#pragma once

// The path with the characters behind the last '.' of its file name replaced by extension, or with a '.'
// and extension added when the name has none: a dot in a folder's name is no extension. False when the
// result does not fit.
bool withExtension(const char* path, const char* extension, char* result, int size);
