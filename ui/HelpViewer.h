#pragma once

#include <QDialog>

class QTextBrowser;

namespace velmora {

// The program's help viewer: shows the HTML help file, or says in its window that the
// file was not found.
class HelpViewer : public QDialog {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* mainWindow);

  // Loads the file and shows the window.
  void ShowContents(const QString& helpFilePath);

 private:
  QTextBrowser* browser_;
};

}  // namespace velmora
