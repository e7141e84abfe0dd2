#pragma once

#include <string>

namespace velmora {

// What the engine and the commands tell the user. Each front end implements it:
// the command-line tool writes to standard error, the main window shows boxes.
// All texts are UTF-8.
class Reporter {
 public:
  virtual ~Reporter() = default;
  // Replaces the text of the status line.
  virtual void Status(const std::string& text) = 0;
  // The warning box (caption " Ошибка ", exclamation icon, OK); returns once it is closed.
  virtual void WarningBox(const std::string& text) = 0;
  // The standard error box; `text` is the error's own text, before ErrorBoxText.
  virtual void ErrorBox(const std::string& text) = 0;
};

// The text the standard error box shows: a full stop is added when the text is not
// empty and its last character's code is above that of ".".
std::string ErrorBoxText(const std::string& errorText);

}  // namespace velmora
