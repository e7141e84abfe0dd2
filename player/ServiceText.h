#pragma once

#include <string>

namespace velmora {

// The text of a failure that the service reports without one of its own.
inline constexpr const char* kUnknownErrorCode = "Unknown error code";

// `context` followed by the service's own text, or "Unknown error code" when the service
// gives none.
inline std::string ServiceText(const std::string& context, const char* serviceText) {
  if (serviceText == nullptr || *serviceText == '\0') return kUnknownErrorCode;
  return context + serviceText;
}

}  // namespace velmora
