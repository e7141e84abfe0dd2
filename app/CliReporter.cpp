#include "app/CliReporter.h"

namespace velmora {

void CliReporter::status(const std::string& text) { WriteLine(text); }

void CliReporter::warningBox(const std::string& text) {
  warningShown_ = true;
  WriteLine(text);
}

void CliReporter::errorBox(const std::string& text) {
  errorShown_ = true;
  WriteLine(ErrorBoxText(text));
}

void CliReporter::WriteLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream_);
  std::fputc('\n', stream_);
}

}  // namespace velmora
