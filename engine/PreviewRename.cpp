#include "engine/PreviewRename.h"

#include <utility>

#include "engine/EngineError.h"
#include "engine/NewNamePipeline.h"

namespace velmora {
namespace {

void WriteNewName(FileTable& table, int row, const RenamingRules& rules) {
  Text sourceName = table.cell(kSourceColumn, row);
  if (!rules.useErase) {
    table.setCell(kNewNameColumn, row, BuildNewName(std::move(sourceName), rules));
    return;
  }
  // The erase step writes the cell as it goes: a failing end count leaves the name as it
  // stood after the start erasure, a failing start count leaves the cell as it was.
  Text newNameCell = table.cell(kNewNameColumn, row);
  try {
    table.setCell(kNewNameColumn, row, BuildNewName(std::move(sourceName), rules, &newNameCell));
  } catch (const EngineError&) {
    table.setCell(kNewNameColumn, row, std::move(newNameCell));
    throw;
  }
}

}  // namespace

void PreviewRename(FileTable& table, const RenamingRules& rules, Reporter& reporter) {
  reporter.status("Предварительный просмотр переименованных файлов. Обработка...");
  const int listedRows = table.pathListCount();
  {
    const FileTable::CellBatch batch(table);
    for (int row = 1; row <= listedRows; ++row) WriteNewName(table, row, rules);
  }
  reporter.status("Обработка завершена");
}

}  // namespace velmora
