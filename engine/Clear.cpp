#include "engine/Clear.h"

#include "engine/EngineTexts.h"

namespace velmora {

void Clear(FileTable& table, Reporter& reporter) {
  reporter.Status(texts::kClearing);
  // One entry beyond the list, so that the path a scan stopped at the limit stored in the
  // last slot is emptied too.
  table.EmptySlotsAndTheirRows(table.pathListCount());
  table.setFileCount(0);
  reporter.Status(texts::kCleared);
}

}  // namespace velmora
