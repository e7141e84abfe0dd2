#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileTableObserver.h"
#include "engine/TextStore.h"
#include "platform/FileSystemQueries.h"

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
// decoded text as UTF-8, which takes a quarter of the room of code points for the names of
// the Latin script and what the toolkit reads straight away. The texts live in one TextStore:
// a scan or a preview of thousands of names allocates a few blocks, not a string per name.
// A text read from the table stays valid until that slot, entry or cell is written again, and
// is followed by a NUL.
// The operations (Clear, Search, PreviewRename, RenameListedRows) keep the parts in step.
// Every change is told to the observers (FileTableObserver).
class FileTable {
 public:
  FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // The observer must outlive the table or be removed first.
  void AddObserver(FileTableObserver& observer);
  void RemoveObserver(FileTableObserver& observer);

  // While one lives, the table is being rebuilt as a whole: its observers hear of a reset
  // when the outermost one is made and again when it ends, and of nothing in between.
  class Reset {
   public:
    explicit Reset(FileTable& table);
    ~Reset();
    Reset(const Reset&) = delete;
    Reset& operator=(const Reset&) = delete;

   private:
    FileTable& table_;
  };

  // While one lives, cell changes are gathered and told once it ends, one range of rows per
  // column, instead of one call per cell.
  class CellBatch {
   public:
    explicit CellBatch(FileTable& table);
    ~CellBatch();
    CellBatch(const CellBatch&) = delete;
    CellBatch& operator=(const CellBatch&) = delete;

   private:
    FileTable& table_;
  };

  // Lists a file that a scan found: its path takes the next slot and the file count grows.
  // Within the limit of listed files it also takes the next row (its name in column 0, the
  // row count grown to show it) and a path-list entry; the file beyond the limit keeps only
  // its slot, and false is returned. Throws EngineError when the path list is full, as after
  // a Clear that left the list alone. The slot, the entry and a name that ends the path
  // share one copy of it.
  bool AddListedFile(std::string_view path, std::string_view name) {
    return AddListedFile({}, path, name);
  }
  // The same for the path that `folderPrefix` and `pathName` make together; `node` is the
  // file's inode number as the folder listed it, 0 when unknown.
  bool AddListedFile(std::string_view folderPrefix, std::string_view pathName,
                     std::string_view name, std::uint64_t node = 0);

  // Slots 0 to kPathSlotCount - 1; one never written reads as empty.
  std::string_view pathSlot(int k) const;
  // Writing a slot forgets the inode number of its file.
  void setPathSlot(int k, std::string_view path);
  // The inode number that the scan read for the file of slot `k`; 0 when unknown.
  std::uint64_t fileNode(int k) const {
    const auto slot = static_cast<std::size_t>(k);
    return slot < fileNodes_.size() ? fileNodes_[slot] : 0;
  }
  // Empties slots 0 to `lastSlot` and every cell of rows 1 to `lastSlot` + 1, as writing each
  // of them empty does, in one pass.
  void EmptySlotsAndTheirRows(int lastSlot);

  int fileCount() const { return fileCount_; }
  void setFileCount(int count) { fileCount_ = count; }

  const std::string& folderPrefix() const { return folderPrefix_; }
  void setFolderPrefix(std::string prefix) { folderPrefix_ = std::move(prefix); }

  // What else the scanned folder holds besides the listed files, hidden entries and folders
  // included, and whether it takes names without letter case: what a rename can run into.
  struct FolderEntry {
    std::string name;  // the entry's bytes
    platform::EntryKind kind;
  };
  const std::vector<FolderEntry>& otherEntries() const { return otherEntries_; }
  void AddOtherEntry(std::string_view name, platform::EntryKind kind) {
    otherEntries_.push_back({std::string(name), kind});
  }
  bool folderIgnoresCase() const { return folderIgnoresCase_; }
  // Forgets the other entries and sets whether the folder ignores case, for a new scan.
  void StartFolderEntries(bool ignoresCase) {
    otherEntries_.clear();
    folderIgnoresCase_ = ignoresCase;
  }

  // A text taken out of the table: it keeps its storage until it is put back or dropped.
  class HeldText {
   public:
    HeldText(HeldText&& other) noexcept;
    HeldText& operator=(HeldText&&) = delete;
    ~HeldText();
    std::string_view view() const { return ref_.view(); }

   private:
    friend class FileTable;
    HeldText(TextStore& store, TextStore::Ref ref) : store_(&store), ref_(ref) {}

    TextStore* store_;
    TextStore::Ref ref_;
  };

  // Any row may be read or written, also one at or beyond the row count; a cell never
  // written reads as empty.
  std::string_view cell(int column, int row) const;
  void setCell(int column, int row, std::string_view text);
  // Puts a taken text into the cell without copying it.
  void setCell(int column, int row, HeldText text);
  // Writes a string literal, or another text that outlives the table and is followed by a NUL,
  // without copying it.
  void setCellToLiteral(int column, int row, std::string_view literal);
  // Takes the cell's text out, leaving the cell empty.
  HeldText TakeCell(int column, int row);
  // The bytes the table's texts take, for measurements.
  std::size_t heldTextBytes() const { return store_.heldBytes(); }

  // The highest row any cell was ever written in, plus one.
  int writtenRowCount() const { return static_cast<int>(rows_.size()); }

  // The row count decides only which rows are shown. Setting it at or below the current
  // row moves the current row to the new last row.
  int rowCount() const { return rowCount_; }
  void setRowCount(int count);

  // Grid row r, path-list entry r - 1 and slot r - 1 describe the same file.
  static constexpr int EntryOfRow(int row) { return row - 1; }
  static constexpr int RowOfEntry(int entry) { return entry + 1; }

  int currentRow() const { return currentRow_; }
  void setCurrentRow(int row);

  int pathListCount() const { return static_cast<int>(pathList_.size()); }
  std::string_view pathListEntry(int k) const {
    return pathList_[static_cast<std::size_t>(k)].view();
  }
  // Throws EngineError once the list holds kMaxListedFiles entries.
  void AppendPathListEntry(std::string_view path);
  // Removes every entry; the selection becomes -1.
  void clearPathList();
  // -1 for none.
  int pathListSelection() const { return pathListSelection_; }
  void setPathListSelection(int index);

 private:
  struct RowRange {
    int first = 0;
    int last = -1;
  };

  bool quiet() const { return resetDepth_ > 0; }
  template <typename Call>
  void Tell(Call call) {
    if (quiet()) return;
    for (FileTableObserver* observer : observers_) call(*observer);
  }
  void CellChanged(int column, int row) { CellsChanged(column, row, row); }
  void CellsChanged(int column, int first, int last);
  // Room for the cells of the row, or nullptr for a row above the header or an empty text
  // for a row never written, which needs none.
  TextStore::Ref* CellToWrite(int column, int row, bool empty);
  // Puts `text` into the cell, which takes its reference over; false for a cell that takes
  // none, and the reference stays the caller's.
  bool PutCell(int column, int row, TextStore::Ref text);
  void AppendSharedPathListEntry(TextStore::Ref path);

  // Declared first, so that it outlives every reference into it.
  TextStore store_;
  std::vector<TextStore::Ref> pathSlots_;
  std::vector<std::uint64_t> fileNodes_;
  int fileCount_ = 0;
  std::string folderPrefix_;
  std::vector<FolderEntry> otherEntries_;
  bool folderIgnoresCase_ = false;
  std::vector<std::array<TextStore::Ref, kColumnCount>> rows_;
  int rowCount_ = kInitialRowCount;
  int currentRow_ = 1;
  std::vector<TextStore::Ref> pathList_;
  int pathListSelection_ = -1;
  std::vector<FileTableObserver*> observers_;
  int resetDepth_ = 0;
  int batchDepth_ = 0;
  std::array<RowRange, kColumnCount> batchedCells_;
};

}  // namespace velmora
