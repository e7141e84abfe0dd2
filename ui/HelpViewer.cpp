#include "ui/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmora {

QString HelpFilePath(const QString& programFolder) {
  const QString beside = programFolder + "/help.HLP";
  const QString installed =
      QDir::cleanPath(programFolder + "/" VELMORA_INSTALLED_HELP_FOLDER "/help.HLP");
  return !QFileInfo(beside).isFile() && QFileInfo(installed).isFile() ? installed : beside;
}

HelpViewer::HelpViewer(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName("HelpViewer");
  setWindowTitle("Справка");
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  resize(640, 480);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("TextBrowser1");
  browser_->setAccessibleName("Справка");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
}

// The file is read as HTML whatever its extension says. A file that cannot be read is
// reported in the window itself, so the user sees why the help is empty.
void HelpViewer::ShowContents(const QString& helpFilePath) {
  QFile file(helpFilePath);
  if (!QFileInfo(helpFilePath).isFile()) {
    browser_->setPlainText("Файл справки не найден: " + helpFilePath);
  } else if (!file.open(QIODevice::ReadOnly)) {
    browser_->setPlainText("Не удалось открыть файл справки: " + helpFilePath);
  } else {
    browser_->setHtml(QString::fromUtf8(file.readAll()));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace velmora
