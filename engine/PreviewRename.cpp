#include "engine/PreviewRename.h"

#include <new>
#include <optional>
#include <string>
#include <type_traits>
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

// A name as the rules work on it: its bytes when it and the rules' texts are ASCII, else
// its code points.
template <typename String>
String Decoded(const std::string& utf8) {
  if constexpr (std::is_same_v<String, Text>) {
    return FromUtf8(utf8);
  } else {
    return utf8;
  }
}

std::string Encoded(const Text& text) { return ToUtf8(text); }
std::string Encoded(std::string bytes) { return bytes; }

// `previous` is what the row's new-name cell held before the run.
template <typename String, typename Rules>
void WriteBuiltName(FileTable& table, int row, const Rules& rules, bool erases,
                    const std::string& previous) {
  String source = Decoded<String>(table.cell(kSourceColumn, row));
  if (!erases) {
    table.setCell(kNewNameColumn, row, Encoded(BuildNewName(std::move(source), rules)));
    return;
  }
  // The erase step writes the cell as it goes: a failing end count leaves the name as it
  // stood after the start erasure, a failing start count leaves the cell as it was.
  String newNameCell = Decoded<String>(previous);
  try {
    table.setCell(kNewNameColumn, row,
                  Encoded(BuildNewName(std::move(source), rules, &newNameCell)));
  } catch (const EngineError&) {
    table.setCell(kNewNameColumn, row, Encoded(std::move(newNameCell)));
    throw;
  }
}

void WriteNewName(FileTable& table, int row, const RenamingRules& rules,
                  const std::optional<AsciiRules>& asciiRules, const std::string& previous) {
  const std::string& source = table.cell(kSourceColumn, row);
  if (ChangesNoName(rules)) {
    table.setCell(kNewNameColumn, row, source);
  } else if (asciiRules && IsAscii(source)) {
    WriteBuiltName<std::string>(table, row, *asciiRules, rules.useErase, previous);
  } else {
    WriteBuiltName<Text>(table, row, rules, rules.useErase, previous);
  }
}

}  // namespace

void PreviewRename(FileTable& table, const RenamingRules& rules, Reporter& reporter) {
  reporter.status("Предварительный просмотр переименованных файлов. Обработка...");
  const int listedRows = table.pathListCount();
  const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
  {
    const FileTable::CellBatch batch(table);
    // The new names as they stood, moved out of their cells as each row is done, so that they
    // can be given back when memory runs out on the way.
    std::vector<std::string> previous;
    previous.reserve(static_cast<std::size_t>(listedRows));
    try {
      for (int row = 1; row <= listedRows; ++row) {
        previous.push_back(table.TakeCell(kNewNameColumn, row));
        WriteNewName(table, row, rules, asciiRules, previous.back());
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
