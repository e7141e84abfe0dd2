// Replaces the program's operator new, so it runs in an executable of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/Reporter.h"
#include "engine/Rescan.h"
#include "platform/ErrorText.h"
#include "tests/support/ScratchFolder.h"

namespace {

// How many more allocations succeed before one fails; below zero, all succeed.
long allocationsBeforeFailure = -1;

}  // namespace

void* operator new(std::size_t size) {
  if (allocationsBeforeFailure == 0) throw std::bad_alloc();
  if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

// GCC takes these replacements for a free of what the library's operator new returned.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace velmora {
namespace {

// Allocates nothing, so that a failure comes from the preview itself.
class QuietReporter : public Reporter {
 public:
  void Status(const std::string&) override {}
  void WarningBox(const std::string&) override {}
  void ErrorBox(const std::string&) override {}
};

struct Row {
  std::string name;
  std::string newNameBefore;
  std::string newNameAfter;
};

// Memory runs out at each allocation of a preview in turn, with the rules erasing or not
// (ASCII and Cyrillic names as bytes, then Cyrillic ones as code points): every row keeps the
// new name it had, or none, until a run gets through and gives every row its new one. This
// runs under the sanitizers too, which cannot limit the address space.
TEST(PreviewAllocationFailure, EveryRowKeepsItsNewNameWhereverMemoryRunsOut) {
  const std::vector<Row> rows = {
      {"a_b.mp3", "hand1.mp3", "a+b.mp3"},
      {"песня_один.mp3", "", "песня+один.mp3"},
      {"Long_name_of_a_track_number_03.mp3", "hand3.mp3", "Long+name+of+a+track+number+03.mp3"},
      {"c.mp3", "", "c.mp3"},
      {"Трек_длинного_названия_номер_05.mp3", "hand5.mp3", "Трек+длинного+названия+номер+05.mp3"},
  };
  for (const bool erase : {false, true}) {
    RenamingRules rules;
    rules.useReplace = true;
    rules.replaceWhat = U"_";
    rules.replaceWith = U"+";
    rules.useErase = erase;
    rules.eraseFromStart = U"0";
    rules.eraseFromEnd = U"0";
    bool gotThrough = false;
    for (long failAt = 0; !gotThrough; ++failAt) {
      FileTable table;
      for (std::size_t k = 0; k < rows.size(); ++k) {
        table.AddListedFile("/music/" + rows[k].name, rows[k].name);
        table.setText(static_cast<int>(k), kNewNameColumn, rows[k].newNameBefore);
      }
      QuietReporter reporter;
      allocationsBeforeFailure = failAt;
      try {
        PreviewRename(table, rules, reporter);
        gotThrough = true;
      } catch (const std::bad_alloc&) {
      }
      allocationsBeforeFailure = -1;
      for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        ASSERT_EQ(table.text(static_cast<int>(k), kNewNameColumn),
                  gotThrough ? row.newNameAfter : row.newNameBefore)
            << "erase " << erase << ", allocation " << failAt << ", row " << k + 1;
      }
    }
  }
}

// Memory runs out at each allocation of an apply in turn: no file is lost or changed, every
// file has its old name or its new one, and the failure is told with the code of memory
// running out, not whatever system error came last.
TEST(ApplyAllocationFailure, NoFileIsLostAndTheFailureCarriesItsCode) {
  const std::vector<std::string> names = {"a_1.mp3", "b_2.mp3", "c_3.mp3"};
  bool gotThrough = false;
  for (long failAt = 0; !gotThrough; ++failAt) {
    const ScratchFolder folder;
    for (const std::string& name : names) folder.CreateFile(name, name);
    FileTable table;
    QuietReporter reporter;
    Rescan(folder.Opened(), table, reporter);
    for (int row = 0; row < table.listedCount(); ++row) {
      table.setText(row, kNewNameColumn, "new " + std::string(table.text(row, kSourceColumn)));
    }
    std::optional<ApplyFailure> failure;
    allocationsBeforeFailure = failAt;
    try {
      failure = RenameListedRows(table, reporter).failure;
      gotThrough = !failure;
    } catch (const std::bad_alloc&) {
    }
    allocationsBeforeFailure = -1;
    if (failure) {
      EXPECT_EQ(failure->errorCode, platform::kOutOfMemoryError) << failAt;
    }
    for (const std::string& name : names) {
      const bool old = std::filesystem::exists(NativePath(folder.pathOf(name)));
      const std::string now = old ? name : "new " + name;
      ASSERT_EQ(ReadFile(folder.pathOf(now)), name) << "allocation " << failAt;
    }
  }
}

}  // namespace
}  // namespace velmora
