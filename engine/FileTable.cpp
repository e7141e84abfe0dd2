#include "engine/FileTable.h"

#include <algorithm>
#include <cassert>

#include "engine/EngineError.h"

namespace velmora {
// Room for every slot, row and entry a scan can fill, so that a scan allocates only the
// texts. The slots are made as they are written: making all 10001 up front wrote 320 KB,
// 80 fresh pages, at every start, however few files the folder held.
FileTable::FileTable() {
  pathSlots_.reserve(kPathSlotCount);
  rows_.reserve(kMaxListedFiles + 2);
  pathList_.reserve(kMaxListedFiles);
}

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
    RowRange& range = table_.batchedCells_[static_cast<std::size_t>(column)];
    if (range.first > range.last) continue;
    const RowRange changed = range;
    range = RowRange{};
    table_.Tell([&](FileTableObserver& observer) {
      observer.CellsChanged(column, changed.first, changed.last);
    });
  }
}

void FileTable::CellsChanged(int column, int first, int last) {
  if (quiet()) return;
  if (batchDepth_ == 0) {
    Tell([&](FileTableObserver& observer) { observer.CellsChanged(column, first, last); });
    return;
  }
  RowRange& range = batchedCells_[static_cast<std::size_t>(column)];
  if (range.first > range.last) {
    range = {first, last};
  } else {
    range.first = std::min(range.first, first);
    range.last = std::max(range.last, last);
  }
}

bool FileTable::AddListedFile(std::string_view folderPrefix, std::string_view pathName,
                              std::string_view name, std::uint64_t node) {
  const int slot = fileCount_;
  const auto slotIndex = static_cast<std::size_t>(slot);
  if (slotIndex >= pathSlots_.size()) pathSlots_.resize(slotIndex + 1);
  if (slotIndex >= fileNodes_.size()) fileNodes_.resize(slotIndex + 1);
  fileNodes_[slotIndex] = node;
  const TextStore::Ref kept = store_.Keep(folderPrefix, pathName);
  // The old path goes once the name, which may be read from it, has been taken.
  const HeldText previousPath(store_, pathSlots_[slotIndex]);
  pathSlots_[slotIndex] = kept;
  fileCount_ = slot + 1;
  if (fileCount_ > kMaxListedFiles) return false;
  const int row = fileCount_;
  setRowCount(row + 1);
  const TextStore::Ref& stored = pathSlots_[slotIndex];
  if (!name.empty() && stored.view().ends_with(name)) {
    TextStore::Ref* cell = CellToWrite(kSourceColumn, row, false);
    TextStore::Ref shared = store_.Share(stored, stored.view().size() - name.size());
    store_.Release(*cell);
    *cell = shared;
    CellChanged(kSourceColumn, row);
  } else {
    setCell(kSourceColumn, row, name);
  }
  AppendSharedPathListEntry(store_.Share(stored));
  return true;
}

std::string_view FileTable::pathSlot(int k) const {
  const auto slot = static_cast<std::size_t>(k);
  return slot < pathSlots_.size() ? pathSlots_[slot].view() : std::string_view("");
}

void FileTable::setPathSlot(int k, std::string_view path) {
  const auto slot = static_cast<std::size_t>(k);
  if (slot < fileNodes_.size()) fileNodes_[slot] = 0;
  if (slot >= pathSlots_.size()) {
    if (path.empty()) return;
    pathSlots_.resize(slot + 1);
  }
  if (path.empty()) {
    store_.Release(pathSlots_[slot]);
    return;
  }
  TextStore::Ref kept = store_.Keep(path);
  store_.Release(pathSlots_[slot]);
  pathSlots_[slot] = kept;
}

void FileTable::EmptySlotsAndTheirRows(int lastSlot) {
  const std::size_t slots = std::min(pathSlots_.size(), static_cast<std::size_t>(lastSlot) + 1);
  for (std::size_t k = 0; k < slots; ++k) store_.Release(pathSlots_[k]);
  std::fill_n(fileNodes_.begin(), std::min(fileNodes_.size(), slots), 0);
  // A row never written has nothing to empty, and its cells are not told of.
  const int lastRow = std::min(lastSlot + 1, writtenRowCount() - 1);
  if (lastRow < 1) return;
  for (int row = 1; row <= lastRow; ++row) {
    for (TextStore::Ref& text : rows_[static_cast<std::size_t>(row)]) store_.Release(text);
  }
  for (int column = 0; column < kColumnCount; ++column) CellsChanged(column, 1, lastRow);
}

std::string_view FileTable::cell(int column, int row) const {
  if (row < 0 || row >= writtenRowCount()) return "";
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].view();
}

TextStore::Ref* FileTable::CellToWrite(int column, int row, bool empty) {
  // No row lies above the header: such a write goes nowhere, as such a read finds nothing.
  if (row < 0) return nullptr;
  if (row >= writtenRowCount()) {
    if (empty) return nullptr;
    rows_.resize(static_cast<std::size_t>(row) + 1);
  }
  return &rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void FileTable::setCell(int column, int row, std::string_view text) {
  TextStore::Ref* cell = CellToWrite(column, row, text.empty());
  if (cell == nullptr) return;
  if (text.empty()) {
    store_.Release(*cell);
  } else {
    // Kept before the old text goes: `text` may be that text.
    const TextStore::Ref kept = store_.Keep(text);
    store_.Release(*cell);
    *cell = kept;
  }
  CellChanged(column, row);
}

bool FileTable::PutCell(int column, int row, TextStore::Ref text) {
  TextStore::Ref* cell = CellToWrite(column, row, text.empty());
  if (cell == nullptr) return false;
  store_.Release(*cell);
  *cell = text;
  CellChanged(column, row);
  return true;
}

void FileTable::setCell(int column, int row, HeldText text) {
  assert(text.store_ == &store_);
  if (PutCell(column, row, text.ref_)) text.ref_ = TextStore::Ref{};
}

void FileTable::setCellToLiteral(int column, int row, std::string_view literal) {
  PutCell(column, row, TextStore::Literal(literal));
}

FileTable::HeldText FileTable::TakeCell(int column, int row) {
  TextStore::Ref* cell = CellToWrite(column, row, true);
  if (cell == nullptr) return {store_, TextStore::Ref{}};
  HeldText taken(store_, *cell);
  *cell = TextStore::Ref{};
  CellChanged(column, row);
  return taken;
}

FileTable::HeldText::HeldText(HeldText&& other) noexcept : store_(other.store_), ref_(other.ref_) {
  other.ref_ = TextStore::Ref{};
}

FileTable::HeldText::~HeldText() { store_->Release(ref_); }

void FileTable::setRowCount(int count) {
  const int previous = rowCount_;
  if (count > previous) {
    Tell([&](FileTableObserver& observer) { observer.RowsAboutToBeInserted(previous, count - 1); });
    rowCount_ = count;
    Tell([](FileTableObserver& observer) { observer.RowsInserted(); });
  } else if (count < previous) {
    Tell([&](FileTableObserver& observer) { observer.RowsAboutToBeRemoved(count, previous - 1); });
    rowCount_ = count;
    Tell([](FileTableObserver& observer) { observer.RowsRemoved(); });
  }
  if (count <= currentRow_) setCurrentRow(count - 1);
}

void FileTable::setCurrentRow(int row) {
  currentRow_ = row;
  Tell([row](FileTableObserver& observer) { observer.CurrentRowMoved(row); });
}

void FileTable::AppendPathListEntry(std::string_view path) {
  AppendSharedPathListEntry(store_.Keep(path));
}

void FileTable::AppendSharedPathListEntry(TextStore::Ref path) {
  const int entry = pathListCount();
  if (entry >= kMaxListedFiles) {
    store_.Release(path);
    throw EngineError("The path list holds " + std::to_string(kMaxListedFiles) +
                      " entries and takes no more");
  }
  Tell([entry](FileTableObserver& observer) { observer.EntriesAboutToBeInserted(entry, entry); });
  pathList_.push_back(path);
  Tell([](FileTableObserver& observer) { observer.EntriesInserted(); });
}

void FileTable::clearPathList() {
  const int last = pathListCount() - 1;
  if (last >= 0) {
    Tell([last](FileTableObserver& observer) { observer.EntriesAboutToBeRemoved(0, last); });
    for (TextStore::Ref& entry : pathList_) store_.Release(entry);
    pathList_.clear();
    Tell([](FileTableObserver& observer) { observer.EntriesRemoved(); });
  }
  setPathListSelection(-1);
}

void FileTable::setPathListSelection(int index) {
  pathListSelection_ = index;
  Tell([index](FileTableObserver& observer) { observer.PathListSelectionMoved(index); });
}

}  // namespace velmora
