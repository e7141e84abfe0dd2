#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/ApplyOutlook.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "engine/Text.h"
#include "engine/Undo.h"
#include "platform/Folder.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {

// What a run of random trials did.
struct TrialTotals {
  int trials = 0;
  int files = 0;
  int renamed = 0;
  int refused = 0;
  int lost = 0;
  int mispredicted = 0;
};

// The contents of every regular file under `folder`, sorted: a rename changes names only.
inline std::vector<std::string> ContentsUnder(const std::string& folder) {
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) contents.push_back(ReadFile(entry.path().string()));
  }
  std::sort(contents.begin(), contents.end());
  return contents;
}

// Random folders renamed by random rules and hand-typed names: collisions, chains and swaps,
// UTF-8 and Windows-1251 names, names near and past 255 bytes, other files and folders, and
// names that lead into a subfolder, out of the folder or nowhere. After each run the files
// hold the same contents as before, the file beside the folder is untouched and no
// temporary name is left, every row fared as PredictApply said it would, and undo gives the
// whole tree back as it was. Returns what
// happened; `failures` gets a line for every trial that broke a rule.
inline TrialTotals RunRandomApplyTrials(int trials, ScratchRoot root, unsigned seed,
                                        std::vector<std::string>& failures) {
  std::mt19937 random(seed);
  const auto pick = [&random](const auto& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
  };
  const auto chance = [&random](int percent) {
    return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
  };
  const std::vector<std::string> stems = {"track_01",
                                          "Track_01",
                                          "song",
                                          "SONG",
                                          "a_b_c",
                                          "Песня_1",
                                          "песня_1",
                                          "\xcf\xe5\xf1\xed\xff",
                                          "\xef\xe5\xf1\xed\xff_2",
                                          std::string(247, 'x'),
                                          std::string(240, 'y') + "_z",
                                          "01 intro",
                                          "a",
                                          "b"};
  const std::vector<std::string> extensions = {".mp3", ".MP3", ".Mp3", ".txt", ""};
  const std::vector<Text> replaceWhat = {U"_", U"a", U"1", U" "};
  const std::vector<Text> replaceWith = {U"", U" ", U"__", U"+", U"a"};
  const std::vector<Text> prefixes = {U"", U"01 ", U"x_"};
  const std::vector<Text> suffixes = {U"", U"_live"};
  const std::vector<Text> counts = {U"0", U"1", U"3", U"$2"};
  const std::vector<Text> deleted = {U"_", U"a", U"x"};

  TrialTotals totals;
  for (int trial = 0; trial < trials; ++trial) {
    const ScratchFolder scratch(root);
    const std::string album = scratch.pathOf("album");
    std::filesystem::create_directories(album + "/sub");
    scratch.CreateFile("outside.txt", "outside");
    std::vector<std::string> names;
    const int entries = std::uniform_int_distribution<int>(2, 20)(random);
    for (int k = 0; k < entries; ++k) {
      const std::string name = pick(stems) + pick(extensions);
      if (std::find(names.begin(), names.end(), name) != names.end() || name == "sub") continue;
      names.push_back(name);
      if (chance(10)) {
        std::filesystem::create_directory(album + "/" + name);
      } else {
        WriteFile(album + "/" + name, "content " + std::to_string(trial) + "/" + name);
      }
    }

    FileTable table;
    RecordingReporter reporter;
    const platform::Folder albumFolder(album);
    Rescan(albumFolder, table, reporter);
    RenamingRules rules;
    rules.useReplace = chance(50);
    rules.replaceWhat = pick(replaceWhat);
    rules.replaceWith = pick(replaceWith);
    rules.noRecursion = chance(50);
    rules.useAddition = chance(30);
    rules.prefix = pick(prefixes);
    rules.suffix = pick(suffixes);
    rules.useErase = chance(20);
    rules.eraseFromStart = pick(counts);
    rules.eraseFromEnd = pick(counts);
    rules.useDelete = chance(20);
    rules.deleteWhat = pick(deleted);
    rules.caseMode = static_cast<CaseMode>(std::uniform_int_distribution<int>(0, 4)(random));
    rules.extensionMode =
        static_cast<ExtensionMode>(std::uniform_int_distribution<int>(0, 3)(random));
    PreviewRename(table, rules, reporter);
    const int listed = table.listedCount();
    for (int row = 1; row <= listed; ++row) {
      if (!chance(30)) continue;
      const int other = std::uniform_int_distribution<int>(1, listed)(random);
      const std::vector<std::string> typed = {
          std::string(table.text(other - 1, kSourceColumn)),
          std::string(table.text(other - 1, kNewNameColumn)),
          "",
          "sub/moved.mp3",
          "../up.mp3",
          "nowhere/x.mp3",
          std::string(251, 'w') + ".mp3",
          std::string(252, 'w') + ".mp3",
          "/" + std::string(table.text(row - 1, kSourceColumn)),
          "./" + std::string(table.text(other - 1, kSourceColumn)),
          "sub/../" + std::string(table.text(other - 1, kSourceColumn)),
          "../album/x.mp3"};
      table.setText(row - 1, kNewNameColumn, pick(typed));
    }

    const std::vector<std::string> before = ContentsUnder(scratch.path());
    const std::vector<std::string> treeBefore = FolderContents(scratch.path());
    const std::vector<RowOutlook> predicted = PredictApply(table);
    UndoRecord record(table.folderPrefix());
    const ApplyReport report = RenameListedRows(table, reporter, &record);
    std::vector<bool> renamed(predicted.size(), false);
    std::vector<bool> walked(predicted.size(), false);
    for (const RowRename& row : report.rows) {
      renamed.at(static_cast<std::size_t>(row.row)) = row.renamed;
      walked.at(static_cast<std::size_t>(row.row)) = true;
    }
    std::string mispredictions;
    for (std::size_t k = 0; k < predicted.size(); ++k) {
      const bool leftAlone = predicted[k].outlook == Outlook::kLeftAlone;
      if (leftAlone == walked[k] || (!leftAlone && Renames(predicted[k].outlook) != renamed[k])) {
        ++totals.mispredicted;
        mispredictions += " row " + std::to_string(k + 1) + " predicted " +
                          std::to_string(static_cast<int>(predicted[k].outlook)) +
                          (renamed[k] ? " but renamed;" : " but not renamed;");
      }
    }
    Rescan(albumFolder, table, reporter);
    const std::vector<std::string> after = ContentsUnder(scratch.path());
    // Undo gives every name back but those that lead out of the folder, which it leaves to
    // the user: here they are moved back by hand before the whole tree is compared.
    std::string undone;
    for (const UndoFailure& failure : record.TakeBack(reporter)) {
      if (failure.reason != "Новое имя ведёт за пределы каталога") {
        undone += " undo: " + failure.rename.newName + ": " + failure.reason + ";";
        continue;
      }
      std::filesystem::rename(album + "/" + failure.rename.newName,
                              album + "/" + failure.rename.oldName);
    }
    if (FolderContents(scratch.path()) != treeBefore) undone += " undo left another tree;";

    ++totals.trials;
    totals.files += listed;
    for (const RowRename& row : report.rows) ++(row.renamed ? totals.renamed : totals.refused);
    const auto missing = static_cast<int>(before.size()) - static_cast<int>(after.size());
    totals.lost += std::max(missing, 0);
    std::string broken;
    if (after != before) broken += " contents changed;";
    if (ReadFile(scratch.pathOf("outside.txt")) != "outside") broken += " outside file changed;";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
      if (entry.path().filename().string().rfind("velmora-rename-", 0) == 0) {
        broken += " temporary name left;";
      }
    }
    if (report.failure || !reporter.warnings.empty()) broken += " warning box;";
    broken += mispredictions + undone;
    if (!broken.empty()) failures.push_back("trial " + std::to_string(trial) + ":" + broken);
  }
  return totals;
}

// Prints what the trials did, for the record, and checks that they broke no rule.
inline void ExpectNothingLost(const TrialTotals& totals, const std::vector<std::string>& failures) {
  std::cout << "trials " << totals.trials << ", files " << totals.files << ", renamed "
            << totals.renamed << ", refused " << totals.refused << ", lost " << totals.lost
            << ", mispredicted " << totals.mispredicted << "\n";
  EXPECT_THAT(failures, ::testing::IsEmpty());
  EXPECT_EQ(totals.lost, 0);
  EXPECT_GT(totals.renamed, 0);
}

}  // namespace velmora
