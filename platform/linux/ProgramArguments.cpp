#include "platform/ProgramArguments.h"

namespace velmora::platform {

ProgramArguments::ProgramArguments(int argc, char** argv) : count_(argc), values_(argv) {}

}  // namespace velmora::platform
