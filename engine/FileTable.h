#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileTableObserver.h"
#include "engine/TextStore.h"
#include "engine/tags/TagFields.h"
#include "platform/FileSystemQueries.h"

namespace velmora {

inline constexpr int kMaxListedFiles = 10000;
inline constexpr int kColumnCount = 3;

// The texts a row holds besides its path, in the order the grid shows them.
enum Column : int { kSourceColumn = 0, kNewNameColumn = 1, kOutcomeColumn = 2 };

// The one model of the program: a sequence of rows, one per file, and the folder they were
// found in. Row k holds the file's full path, its name as listed, the new name planned for it
// and the outcome of applying it; the listed paths name the files of the folder in the order
// of the scan, entry k for row k. Rows are numbered from 0.
// Paths keep the bytes of the names on disk; the texts are UTF-8, which takes a quarter of
// the room of code points for the names of the Latin script and is what the toolkit reads
// straight away. They live in one TextStore: a scan or a preview of thousands of names
// allocates a few blocks, not a string per name. A text read from the table stays valid until
// that very text is written again, and is followed by a NUL.
// The table keeps no state of a view: how the grid shows it is GridWays' business. Every
// change is told to the observers (FileTableObserver).
class FileTable {
 public:
  FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // The observer must outlive the table or be removed first.
  void AddObserver(FileTableObserver& observer);
  void RemoveObserver(FileTableObserver& observer);

  // While one lives, the table is being rebuilt as a whole: its observers hear of a reset
  // when the outermost one is made and again when it ends, and of nothing in between but
  // FileListed.
  class Reset {
   public:
    explicit Reset(FileTable& table);
    ~Reset();
    Reset(const Reset&) = delete;
    Reset& operator=(const Reset&) = delete;

   private:
    FileTable& table_;
  };

  // While one lives, text changes are gathered and told once it ends, one range of rows per
  // column, instead of one call per text.
  class CellBatch {
   public:
    explicit CellBatch(FileTable& table);
    ~CellBatch();
    CellBatch(const CellBatch&) = delete;
    CellBatch& operator=(const CellBatch&) = delete;

   private:
    FileTable& table_;
  };

  // Lists a file that a scan found in row fileCount(), which then grows by one: its path, and
  // within the limit of listed files, once the observers heard FileListed, its name and an
  // entry of the listed paths. The file beyond the limit keeps only its path, and false is
  // returned. Throws EngineError when the listed paths are full, as after a Clear that left
  // them alone. The path, the entry and a name that ends the path share one copy of it.
  bool AddListedFile(std::string_view path, std::string_view name) {
    return AddListedFile({}, path, name);
  }
  // The same for the path that `folderPrefix` and `pathName` make together; `node` is the
  // file's inode number as the folder listed it, 0 when unknown.
  bool AddListedFile(std::string_view folderPrefix, std::string_view pathName,
                     std::string_view name, std::uint64_t node = 0);

  // Any row from 0 may be read or written; one never written reads as empty, and a write to a
  // row below 0 goes nowhere.
  std::string_view path(int row) const;
  // Writing a path forgets the inode number of its file.
  void setPath(int row, std::string_view path);
  // The inode number that the scan read for the file of the row; 0 when unknown.
  std::uint64_t fileNode(int row) const {
    const auto index = static_cast<std::size_t>(row);
    return row >= 0 && index < rows_.size() ? rows_[index].node : 0;
  }

  std::string_view text(int row, Column column) const;
  void setText(int row, Column column, std::string_view text);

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
  // Puts a taken text into the row without copying it.
  void setText(int row, Column column, HeldText text);
  // Writes a string literal, or another text that outlives the table and is followed by a NUL,
  // without copying it.
  void setTextToLiteral(int row, Column column, std::string_view literal);
  // Takes the text out, leaving it empty.
  HeldText TakeText(int row, Column column);

  // Empties the paths and texts of rows 0 to `lastRow` in one pass, and forgets the tags.
  void EmptyRows(int lastRow);
  // The highest row anything was ever written in, plus one.
  int writtenRowCount() const { return static_cast<int>(rows_.size()); }
  // The bytes the table's texts take, for measurements.
  std::size_t heldTextBytes() const { return store_.heldBytes(); }

  // The files the last scan counted; during a scan, the row of the next file.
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

  // The paths of the listed files, in the order of the scan.
  int listedCount() const { return listedCount_; }
  std::string_view listedPath(int k) const {
    return rows_[static_cast<std::size_t>(k)].listedPath.view();
  }
  // Throws EngineError once the list holds kMaxListedFiles entries.
  void AppendListedPath(std::string_view path);
  void ForgetListedPaths();

  // Copies of the listed rows' paths, in row order, for a reader of the files that must not
  // hold views into the table (one on another thread, or while the table changes).
  std::vector<std::string> ListedRowPaths() const;

  // The tags of the listed files, read once a scan is done and only when a template needs
  // them; a Clear forgets them. A row without tags read has empty fields.
  bool tagsRead() const { return tagsRead_; }
  const TagFields& tags(int row) const;
  // The tags of rows 0, 1, ... in that order.
  void setTags(std::vector<TagFields> tags);

 private:
  struct Row {
    TextStore::Ref path;
    std::uint64_t node = 0;
    std::array<TextStore::Ref, kColumnCount> texts;
    TextStore::Ref listedPath;
  };
  struct RowRange {
    int first = 0;
    int last = -1;
  };

  bool quiet() const { return resetDepth_ > 0; }
  template <typename Call>
  void Tell(Call call) {
    if (!quiet()) TellEvenInReset(call);
  }
  template <typename Call>
  void TellEvenInReset(Call call) {
    for (FileTableObserver* observer : observers_) call(*observer);
  }
  void TextsChanged(int column, int first, int last);
  // The row, made when it was never written; the row must not be below 0.
  Row& RowToWrite(int row);
  // Room for the text, or nullptr for a row below 0, or for an empty text in a row never
  // written, which needs none.
  TextStore::Ref* TextToWrite(int row, Column column, bool empty);
  // Puts `text` into the row, which takes its reference over; false for a row that takes
  // none, and the reference stays the caller's.
  bool PutText(int row, Column column, TextStore::Ref text);
  void AppendSharedListedPath(TextStore::Ref path);

  // Declared first, so that it outlives every reference into it.
  TextStore store_;
  std::vector<Row> rows_;
  int listedCount_ = 0;
  int fileCount_ = 0;
  std::string folderPrefix_;
  std::vector<FolderEntry> otherEntries_;
  bool folderIgnoresCase_ = false;
  std::vector<TagFields> tags_;
  bool tagsRead_ = false;
  std::vector<FileTableObserver*> observers_;
  int resetDepth_ = 0;
  int batchDepth_ = 0;
  std::array<RowRange, kColumnCount> batchedTexts_;
};

}  // namespace velmora
