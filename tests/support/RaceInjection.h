#pragma once

#include <functional>

namespace velmora::race {

// Another program changing the folder between the system calls of a rename, which nothing
// can produce on demand otherwise. The executable that links this holds wrappers of
// renameat2, renameat, linkat and unlinkat. While armed they act as on a file system without
// the no-replace flag, count the renameat, linkat and unlinkat calls, and run `action` once,
// just before the call with the index `before` (-1 for none).
void Arm(int before = -1, std::function<void()> action = {});
void Disarm();
int CallsMade();

}  // namespace velmora::race
