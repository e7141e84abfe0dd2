#include "ui/PathListModel.h"

#include "engine/GridWays.h"
#include "engine/Text.h"

namespace velmora {

PathListModel::PathListModel(GridWays& grid, QObject* parent)
    : QAbstractListModel(parent), grid_(grid) {
  grid_.AddObserver(*this);
}

PathListModel::~PathListModel() { grid_.RemoveObserver(*this); }

int PathListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.table().listedCount();
}

QVariant PathListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= grid_.table().listedCount()) {
    return {};
  }
  return entryText(index.row());
}

QString PathListModel::entryText(int k) const {
  return QString::fromStdU32String(DecodePath(grid_.table().listedPath(k)));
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
