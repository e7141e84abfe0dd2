#include "ui/DialogPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace velmora {
namespace {

// Places the dialog's client area so that a frame of the given margins around it is centred
// on the parent window's frame. The client area is placed, not the frame: a window manager
// puts a window that is not yet framed where its client area was asked to be.
void Centre(QDialog& dialog, const QMargins& frame) {
  const QWidget& parent = *dialog.parentWidget()->window();
  const QRect parentFrame = parent.frameGeometry();
  const QSize size = dialog.size().grownBy(frame);
  QPoint position = parentFrame.topLeft() + QPoint(parentFrame.width() / 2 - size.width() / 2,
                                                   parentFrame.height() / 2 - size.height() / 2);
  if (const QScreen* screen = parent.screen()) {
    const QRect available = screen->availableGeometry();
    position.setX(
        std::max(available.left(), std::min(position.x(), available.right() + 1 - size.width())));
    position.setY(
        std::max(available.top(), std::min(position.y(), available.bottom() + 1 - size.height())));
  }
  dialog.setGeometry(QRect(position + QPoint(frame.left(), frame.top()), dialog.size()));
}

// Places the dialog again at its first exposure, when its own frame is known, and goes.
class FrameCorrection : public QObject {
 public:
  FrameCorrection(QDialog& dialog, QWindow& window, const QMargins& assumed)
      : QObject(&window), dialog_(&dialog), window_(window), assumed_(assumed) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Expose || !window_.isExposed()) return false;
    const QMargins frame = window_.frameMargins();
    if (dialog_ && frame != assumed_) Centre(*dialog_, frame);
    window_.removeEventFilter(this);
    deleteLater();
    return false;
  }

 private:
  QPointer<QDialog> dialog_;
  QWindow& window_;
  QMargins assumed_;
};

}  // namespace

void CentreOnParentWindow(QDialog& dialog) {
  QWidget* parent = dialog.parentWidget();
  QWindow* window = dialog.windowHandle();
  if (!parent || !window) return;
  const QWindow* parentWindow = parent->window()->windowHandle();
  const QMargins assumed = parentWindow ? parentWindow->frameMargins() : QMargins();
  Centre(dialog, assumed);
  new FrameCorrection(dialog, *window, assumed);
}

}  // namespace velmora
