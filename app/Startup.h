#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QApplication;

namespace velmora {

// Answers --help and --version before the application is made: the text is printed to
// standard output and the program ends without reaching the window system, so no display
// is needed. Returns when the command line asks for neither. --help-all, which lists the
// window system's options too, is left to StartPath.
void AnswerWithoutWindow(int& argc, char** argv);

// Reads the window program's command line. --help and --version print their text to
// standard output and end the program, as does a wrong option with its error on standard
// error. Returns the folder or MP3 file named, made absolute against the current directory,
// or an empty string when none is named; nothing when more than one is named, which it tells
// on standard error, for the program to end with status 1 once the application is gone.
std::optional<QString> StartPath(const QStringList& arguments);

// Names the application, reads the command line, creates the main window, then the About
// dialog, then the new-name dialog, opens the folder or file the command line names, and
// runs the message loop until the main window closes. An error that escapes start-up is
// shown in the standard error box.
int RunVelmora(QApplication& application);

}  // namespace velmora
