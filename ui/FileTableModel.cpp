#include "ui/FileTableModel.h"

#include <algorithm>

#include "engine/FileTable.h"

namespace velmora {

FileTableModel::FileTableModel(FileTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  table_.AddObserver(*this);
}

FileTableModel::~FileTableModel() { table_.RemoveObserver(*this); }

int FileTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(table_.rowCount() - 1, 0);
}

int FileTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return QString::fromStdString(table_.cell(index.column(), index.row() + 1));
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= kColumnCount) return {};
  return QString::fromStdString(table_.cell(section, 0));
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FileTableModel::TableAboutToBeReset() { beginResetModel(); }

void FileTableModel::TableReset() {
  endResetModel();
  emit currentRowMoved();
}

// Grid row r is model row r - 1; the header row is no model row.
void FileTableModel::RowsAboutToBeInserted(int firstRow, int lastRow) {
  rowsAnnounced_ = lastRow >= 1;
  if (rowsAnnounced_) beginInsertRows({}, std::max(firstRow, 1) - 1, lastRow - 1);
}

void FileTableModel::RowsInserted() {
  if (rowsAnnounced_) endInsertRows();
}

void FileTableModel::RowsAboutToBeRemoved(int firstRow, int lastRow) {
  rowsAnnounced_ = lastRow >= 1;
  if (rowsAnnounced_) beginRemoveRows({}, std::max(firstRow, 1) - 1, lastRow - 1);
}

void FileTableModel::RowsRemoved() {
  if (rowsAnnounced_) endRemoveRows();
}

void FileTableModel::CellsChanged(int column, int firstRow, int lastRow) {
  if (firstRow == 0) emit headerDataChanged(Qt::Horizontal, column, column);
  const int first = std::max(firstRow, 1) - 1;
  const int last = std::min(lastRow - 1, rowCount() - 1);
  if (first > last) return;
  emit dataChanged(index(first, column), index(last, column), {Qt::DisplayRole});
}

void FileTableModel::CurrentRowMoved(int) { emit currentRowMoved(); }

}  // namespace velmora
