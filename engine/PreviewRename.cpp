#include "engine/PreviewRename.h"

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/EngineTexts.h"
#include "engine/NewNamePipeline.h"
#include "engine/TemplateStep.h"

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
void WriteNewName(FileTable& table, int row, const Text& text) {
  table.setText(row, kNewNameColumn, ToUtf8(text));
}
void WriteNewName(FileTable& table, int row, const std::string& bytes) {
  table.setText(row, kNewNameColumn, bytes);
}

// `previous` is the row's new name before the run. `name` is the room the rows' names are
// built in, one after the other: a name built in storage of its own that is freed at once
// would leave holes among the texts kept.
template <typename String, typename Rules>
void WriteBuiltName(FileTable& table, int row, const Rules& rules, bool erases,
                    std::string_view source, std::string_view previous, String& name) {
  Decode(source, name);
  if (!erases) {
    name = BuildNewName(std::move(name), rules);
    WriteNewName(table, row, name);
    return;
  }
  // The erase step writes the new name as it goes: a failing end count leaves the name as it
  // stood after the start erasure, a failing start count leaves the new name as it was.
  String newName;
  Decode(previous, newName);
  try {
    name = BuildNewName(std::move(name), rules, &newName);
    WriteNewName(table, row, name);
  } catch (const EngineError&) {
    WriteNewName(table, row, newName);
    throw;
  }
}

// Where the rows' names are built: bytes or code points.
struct NameRoom {
  std::string bytes;
  Text codePoints;
};

// `source` is the name the rules work on: the listed name, or what the template made of it.
void PreviewRow(FileTable& table, int row, const RenamingRules& rules,
                const std::optional<AsciiRules>& asciiRules, std::string_view source,
                std::string_view previous, NameRoom& room) {
  if (ChangesNoName(rules)) {
    table.setText(row, kNewNameColumn, source);
  } else if (asciiRules && (IsAscii(source) || (asciiRules->TakeUtf8() && IsUtf8(source)))) {
    WriteBuiltName(table, row, *asciiRules, rules.useErase, source, previous, room.bytes);
  } else {
    WriteBuiltName(table, row, rules, rules.useErase, source, previous, room.codePoints);
  }
}

}  // namespace

std::vector<TemplateNote> PreviewRename(FileTable& table, const RenamingRules& rules,
                                        Reporter& reporter) {
  std::optional<TemplateStep> templateStep;
  if (rules.useTemplate) templateStep.emplace(rules);
  // Made before any row changes, so that running out of memory for it finds the rows as
  // they were.
  const std::string finished = texts::kPreviewDone;
  std::vector<TemplateNote> notes;
  std::string templated;
  std::string note;
  reporter.Status(texts::kPreviewing);
  const int listedRows = table.listedCount();
  const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
  NameRoom room;
  {
    const FileTable::CellBatch batch(table);
    // The new names that stood, taken out of their rows as each row is done, so that they
    // can be given back when memory runs out on the way; rows without one are left out.
    struct PreviousName {
      int row;
      FileTable::HeldText text;
    };
    std::vector<PreviousName> previous;
    previous.reserve(static_cast<std::size_t>(listedRows));
    int row = 0;
    try {
      for (; row < listedRows; ++row) {
        std::string_view before;
        if (!table.text(row, kNewNameColumn).empty()) {
          previous.push_back({row, table.TakeText(row, kNewNameColumn)});
          before = previous.back().text.view();
        }
        std::string_view source = table.text(row, kSourceColumn);
        if (templateStep) {
          templateStep->NameOf(table, row, templated, note);
          if (!note.empty()) notes.push_back({row, note});
          source = templated;
        }
        PreviewRow(table, row, rules, asciiRules, source, before, room);
      }
    } catch (const std::bad_alloc&) {
      for (int written = 0; written <= row; ++written) {
        table.setText(written, kNewNameColumn, std::string_view());
      }
      for (PreviousName& name : previous) {
        table.setText(name.row, kNewNameColumn, std::move(name.text));
      }
      throw;
    }
  }
  reporter.Status(finished);
  return notes;
}

}  // namespace velmora
