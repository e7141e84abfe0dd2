#pragma once

#include <QDialog>
#include <QTimer>

class QProgressBar;
class QPlainTextEdit;

namespace velmora {

// The About dialog: the credits and an animated logo of five level bars that jump at
// random while the dialog is shown.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* mainWindow);

  QTimer& timer() { return timer1_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Timer1Timer();

  QTimer timer1_;
};

}  // namespace velmora
