#pragma once

#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace velmora {

// Everything through which the main window asks the user and waits for the answer: the
// folder picker, its modal dialogs and the two message boxes. Tests answer through their
// own implementation.
class Prompts {
 public:
  virtual ~Prompts() = default;

  // The folder the user picked, or nothing when the picker was cancelled. `initialFolder`
  // is shown selected; empty for no selection.
  virtual std::optional<QString> ChooseFolder(QWidget& owner, const QString& initialFolder) = 0;
  // Shows the dialog modally; gives its result (QDialog::Accepted or Rejected).
  virtual int RunModal(QDialog& dialog) = 0;
  // The warning box: caption " Ошибка ", exclamation icon, OK, no owner window.
  virtual void WarningBox(const QString& text) = 0;
  // The standard error box; `errorText` is the error's own text, before ErrorBoxText.
  virtual void ErrorBox(QWidget* owner, const QString& errorText) = 0;
};

// The desktop's own dialogs and message boxes.
class DesktopPrompts : public Prompts {
 public:
  std::optional<QString> ChooseFolder(QWidget& owner, const QString& initialFolder) override;
  int RunModal(QDialog& dialog) override;
  void WarningBox(const QString& text) override;
  void ErrorBox(QWidget* owner, const QString& errorText) override;
};

}  // namespace velmora
