#include "ui/PathListModel.h"

#include "engine/FileTable.h"
#include "engine/Text.h"

namespace velmora {

PathListModel::PathListModel(const FileTable& table, QObject* parent)
    : QAbstractListModel(parent), table_(table) {}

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

void PathListModel::Reset() {
  beginResetModel();
  endResetModel();
}

}  // namespace velmora
