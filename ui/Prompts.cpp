#include "ui/Prompts.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "engine/Reporter.h"

namespace velmora {

std::optional<QString> DesktopPrompts::ChooseFolder(QWidget& owner, const QString& initialFolder) {
  const QString startFolder = initialFolder.isEmpty() ? QDir::homePath() : initialFolder;
  const QString folder = QFileDialog::getExistingDirectory(&owner, "Выберите директорию",
                                                           startFolder, QFileDialog::ShowDirsOnly);
  if (folder.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(folder);
}

int DesktopPrompts::RunModal(QDialog& dialog) { return dialog.exec(); }

void DesktopPrompts::WarningBox(const QString& text) {
  QMessageBox::warning(nullptr, " Ошибка ", text, QMessageBox::Ok);
}

void DesktopPrompts::ErrorBox(QWidget* owner, const QString& errorText) {
  const std::string shown = ErrorBoxText(errorText.toStdString());
  QMessageBox::critical(owner, "Velmora", QString::fromStdString(shown), QMessageBox::Ok);
}

}  // namespace velmora
