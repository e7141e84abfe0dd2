#include "engine/FileTable.h"

#include <algorithm>
#include <cassert>

#include "engine/EngineError.h"

namespace velmora {
// Room for every row a scan can fill, so that a scan allocates only the texts. The rows are
// made as they are written: making all of them up front wrote 880 KB, 215 fresh pages, at
// every start, however few files the folder held.
FileTable::FileTable() { rows_.reserve(kMaxListedFiles + 1); }

void FileTable::AddObserver(FileTableObserver& observer) { observers_.push_back(&observer); }

void FileTable::RemoveObserver(FileTableObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

FileTable::Reset::Reset(FileTable& table) : table_(table) {
  table_.Tell([](FileTableObserver& observer) { observer.TableAboutToBeReset(); });
  ++table_.resetDepth_;
}

FileTable::Reset::~Reset() {
  --table_.resetDepth_;
  table_.Tell([](FileTableObserver& observer) { observer.TableReset(); });
}

FileTable::CellBatch::CellBatch(FileTable& table) : table_(table) { ++table_.batchDepth_; }

FileTable::CellBatch::~CellBatch() {
  if (--table_.batchDepth_ > 0) return;
  for (int column = 0; column < kColumnCount; ++column) {
    RowRange& range = table_.batchedTexts_[static_cast<std::size_t>(column)];
    if (range.first > range.last) continue;
    const RowRange changed = range;
    range = RowRange{};
    table_.Tell([&](FileTableObserver& observer) {
      observer.CellsChanged(column, changed.first, changed.last);
    });
  }
}

void FileTable::TextsChanged(int column, int first, int last) {
  if (quiet()) return;
  if (batchDepth_ == 0) {
    Tell([&](FileTableObserver& observer) { observer.CellsChanged(column, first, last); });
    return;
  }
  RowRange& range = batchedTexts_[static_cast<std::size_t>(column)];
  if (range.first > range.last) {
    range = {first, last};
  } else {
    range.first = std::min(range.first, first);
    range.last = std::max(range.last, last);
  }
}

bool FileTable::AddListedFile(std::string_view folderPrefix, std::string_view pathName,
                              std::string_view name, std::uint64_t node) {
  const int row = fileCount_;
  Row& file = RowToWrite(row);
  const TextStore::Ref kept = store_.Keep(folderPrefix, pathName);
  // The old path goes once the name, which may be read from it, has been taken.
  const HeldText previousPath(store_, file.path);
  file.path = kept;
  file.node = node;
  fileCount_ = row + 1;
  if (fileCount_ > kMaxListedFiles) return false;
  TellEvenInReset([row](FileTableObserver& observer) { observer.FileListed(row); });
  if (!name.empty() && kept.view().ends_with(name)) {
    TextStore::Ref shared = store_.Share(kept, kept.view().size() - name.size());
    store_.Release(file.texts[kSourceColumn]);
    file.texts[kSourceColumn] = shared;
    TextsChanged(kSourceColumn, row, row);
  } else {
    setText(row, kSourceColumn, name);
  }
  AppendSharedListedPath(store_.Share(kept));
  return true;
}

FileTable::Row& FileTable::RowToWrite(int row) {
  const auto index = static_cast<std::size_t>(row);
  if (index >= rows_.size()) rows_.resize(index + 1);
  return rows_[index];
}

std::string_view FileTable::path(int row) const {
  const auto index = static_cast<std::size_t>(row);
  return row >= 0 && index < rows_.size() ? rows_[index].path.view() : std::string_view("");
}

void FileTable::setPath(int row, std::string_view path) {
  if (row < 0 || (row >= writtenRowCount() && path.empty())) return;
  Row& file = RowToWrite(row);
  file.node = 0;
  // Kept before the old path goes: `path` may be that path.
  const TextStore::Ref kept = path.empty() ? TextStore::Ref{} : store_.Keep(path);
  store_.Release(file.path);
  file.path = kept;
}

void FileTable::EmptyRows(int lastRow) {
  tags_.clear();
  tags_.shrink_to_fit();
  tagsRead_ = false;
  const int last = std::min(lastRow, writtenRowCount() - 1);
  if (last < 0) return;
  for (int row = 0; row <= last; ++row) {
    Row& file = rows_[static_cast<std::size_t>(row)];
    store_.Release(file.path);
    file.node = 0;
    for (TextStore::Ref& text : file.texts) store_.Release(text);
  }
  for (int column = 0; column < kColumnCount; ++column) TextsChanged(column, 0, last);
}

std::string_view FileTable::text(int row, Column column) const {
  if (row < 0 || row >= writtenRowCount()) return "";
  return rows_[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)].view();
}

TextStore::Ref* FileTable::TextToWrite(int row, Column column, bool empty) {
  if (row < 0 || (empty && row >= writtenRowCount())) return nullptr;
  return &RowToWrite(row).texts[static_cast<std::size_t>(column)];
}

void FileTable::setText(int row, Column column, std::string_view text) {
  TextStore::Ref* room = TextToWrite(row, column, text.empty());
  if (room == nullptr) return;
  if (text.empty()) {
    store_.Release(*room);
  } else {
    // Kept before the old text goes: `text` may be that text.
    const TextStore::Ref kept = store_.Keep(text);
    store_.Release(*room);
    *room = kept;
  }
  TextsChanged(column, row, row);
}

bool FileTable::PutText(int row, Column column, TextStore::Ref text) {
  TextStore::Ref* room = TextToWrite(row, column, text.empty());
  if (room == nullptr) return false;
  store_.Release(*room);
  *room = text;
  TextsChanged(column, row, row);
  return true;
}

void FileTable::setText(int row, Column column, HeldText text) {
  assert(text.store_ == &store_);
  if (PutText(row, column, text.ref_)) text.ref_ = TextStore::Ref{};
}

void FileTable::setTextToLiteral(int row, Column column, std::string_view literal) {
  PutText(row, column, TextStore::Literal(literal));
}

FileTable::HeldText FileTable::TakeText(int row, Column column) {
  TextStore::Ref* room = TextToWrite(row, column, true);
  if (room == nullptr) return {store_, TextStore::Ref{}};
  HeldText taken(store_, *room);
  *room = TextStore::Ref{};
  TextsChanged(column, row, row);
  return taken;
}

FileTable::HeldText::HeldText(HeldText&& other) noexcept : store_(other.store_), ref_(other.ref_) {
  other.ref_ = TextStore::Ref{};
}

FileTable::HeldText::~HeldText() { store_->Release(ref_); }

std::vector<std::string> FileTable::ListedRowPaths() const {
  std::vector<std::string> paths;
  paths.reserve(static_cast<std::size_t>(listedCount_));
  for (int row = 0; row < listedCount_; ++row) paths.emplace_back(path(row));
  return paths;
}

const TagFields& FileTable::tags(int row) const {
  static const TagFields kNone;
  const auto index = static_cast<std::size_t>(row);
  return row >= 0 && index < tags_.size() ? tags_[index] : kNone;
}

void FileTable::setTags(std::vector<TagFields> tags) {
  tags_ = std::move(tags);
  tagsRead_ = true;
  if (!tags_.empty()) TextsChanged(kSourceColumn, 0, static_cast<int>(tags_.size()) - 1);
}

void FileTable::AppendListedPath(std::string_view path) {
  AppendSharedListedPath(store_.Keep(path));
}

void FileTable::AppendSharedListedPath(TextStore::Ref path) {
  const int entry = listedCount_;
  if (entry >= kMaxListedFiles) {
    store_.Release(path);
    throw EngineError("The listed paths are " + std::to_string(kMaxListedFiles) +
                      " and take no more");
  }
  Tell([entry](FileTableObserver& observer) { observer.EntriesAboutToBeInserted(entry, entry); });
  RowToWrite(entry).listedPath = path;
  listedCount_ = entry + 1;
  Tell([](FileTableObserver& observer) { observer.EntriesInserted(); });
}

void FileTable::ForgetListedPaths() {
  const int last = listedCount_ - 1;
  if (last >= 0) {
    Tell([last](FileTableObserver& observer) { observer.EntriesAboutToBeRemoved(0, last); });
    for (int k = 0; k <= last; ++k) store_.Release(rows_[static_cast<std::size_t>(k)].listedPath);
    listedCount_ = 0;
    Tell([](FileTableObserver& observer) { observer.EntriesRemoved(); });
  }
  TellEvenInReset([](FileTableObserver& observer) { observer.ListedPathsForgotten(); });
}

}  // namespace velmora
