#include "engine/PreviewRename.h"

#include <new>
#include <optional>
#include <string>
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
// its code points. It is decoded into `into`, whose storage is reused.
void Decode(const std::string& utf8, Text& into) { FromUtf8(utf8, into); }
void Decode(const std::string& utf8, std::string& into) { into.assign(utf8); }

// A new cell of just the name's length: the steps leave room behind them (a delete after a
// long replace), which the cell must not keep. The name's own storage stays for the next row.
std::string Encoded(const Text& text) { return ToUtf8(text); }
std::string Encoded(const std::string& bytes) { return bytes; }

// `previous` is what the row's new-name cell held before the run. `name` is the room the
// rows' names are built in, one after the other: a name built in storage of its own that is
// freed at once would leave holes among the cells kept.
template <typename String, typename Rules>
void WriteBuiltName(FileTable& table, int row, const Rules& rules, bool erases,
                    const std::string& previous, String& name) {
  Decode(table.cell(kSourceColumn, row), name);
  if (!erases) {
    name = BuildNewName(std::move(name), rules);
    table.setCell(kNewNameColumn, row, Encoded(name));
    return;
  }
  // The erase step writes the cell as it goes: a failing end count leaves the name as it
  // stood after the start erasure, a failing start count leaves the cell as it was.
  String newNameCell;
  Decode(previous, newNameCell);
  try {
    name = BuildNewName(std::move(name), rules, &newNameCell);
    table.setCell(kNewNameColumn, row, Encoded(name));
  } catch (const EngineError&) {
    table.setCell(kNewNameColumn, row, Encoded(newNameCell));
    throw;
  }
}

// Where the rows' names are built: bytes for ASCII, code points for the rest.
struct NameRoom {
  std::string bytes;
  Text codePoints;
};

void WriteNewName(FileTable& table, int row, const RenamingRules& rules,
                  const std::optional<AsciiRules>& asciiRules, const std::string& previous,
                  NameRoom& room) {
  const std::string& source = table.cell(kSourceColumn, row);
  if (ChangesNoName(rules)) {
    table.setCell(kNewNameColumn, row, source);
  } else if (asciiRules && IsAscii(source)) {
    WriteBuiltName(table, row, *asciiRules, rules.useErase, previous, room.bytes);
  } else {
    WriteBuiltName(table, row, rules, rules.useErase, previous, room.codePoints);
  }
}

}  // namespace

void PreviewRename(FileTable& table, const RenamingRules& rules, Reporter& reporter) {
  reporter.status("Предварительный просмотр переименованных файлов. Обработка...");
  const int listedRows = table.pathListCount();
  const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
  NameRoom room;
  {
    const FileTable::CellBatch batch(table);
    // The new names as they stood, moved out of their cells as each row is done, so that they
    // can be given back when memory runs out on the way.
    std::vector<std::string> previous;
    previous.reserve(static_cast<std::size_t>(listedRows));
    try {
      for (int row = 1; row <= listedRows; ++row) {
        previous.push_back(table.TakeCell(kNewNameColumn, row));
        WriteNewName(table, row, rules, asciiRules, previous.back(), room);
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
