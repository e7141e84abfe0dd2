#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velmora {

class FileGrid;
class FileTable;

// The page "Работа с файлами": the chosen folder with the folder button above the grid, and
// the player's display below it.
class FilesPage : public QWidget {
  Q_OBJECT

 public:
  FilesPage(FileTable& table, QWidget* parent = nullptr);

  QLineEdit& edit1() { return *edit1_; }
  QPushButton& speedButton1() { return *speedButton1_; }
  FileGrid& stringGrid1() { return *stringGrid1_; }
  QLabel& panel1() { return *panel1_; }
  QProgressBar& progressBar1() { return *progressBar1_; }

 private:
  QLineEdit* edit1_;
  QPushButton* speedButton1_;
  FileGrid* stringGrid1_;
  QLabel* panel1_;
  QProgressBar* progressBar1_;
};

}  // namespace velmora
