#include "ui/FileTableModel.h"

#include <algorithm>

#include "engine/FileTable.h"

namespace velmora {

FileTableModel::FileTableModel(const FileTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int FileTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(table_.rowCount() - 1, 0);
}

int FileTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return QString::fromStdU32String(table_.cell(index.column(), index.row() + 1));
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= kColumnCount) return {};
  return QString::fromStdU32String(table_.cell(section, 0));
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FileTableModel::Reset() {
  beginResetModel();
  endResetModel();
}

void FileTableModel::ColumnChanged(int column, int gridRows) {
  const int last = std::min(gridRows, rowCount()) - 1;
  if (last < 0) return;
  emit dataChanged(index(0, column), index(last, column), {Qt::DisplayRole});
}

void FileTableModel::RowsChanged(int gridRows) {
  const int last = std::min(gridRows, rowCount()) - 1;
  if (last < 0) return;
  emit dataChanged(index(0, 0), index(last, kColumnCount - 1), {Qt::DisplayRole});
}

void FileTableModel::CellChanged(int column, int gridRow) {
  if (gridRow < 1 || gridRow > rowCount()) return;
  const QModelIndex cell = index(gridRow - 1, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole});
}

}  // namespace velmora
