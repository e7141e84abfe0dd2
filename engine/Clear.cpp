#include "engine/Clear.h"

#include "engine/EngineTexts.h"
#include "engine/GridWays.h"

namespace velmora {

void Clear(FileTable& table, Reporter& reporter) {
  reporter.Status(texts::kClearing);
  table.EmptyRows(GridWays::LastRowWalked(table.listedCount()));
  table.setFileCount(0);
  reporter.Status(texts::kCleared);
}

}  // namespace velmora
