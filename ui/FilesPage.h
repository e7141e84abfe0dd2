#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velmora {

class FileGrid;
class GridWays;

// The page "Работа с файлами": the chosen folder with the folder button above the grid, and
// the player's display below it.
class FilesPage : public QWidget {
  Q_OBJECT

 public:
  FilesPage(GridWays& grid, QWidget* parent = nullptr);

  QLineEdit& folderEdit() { return *folderEdit_; }
  QPushButton& folderButton() { return *folderButton_; }
  FileGrid& grid() { return *grid_; }
  QLabel& playerPanel() { return *playerPanel_; }
  QProgressBar& playerProgress() { return *playerProgress_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ShadeFolderEdit();

  QLineEdit* folderEdit_;
  QPushButton* folderButton_;
  FileGrid* grid_;
  QLabel* playerPanel_;
  QProgressBar* playerProgress_;
};

}  // namespace velmora
