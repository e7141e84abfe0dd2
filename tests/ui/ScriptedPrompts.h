#pragma once

#include <QDialog>
#include <QString>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/Prompts.h"

namespace velmora {

// Answers the main window's questions from a script and keeps what it was asked.
class ScriptedPrompts : public Prompts {
 public:
  std::optional<QString> ChooseFolder(QWidget&, const QString& initialFolder) override {
    pickerInitialFolders.push_back(initialFolder);
    if (folderAnswers.empty()) return std::nullopt;
    const QString answer = folderAnswers.front();
    folderAnswers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
  }

  // The dialog is shown modally and active, as for the user, and then answered by
  // `answerModal`; without an answer it is cancelled.
  int RunModal(QDialog& dialog) override {
    modalDialogs.push_back(&dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) return QDialog::Rejected;
    const int result = answerModal ? answerModal(dialog) : QDialog::Rejected;
    dialog.hide();
    return result;
  }

  void WarningBox(const QString& text) override {
    warnings.push_back(text);
    if (whileWarningOpen) whileWarningOpen();
  }

  void ErrorBox(QWidget*, const QString& errorText) override { errors.push_back(errorText); }

  // Picker answers in order; an empty one, or none left, is a cancel.
  std::deque<QString> folderAnswers;
  std::function<int(QDialog&)> answerModal;
  std::function<void()> whileWarningOpen;

  std::vector<QString> pickerInitialFolders;
  std::vector<QDialog*> modalDialogs;
  std::vector<QString> warnings;
  std::vector<QString> errors;
};

}  // namespace velmora
