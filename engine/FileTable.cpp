#include "engine/FileTable.h"

namespace velmora {
namespace {
const Text kEmptyText;
}

FileTable::FileTable() : pathSlots_(kPathSlotCount) {}

const Text& FileTable::cell(int column, int row) const {
  if (row < 0 || row >= writtenRowCount()) return kEmptyText;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void FileTable::setCell(int column, int row, Text text) {
  if (row >= writtenRowCount()) {
    if (text.empty()) return;
    rows_.resize(static_cast<std::size_t>(row) + 1);
  }
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

void FileTable::setRowCount(int count) {
  rowCount_ = count;
  if (count <= currentRow_) currentRow_ = count - 1;
}

void FileTable::clearPathList() {
  pathList_.clear();
  pathListSelection_ = -1;
}

}  // namespace velmora
