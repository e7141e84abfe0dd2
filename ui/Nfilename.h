#pragma once

#include <QDialog>

class QLineEdit;

namespace velmora {

class FileTable;

// The new-name dialog: proposes the current row's new name, else its source name, and
// gives back the text the user typed.
class TForm3 : public QDialog {
  Q_OBJECT

 public:
  TForm3(const FileTable& table, QWidget* mainWindow);

  QString name() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();

  const FileTable& table_;
  QLineEdit* nameEdit_;
};

}  // namespace velmora
