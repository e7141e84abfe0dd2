// The main window offscreen over a folder of 10000 MP3 files in memory: choosing the folder
// until the grid holds every row and is painted, and a check-box click that recomputes
// every new name and repaints, also with the worst replace rule standing, with the
// resident memory once the files are listed and after a worst-rule preview.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "player/Mpg123Device.h"
#include "tests/support/ScratchFolder.h"
#include "ui/Aboutunit.h"
#include "ui/Mainunit.h"
#include "ui/Nfilename.h"
#include "ui/Prompts.h"
#include "ui/RenameSettingsNames.h"

namespace {

constexpr int kFileCount = 10000;

// Writes MP3 files of usual names into `folder`, half of them Cyrillic, each with an
// underscore for the replacement to change.
void WriteFiles(const velmora::ScratchFolder& folder) {
  for (int i = 0; i < kFileCount; ++i) {
    const std::string number = std::to_string(100000 + i).substr(1);
    const std::string name = i % 2 == 0 ? "Artist_Name - " + number + " Track_Title.mp3"
                                        : "Исполнитель_" + number + " Песня.MP3";
    folder.CreateFile(name, "ID3");
  }
}

// Answers the picker with the folder; nothing else is asked during the measurements.
class FolderPrompts : public velmora::Prompts {
 public:
  explicit FolderPrompts(QString folder) : folder_(std::move(folder)) {}
  std::optional<QString> ChooseFolder(QWidget&, const QString&) override { return folder_; }
  int RunModal(QDialog&) override { return 0; }
  void WarningBox(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  void ErrorBox(QWidget*, const QString& text) override {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }

 private:
  QString folder_;
};

// The program's objects as start-up builds them.
struct Program {
  explicit Program(const QString& folder)
      : prompts(folder), form1(gridWays, device, prompts), form2(&form1), form3(gridWays, &form1) {
    form1.AttachDialogs(form2, form3);
    form1.show();
    QApplication::processEvents();
  }
  velmora::FileTable table;
  velmora::GridWays gridWays{table};
  velmora::Mpg123Device device;
  FolderPrompts prompts;
  velmora::TForm1 form1;
  velmora::TForm2 form2;
  velmora::TForm3 form3;
};

Program* program = nullptr;

long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return -1;
}

void FolderChoiceToFullGrid(benchmark::State& state) {
  for (auto _ : state) {
    program->form1.actions().selectDir->trigger();
    program->form1.repaint();
  }
  if (program->table.listedCount() != kFileCount) state.SkipWithError("not every file listed");
  state.counters["rows"] = program->table.listedCount();
  state.counters["limit_ms"] = 150;
}

void CheckBoxClickRecomputesAndRepaints(benchmark::State& state) {
  program->form1.actions().selectDir->trigger();
  auto* useReplace = program->form1.findChild<QCheckBox*>("CheckBox1");
  for (auto _ : state) {
    useReplace->click();
    program->form1.repaint();
  }
  if (program->table.text(kFileCount - 1, velmora::kNewNameColumn).empty()) {
    state.SkipWithError("the last row got no new name");
  }
  state.counters["limit_ms"] = 60;
}

// With "_" by "__" every one of the 1001 passes finds an underscore in every name. Each
// iteration times the click that turns the rule on; the click that turns it off again is
// left out.
void CheckBoxTurnsTheWorstRuleOn(benchmark::State& state) {
  using velmora::RenameSettingsNames;
  program->form1.actions().selectDir->trigger();
  auto* useReplace = program->form1.findChild<QCheckBox*>(RenameSettingsNames::useReplaceBox);
  auto* what = program->form1.findChild<QLineEdit*>(RenameSettingsNames::replaceWhatEdit);
  auto* with = program->form1.findChild<QLineEdit*>(RenameSettingsNames::replaceWithEdit);
  const QString whatBefore = what->text();
  const QString withBefore = with->text();
  what->setText(QStringLiteral("_"));
  with->setText(QStringLiteral("__"));
  for (auto _ : state) {
    state.PauseTiming();
    if (useReplace->isChecked()) useReplace->click();
    program->form1.repaint();
    state.ResumeTiming();
    useReplace->click();
    program->form1.repaint();
  }
  if (program->table.text(kFileCount - 1, velmora::kNewNameColumn).size() < 1000) {
    state.SkipWithError("the last row's new name did not grow by the 1001 passes");
  }
  if (useReplace->isChecked()) useReplace->click();
  what->setText(whatBefore);
  with->setText(withBefore);
}

void ResidentMemoryWithAllFilesListed(benchmark::State& state) {
  program->form1.actions().selectDir->trigger();
  program->form1.repaint();
  for (auto _ : state) benchmark::DoNotOptimize(StatusKiB("VmRSS:"));
  state.counters["rss_MiB"] = StatusKiB("VmRSS:") / 1024.0;
  state.counters["peak_rss_MiB"] = StatusKiB("VmHWM:") / 1024.0;
  state.counters["limit_MiB"] = 80;
}

// The window's memory once a worst-rule preview of every file stands in the grid.
void ResidentMemoryAfterWorstRulePreview(benchmark::State& state) {
  using velmora::RenameSettingsNames;
  program->form1.actions().selectDir->trigger();
  auto* useReplace = program->form1.findChild<QCheckBox*>(RenameSettingsNames::useReplaceBox);
  program->form1.findChild<QLineEdit*>(RenameSettingsNames::replaceWhatEdit)
      ->setText(QStringLiteral("_"));
  program->form1.findChild<QLineEdit*>(RenameSettingsNames::replaceWithEdit)
      ->setText(QStringLiteral("__"));
  if (useReplace->isChecked()) useReplace->click();
  useReplace->click();
  program->form1.repaint();
  for (auto _ : state) benchmark::DoNotOptimize(StatusKiB("VmRSS:"));
  if (program->table.text(kFileCount - 1, velmora::kNewNameColumn).size() < 1000) {
    state.SkipWithError("the last row's new name did not grow by the 1001 passes");
  }
  state.counters["rss_MiB"] = StatusKiB("VmRSS:") / 1024.0;
  state.counters["peak_rss_MiB"] = StatusKiB("VmHWM:") / 1024.0;
  state.counters["limit_MiB"] = 50;
}

BENCHMARK(FolderChoiceToFullGrid)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(CheckBoxClickRecomputesAndRepaints)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(ResidentMemoryWithAllFilesListed)->Iterations(1);
BENCHMARK(CheckBoxTurnsTheWorstRuleOn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(ResidentMemoryAfterWorstRulePreview)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const velmora::ScratchFolder memoryFolder(velmora::ScratchRoot::kMemory);
  WriteFiles(memoryFolder);
  Program memoryProgram(QString::fromStdString(memoryFolder.path()));
  program = &memoryProgram;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
