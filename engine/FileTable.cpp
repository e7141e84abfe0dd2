#include "engine/FileTable.h"

namespace velmora {
namespace {
const Text kEmptyText;
}

// Room for every row and entry a scan can fill, so that a scan allocates only the texts.
FileTable::FileTable() : pathSlots_(kPathSlotCount) {
  rows_.reserve(kMaxListedFiles + 2);
  pathList_.reserve(kMaxListedFiles);
}

const Text& FileTable::cell(int column, int row) const {
  if (row < 0 || row >= writtenRowCount()) return kEmptyText;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void FileTable::setCell(int column, int row, Text text) {
  if (row >= writtenRowCount()) {
    if (text.empty()) return;
    rows_.resize(static_cast<std::size_t>(row) + 1);
  }
  // A cell keeps its storage when it is emptied, and a later text that fits reuses it.
  Text& target = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (text.size() <= target.capacity()) {
    target.assign(text);
  } else {
    target.swap(text);
  }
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
