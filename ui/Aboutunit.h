#pragma once

#include <QDialog>
#include <QTimer>

#include <array>

class QProgressBar;
class QPlainTextEdit;

namespace velmora {

// The About dialog: the credits and an animated logo of five level bars that jump at
// random while the dialog is shown.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* mainWindow);

  QTimer& timer() { return animationTimer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // The dialog has no cancel button: Esc closes nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Timer1Timer();

  QTimer animationTimer_;
  std::array<QProgressBar*, 5> logoBars_{};
};

}  // namespace velmora
