#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text.h"

namespace velmora {

inline constexpr int kPathSlotCount = 10001;
inline constexpr int kMaxListedFiles = 10000;
// Clear and Apply walk slots 0 to n for n path-list entries: the list's bound keeps them in
// the slots.
static_assert(kPathSlotCount == kMaxListedFiles + 1);
inline constexpr int kColumnCount = 3;
inline constexpr int kInitialRowCount = 10;

enum Column : int { kSourceColumn = 0, kNewNameColumn = 1, kOutcomeColumn = 2 };

// The one model of the program: the listed files, their planned names and full paths.
// Paths (slots, path list, folder prefix) keep the bytes of the names on disk; cells hold
// decoded text. The operations (Clear, Search, PreviewRename, Apply) keep the parts in step.
class FileTable {
 public:
  FileTable();

  const std::string& pathSlot(int k) const { return pathSlots_[k]; }
  // Assigning keeps the slot's storage for the next scan to reuse.
  void setPathSlot(int k, std::string_view path) { pathSlots_[k].assign(path); }

  int fileCount() const { return fileCount_; }
  void setFileCount(int count) { fileCount_ = count; }

  const std::string& folderPrefix() const { return folderPrefix_; }
  void setFolderPrefix(std::string prefix) { folderPrefix_ = std::move(prefix); }

  // Any row may be read or written, also one at or beyond the row count; a cell never
  // written reads as empty.
  const Text& cell(int column, int row) const;
  void setCell(int column, int row, Text text);
  // The highest row any cell was ever written in, plus one.
  int writtenRowCount() const { return static_cast<int>(rows_.size()); }

  // The row count decides only which rows are shown. Setting it at or below the current
  // row moves the current row to the new last row.
  int rowCount() const { return rowCount_; }
  void setRowCount(int count);

  int currentRow() const { return currentRow_; }
  void setCurrentRow(int row) { currentRow_ = row; }

  int pathListCount() const { return static_cast<int>(pathList_.size()); }
  const std::string& pathListEntry(int k) const { return pathList_[k]; }
  // Throws EngineError once the list holds kMaxListedFiles entries.
  void appendPathListEntry(std::string path);
  // Removes every entry; the selection becomes -1.
  void clearPathList();
  // -1 for none.
  int pathListSelection() const { return pathListSelection_; }
  void setPathListSelection(int index) { pathListSelection_ = index; }

 private:
  std::vector<std::string> pathSlots_;
  int fileCount_ = 0;
  std::string folderPrefix_;
  std::vector<std::array<Text, kColumnCount>> rows_;
  int rowCount_ = kInitialRowCount;
  int currentRow_ = 1;
  std::vector<std::string> pathList_;
  int pathListSelection_ = -1;
};

}  // namespace velmora
