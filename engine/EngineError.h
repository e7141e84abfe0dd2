#pragma once

#include <stdexcept>

namespace velmora {

// A failure raised by an operation; what() is the UTF-8 text the user is shown.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmora
