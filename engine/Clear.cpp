#include "engine/Clear.h"

namespace velmora {

void Clear(FileTable& table, Reporter& reporter) {
  reporter.status("Очистка списка...");
  // One entry beyond the list, so that the path a scan stopped at the limit stored in the
  // last slot is emptied too.
  const int listed = table.pathListCount();
  const FileTable::CellBatch batch(table);
  for (int k = 0; k <= listed; ++k) {
    table.setPathSlot(k, {});
    table.setCell(kSourceColumn, k + 1, {});
    table.setCell(kNewNameColumn, k + 1, {});
    table.setCell(kOutcomeColumn, k + 1, {});
  }
  table.setFileCount(0);
  reporter.status("Список очищен.");
}

}  // namespace velmora
