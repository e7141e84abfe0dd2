#pragma once

class QDialog;

namespace velmora {

// Centres a dialog on its parent's window as the user sees them, outer frame on outer
// frame, title bars included; Qt's own placement centres the client areas, which leaves a
// framed dialog too high by about a title bar. For the first showing, from the dialog's
// showEvent: the dialog is placed before it appears, taking its frame to be like the main
// window's, and placed again once the window manager has framed it, should its frame
// differ. Keeps the dialog on the screen.
void CentreOnParentWindow(QDialog& dialog);

}  // namespace velmora
