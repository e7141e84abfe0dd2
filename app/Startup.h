#pragma once

class QApplication;

namespace velmora {

// Names the application, creates the main window, then the About dialog, then the
// new-name dialog, and runs the message loop until the main window closes. An error that
// escapes start-up is shown in the standard error box.
int RunVelmora(QApplication& application);

}  // namespace velmora
