#include "engine/PreviewRename.h"

#include <new>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/NewNamePipeline.h"

namespace velmora {
namespace {

bool ChangesNoName(const RenamingRules& rules) {
  return !rules.useReplace && !rules.useAddition && !rules.useErase && !rules.useDelete &&
         rules.caseMode == CaseMode::None && rules.extensionMode == ExtensionMode::Keep;
}

// `previous` is what the row's new-name cell held before the run.
void WriteNewName(FileTable& table, int row, const RenamingRules& rules,
                  const std::string& previous) {
  const std::string& source = table.cell(kSourceColumn, row);
  if (ChangesNoName(rules)) {
    table.setCell(kNewNameColumn, row, source);
    return;
  }
  Text sourceName = FromUtf8(source);
  if (!rules.useErase) {
    table.setCell(kNewNameColumn, row, ToUtf8(BuildNewName(std::move(sourceName), rules)));
    return;
  }
  // The erase step writes the cell as it goes: a failing end count leaves the name as it
  // stood after the start erasure, a failing start count leaves the cell as it was.
  Text newNameCell = FromUtf8(previous);
  try {
    table.setCell(kNewNameColumn, row,
                  ToUtf8(BuildNewName(std::move(sourceName), rules, &newNameCell)));
  } catch (const EngineError&) {
    table.setCell(kNewNameColumn, row, ToUtf8(newNameCell));
    throw;
  }
}

}  // namespace

void PreviewRename(FileTable& table, const RenamingRules& rules, Reporter& reporter) {
  reporter.status("Предварительный просмотр переименованных файлов. Обработка...");
  const int listedRows = table.pathListCount();
  {
    const FileTable::CellBatch batch(table);
    // The new names as they stood, moved out of their cells as each row is done, so that they
    // can be given back when memory runs out on the way.
    std::vector<std::string> previous;
    previous.reserve(static_cast<std::size_t>(listedRows));
    try {
      for (int row = 1; row <= listedRows; ++row) {
        previous.push_back(table.TakeCell(kNewNameColumn, row));
        WriteNewName(table, row, rules, previous.back());
      }
    } catch (const std::bad_alloc&) {
      for (std::size_t k = 0; k < previous.size(); ++k) {
        table.setCell(kNewNameColumn, static_cast<int>(k) + 1, std::move(previous[k]));
      }
      throw;
    }
  }
  reporter.status("Обработка завершена");
}

}  // namespace velmora
