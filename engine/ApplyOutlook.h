#pragma once

#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "platform/FileSystemQueries.h"

namespace velmora {

// What applying will do to a row, if the folder does not change meanwhile.
enum class Outlook {
  kLeftAlone,          // the row has no new name
  kRenamed,            // renamed as asked
  kKeepsItsName,       // the new name is the file's own: nothing to do
  kMovedToFolder,      // renamed into another folder
  kNameTaken,          // a file, folder or link of that name is there and stays
  kTakenByEarlierRow,  // an earlier row gives that name to its file first
  kNameTooLong,        // a name of the path is longer than the file system takes
  kInvalidName,        // holds a NUL, or names no file ("", ".", "..", a trailing "/")
  kDeviceName,         // the system takes the name for a device (Windows' CON, COM1...)
  kNoSuchFolder,       // the name leads into a folder that does not exist
  kNoWriteAccess,      // the folder of the file or of its new name may not be written
  kSourceMissing,      // the row has no file
};

struct RowOutlook {
  Outlook outlook = Outlook::kLeftAlone;
  platform::EntryKind takenBy = platform::EntryKind::kFile;  // kNameTaken
  // kNameTaken: what stands there; kNoSuchFolder, kMovedToFolder, kNoWriteAccess: the folder
  // (empty for the scanned one);
  // kTakenByEarlierRow: the source name of the earlier row, as listed.
  std::string name;
};

// Whether applying gives the row's file the name asked for.
bool Renames(Outlook outlook);

// Whether applying refuses the row's new name.
bool Refused(Outlook outlook);

// For every row that applying walks, the listed rows and the row after them, what it will
// do: the rows in applying's order, with its rules, against every entry the scan met. Chains
// and swaps come out as applying does them.
std::vector<RowOutlook> PredictApply(const FileTable& table);

// Why the row is not renamed as asked, or where it goes, in Russian; empty when it is
// renamed in place or left alone.
std::string OutlookReason(const RowOutlook& outlook);

}  // namespace velmora
