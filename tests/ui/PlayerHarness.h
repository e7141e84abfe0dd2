#pragma once

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QString>
#include <QTest>
#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/Text.h"
#include "tests/support/RecordingReporter.h"
#include "ui/PlayerController.h"

namespace velmora {

inline const QString kInitialCaption = "Чтобы воспроизвести файл, щелкните ''Воспроизведение''";

// The main window's part of the player: the path list, the panel, the progress bar and
// the status line around one controller.
struct PlayerHarness {
  explicit PlayerHarness(MediaDevice& device)
      : controller(device, gridWays, panel, progress, reporter) {
    panel.setText(kInitialCaption);
    progress.setRange(0, 100);
    progress.setValue(0);
  }

  // Lists the files as a scan does and selects one entry of the path list.
  void List(const std::vector<std::string>& paths, int selection) {
    table.ForgetListedPaths();
    table.setFileCount(0);
    for (const std::string& path : paths) table.AddListedFile(path, ToUtf8(DecodePath(path)));
    gridWays.setPathListSelection(selection);
  }

  // One tick of Timer1, as its period ends.
  void Tick() { QVERIFY(QMetaObject::invokeMethod(&controller.timer(), "timeout")); }

  FileTable table;
  GridWays gridWays{table};
  QLabel panel;
  QProgressBar progress;
  RecordingReporter reporter;
  PlayerController controller;
};

}  // namespace velmora
