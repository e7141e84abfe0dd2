#include "engine/Rescan.h"

#include "engine/Clear.h"
#include "engine/Search.h"

namespace velmora {

void EmptyTable(FileTable& table, Reporter& reporter) {
  Clear(table, reporter);
  table.ForgetListedPaths();
}

void Rescan(const platform::Folder& folder, FileTable& table, Reporter& reporter) {
  EmptyTable(table, reporter);
  Search(folder, table, reporter);
}

}  // namespace velmora
