#include "engine/Reporter.h"

#include "engine/Text.h"

namespace velmora {

std::string ErrorBoxText(const std::string& errorText) {
  if (errorText.empty()) return errorText;
  const Text decoded = FromUtf8(errorText);
  if (decoded.back() > U'.') return errorText + ".";
  return errorText;
}

}  // namespace velmora
