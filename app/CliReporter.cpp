#include "app/CliReporter.h"

#include "app/CliListing.h"

namespace velmora {

void CliReporter::Status(const std::string& text) { WriteLine(text); }

void CliReporter::WarningBox(const std::string& text) {
  warningShown_ = true;
  WriteLine(text);
}

void CliReporter::ErrorBox(const std::string& text) {
  errorShown_ = true;
  WriteLine(ErrorBoxText(text));
}

// Standard error is unbuffered: the text and its line feed go out in one write. A name in a
// text reaches the terminal with its control characters escaped.
void CliReporter::WriteLine(const std::string& text) {
  line_.assign(EscapedControls(text)).push_back('\n');
  std::fwrite(line_.data(), 1, line_.size(), stream_);
}

}  // namespace velmora
