#include "ui/PathListModel.h"

#include "engine/FileTable.h"
#include "engine/Text.h"

namespace velmora {

PathListModel::PathListModel(FileTable& table, QObject* parent)
    : QAbstractListModel(parent), table_(table) {
  table_.AddObserver(*this);
}

PathListModel::~PathListModel() { table_.RemoveObserver(*this); }

int PathListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.pathListCount();
}

QVariant PathListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= table_.pathListCount()) {
    return {};
  }
  return entryText(index.row());
}

QString PathListModel::entryText(int k) const {
  return QString::fromStdU32String(DecodePath(table_.pathListEntry(k)));
}

void PathListModel::TableAboutToBeReset() { beginResetModel(); }

void PathListModel::TableReset() {
  endResetModel();
  emit selectionMoved();
}

void PathListModel::EntriesAboutToBeInserted(int first, int last) {
  beginInsertRows({}, first, last);
}

void PathListModel::EntriesInserted() { endInsertRows(); }

void PathListModel::EntriesAboutToBeRemoved(int first, int last) {
  beginRemoveRows({}, first, last);
}

void PathListModel::EntriesRemoved() { endRemoveRows(); }

void PathListModel::PathListSelectionMoved(int) { emit selectionMoved(); }

}  // namespace velmora
