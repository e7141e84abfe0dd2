#include "engine/PreviewRename.h"

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/EngineTexts.h"
#include "engine/NewNamePipeline.h"

namespace velmora {
namespace {

bool ChangesNoName(const RenamingRules& rules) {
  return !rules.useReplace && !rules.useAddition && !rules.useErase && !rules.useDelete &&
         rules.caseMode == CaseMode::None && rules.extensionMode == ExtensionMode::Keep;
}

// A name as the rules work on it: its bytes when the rules' texts are ASCII and the name is
// ASCII or the rules take its UTF-8, else its code points. It is decoded into `into`, whose storage
// is reused.
void Decode(std::string_view utf8, Text& into) { FromUtf8(utf8, into); }
void Decode(std::string_view utf8, std::string& into) { into.assign(utf8); }

// The table keeps a copy of just the name's bytes; the name's own storage stays for the next
// row.
void WriteCell(FileTable& table, int row, const Text& text) {
  table.setCell(kNewNameColumn, row, ToUtf8(text));
}
void WriteCell(FileTable& table, int row, const std::string& bytes) {
  table.setCell(kNewNameColumn, row, bytes);
}

// `previous` is what the row's new-name cell held before the run. `name` is the room the
// rows' names are built in, one after the other: a name built in storage of its own that is
// freed at once would leave holes among the cells kept.
template <typename String, typename Rules>
void WriteBuiltName(FileTable& table, int row, const Rules& rules, bool erases,
                    std::string_view previous, String& name) {
  Decode(table.cell(kSourceColumn, row), name);
  if (!erases) {
    name = BuildNewName(std::move(name), rules);
    WriteCell(table, row, name);
    return;
  }
  // The erase step writes the cell as it goes: a failing end count leaves the name as it
  // stood after the start erasure, a failing start count leaves the cell as it was.
  String newNameCell;
  Decode(previous, newNameCell);
  try {
    name = BuildNewName(std::move(name), rules, &newNameCell);
    WriteCell(table, row, name);
  } catch (const EngineError&) {
    WriteCell(table, row, newNameCell);
    throw;
  }
}

// Where the rows' names are built: bytes or code points.
struct NameRoom {
  std::string bytes;
  Text codePoints;
};

void WriteNewName(FileTable& table, int row, const RenamingRules& rules,
                  const std::optional<AsciiRules>& asciiRules, std::string_view previous,
                  NameRoom& room) {
  const std::string_view source = table.cell(kSourceColumn, row);
  if (ChangesNoName(rules)) {
    table.setCell(kNewNameColumn, row, source);
  } else if (asciiRules && (IsAscii(source) || (asciiRules->TakeUtf8() && IsUtf8(source)))) {
    WriteBuiltName(table, row, *asciiRules, rules.useErase, previous, room.bytes);
  } else {
    WriteBuiltName(table, row, rules, rules.useErase, previous, room.codePoints);
  }
}

}  // namespace

void PreviewRename(FileTable& table, const RenamingRules& rules, Reporter& reporter) {
  // Made before any row changes, so that running out of memory for it finds the rows as
  // they were.
  const std::string finished = texts::kPreviewDone;
  reporter.Status(texts::kPreviewing);
  const int listedRows = table.pathListCount();
  const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
  NameRoom room;
  {
    const FileTable::CellBatch batch(table);
    // The new names that stood, taken out of their cells as each row is done, so that they
    // can be given back when memory runs out on the way; rows without one are left out.
    struct PreviousName {
      int row;
      FileTable::HeldText text;
    };
    std::vector<PreviousName> previous;
    previous.reserve(static_cast<std::size_t>(listedRows));
    int row = 1;
    try {
      for (; row <= listedRows; ++row) {
        std::string_view before;
        if (!table.cell(kNewNameColumn, row).empty()) {
          previous.push_back({row, table.TakeCell(kNewNameColumn, row)});
          before = previous.back().text.view();
        }
        WriteNewName(table, row, rules, asciiRules, before, room);
      }
    } catch (const std::bad_alloc&) {
      for (int written = 1; written <= row; ++written) {
        table.setCell(kNewNameColumn, written, std::string_view());
      }
      for (PreviousName& name : previous) {
        table.setCell(kNewNameColumn, name.row, std::move(name.text));
      }
      throw;
    }
  }
  reporter.Status(finished);
}

}  // namespace velmora
