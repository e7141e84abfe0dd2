#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/Rescan.h"
#include "engine/Search.h"
#include "platform/Folder.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {

// A scratch folder, and the table a folder choice lists it into.
class ScanningTest : public ::testing::Test {
 protected:
  // The folder choice's sequence on the folder `path` (the scratch folder when not given):
  // the folder held, the table emptied, then Search, whose texts alone are recorded.
  void Scan(const std::string& path) {
    listed_.emplace(path);
    EmptyTable(table_, reporter_);
    reporter_ = RecordingReporter();
    Search(*listed_, table_, reporter_);
  }
  void Scan() { Scan(folder_.path()); }

  std::vector<std::string> SourceNames() const {
    std::vector<std::string> names;
    for (int row = 1; row <= table_.listedCount(); ++row) {
      names.emplace_back(table_.text(row - 1, kSourceColumn));
    }
    return names;
  }

  ScratchFolder folder_;
  // The folder last scanned.
  std::optional<platform::Folder> listed_;
  FileTable table_;
  GridWays gridWays_{table_};
  RecordingReporter reporter_;
};

}  // namespace velmora
