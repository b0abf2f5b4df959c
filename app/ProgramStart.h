#pragma once
// The start of the program once its application exists: the run-time of
// the windows, then the start-up window Form1 and nothing else; the other
// windows open from it. app/main.cpp starts the program so, and so does the
// test that runs the program on an X display.
class QApplication;

void startProgram(QApplication& application);
