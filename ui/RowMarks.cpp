#include "ui/RowMarks.h"

#include <utility>

namespace velmora {
namespace {
const RowMarks::Mark kNoMark;
}

const RowMarks::Mark& RowMarks::mark(int row) const {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return kNoMark;
  return marks_[static_cast<std::size_t>(row)];
}

void RowMarks::Set(std::vector<Mark> marks) {
  marks_ = std::move(marks);
  emit changed();
}

void RowMarks::Clear() {
  if (marks_.empty()) return;
  marks_.clear();
  emit changed();
}

}  // namespace velmora
