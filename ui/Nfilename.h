#pragma once

#include <QDialog>

class QLineEdit;

namespace velmora {

class GridWays;

// The new-name dialog: proposes the current row's new name, else its source name, and
// gives back the text the user typed.
class TForm3 : public QDialog {
  Q_OBJECT

 public:
  TForm3(const GridWays& grid, QWidget* mainWindow);

  QString name() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();

  const GridWays& grid_;
  QLineEdit* nameEdit_;
};

}  // namespace velmora
