#pragma once
// The program folder: the executable's folder, which holds the fixed tree
// of data folders. Tests point it at a folder of their own.
#include <string>

// ProgramFolder: the folder chosen by setProgramFolder, else the folder of
// the running executable (the current folder if that cannot be found).
std::string ProgramFolder();
void setProgramFolder(const std::string& folder);
// programPath: a path below the program folder written the classic way
// ("\Dat\Celvan1.dat") as a path of this system ("<folder>/Dat/Celvan1.dat").
std::string programPath(const std::string& backslashPath);
// programFileIsMissing: whether the file at that classic path is certainly
// not there (false also when whether it is there cannot be told: a write
// must then not take it for a file to make anew).
bool programFileIsMissing(const std::string& backslashPath);
// shownProgramPath: a path of this system as the messages show it: one
// below the program folder the classic way ("\Dat\Celvan1.dat"), without
// the folder of this machine; any other as it stands.
std::string shownProgramPath(const std::string& path);
// isPlainFileName: whether a typed name may stand in the name of a file in
// one of the program's folders: not empty (no name at all names no file),
// no path separator ("/" or "\") and no "..", so that no typed name leads
// into another folder or out of the program folder.
bool isPlainFileName(const std::string& name);
