#include "engine/FileTable.h"

#include "engine/EngineError.h"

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
  // No row lies above the header: such a write goes nowhere, as such a read finds nothing.
  if (row < 0) return;
  if (row >= writtenRowCount()) {
    if (text.empty()) return;
    rows_.resize(static_cast<std::size_t>(row) + 1);
  }
  // An emptied cell keeps its storage, so that Clear frees nothing; a text takes its own.
  Text& target = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (text.empty()) {
    target.clear();
  } else {
    target.swap(text);
  }
}

void FileTable::setRowCount(int count) {
  rowCount_ = count;
  if (count <= currentRow_) currentRow_ = count - 1;
}

void FileTable::appendPathListEntry(std::string path) {
  if (pathListCount() >= kMaxListedFiles) {
    throw EngineError("The path list holds " + std::to_string(kMaxListedFiles) +
                      " entries and takes no more");
  }
  pathList_.push_back(std::move(path));
}

void FileTable::clearPathList() {
  pathList_.clear();
  pathListSelection_ = -1;
}

}  // namespace velmora
