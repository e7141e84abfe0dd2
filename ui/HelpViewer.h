#pragma once

#include <QDialog>

class QTextBrowser;

namespace velmora {

// The help file of the program whose executable lies in `programFolder`: the one beside it,
// as in a build tree, else the installed one in the data folder beside the program's
// folder. When neither is there, the one beside it, which the viewer reports missing.
QString HelpFilePath(const QString& programFolder);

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
