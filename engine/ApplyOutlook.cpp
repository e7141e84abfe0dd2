#include "engine/ApplyOutlook.h"

#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/CaseMapping.h"
#include "engine/EngineTexts.h"
#include "engine/GridWays.h"
#include "engine/RenameTarget.h"
#include "engine/Text.h"
#include "platform/NameRules.h"

namespace velmora {
namespace {

// Who holds a name while the rows are walked: an entry the scan met (row -1) or the file of
// an earlier row.
struct Holder {
  int row = -1;
  platform::EntryKind kind = platform::EntryKind::kFile;
  std::string_view name;
};

RowOutlook Of(Outlook outlook, platform::EntryKind takenBy = platform::EntryKind::kFile,
              std::string name = {}) {
  return RowOutlook{outlook, takenBy, std::move(name)};
}

bool AnyNameTooLong(std::string_view path) {
  std::string_view::size_type start = 0;
  while (start <= path.size()) {
    std::string_view::size_type end = platform::FindSeparator(path, start);
    if (end == std::string_view::npos) end = path.size();
    if (platform::NameTooLong(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

class Walk {
 public:
  explicit Walk(const FileTable& table)
      : table_(table),
        prefix_(table.folderPrefix()),
        folder_(platform::FolderAt(prefix_)),
        writable_(platform::FolderMayBeWritten(prefix_)) {
    names_.reserve(static_cast<std::size_t>(table.listedCount() + 1) + table.otherEntries().size());
    for (const FileTable::FolderEntry& entry : table.otherEntries()) {
      names_.emplace(Key(entry.name), Holder{-1, entry.kind, entry.name});
    }
    for (int row = 0; row < table.listedCount(); ++row) {
      const std::string_view name = NameInFolder(prefix_, table.path(row));
      names_.emplace(Key(name), Holder{-1, platform::EntryKind::kFile, name});
    }
  }

  RowOutlook Row(int row) {
    const std::string_view newName = table_.text(row, kNewNameColumn);
    if (newName.empty()) return {};
    const std::string_view sourceName = NameInFolder(prefix_, table_.path(row));
    if (sourceName.empty()) return Of(Outlook::kSourceMissing);
    if (newName.find('\0') != std::string_view::npos) return Of(Outlook::kInvalidName);
    const std::string_view target = TargetInFolder(newName);
    if (AnyNameTooLong(target) || platform::PathTooLong(target)) {
      return Of(Outlook::kNameTooLong);
    }
    const std::string_view::size_type separator = platform::FindLastSeparator(target);
    const std::string_view base =
        separator == std::string_view::npos ? target : target.substr(separator + 1);
    if (platform::NameIsDevice(base)) return Of(Outlook::kDeviceName);
    if (base.empty() || base == "." || base == ".." || !platform::NameMayBeGiven(base)) {
      return Of(Outlook::kInvalidName);
    }

    std::string_view key;
    bool intoFolder = false;
    std::string folderName;
    if (separator != std::string_view::npos) {
      folderName = std::string(target.substr(0, separator));
      const std::optional<platform::FileIdentity> folder = platform::FolderAt(prefix_ + folderName);
      if (!folder) return Of(Outlook::kNoSuchFolder, platform::EntryKind::kFolder, folderName);
      intoFolder = folder != folder_;
      if (intoFolder && !platform::FolderMayBeWritten(prefix_ + folderName)) {
        return Of(Outlook::kNoWriteAccess, platform::EntryKind::kFolder, folderName);
      }
      if (intoFolder) {
        key = Own(std::to_string(folder->device) + ":" + std::to_string(folder->node) + "/" +
                  std::string(base));
        if (!names_.contains(key)) {
          if (const auto kind = platform::EntryKindAt(prefix_ + std::string(target))) {
            names_.emplace(key, Holder{-1, *kind, base});
          }
        }
      }
    }
    if (!intoFolder) {
      if (target == sourceName) return Of(Outlook::kKeepsItsName);
      key = Key(base);
    }
    if (!writable_) return Of(Outlook::kNoWriteAccess);

    const std::string_view sourceKey = Key(sourceName);
    if (!intoFolder && key == sourceKey) {
      // The file itself under another spelling: it is renamed in place.
      names_[key] = Holder{row, platform::EntryKind::kFile, base};
      return Of(Outlook::kRenamed);
    }
    if (const auto holder = names_.find(key); holder != names_.end()) {
      if (holder->second.row >= 0) {
        return Of(Outlook::kTakenByEarlierRow, platform::EntryKind::kFile,
                  std::string(table_.text(holder->second.row, kSourceColumn)));
      }
      return Of(Outlook::kNameTaken, holder->second.kind, std::string(holder->second.name));
    }
    names_.erase(sourceKey);
    names_.emplace(key, Holder{row, platform::EntryKind::kFile, base});
    if (intoFolder) return Of(Outlook::kMovedToFolder, platform::EntryKind::kFolder, folderName);
    return Of(Outlook::kRenamed);
  }

 private:
  // A name of the scanned folder as the folder compares names. The names themselves stay in
  // the table while the walk lasts; only a name changed for the comparison is kept here.
  // The file systems that ignore case (NTFS, FAT, exFAT, SMB shares, and Windows itself)
  // compare names by their upper case, one UTF-16 unit at a time: "İ" and "i" are two names
  // there, though the lower case of "İ" is "i". A code point beyond the first plane takes two
  // units, which none of them changes.
  std::string_view Key(std::string_view name) {
    if (!table_.folderIgnoresCase()) return name;
    Text text = DecodeFileName(name);
    for (char32_t& c : text) {
      if (c <= 0xFFFF) c = ToUpper(c);
    }
    return Own(ToUtf8(text));
  }

  std::string_view Own(std::string text) { return owned_.emplace_back(std::move(text)); }

  const FileTable& table_;
  const std::string& prefix_;
  const std::optional<platform::FileIdentity> folder_;
  const bool writable_;
  std::unordered_map<std::string_view, Holder> names_;
  std::deque<std::string> owned_;
};

}  // namespace

bool Renames(Outlook outlook) {
  return outlook == Outlook::kRenamed || outlook == Outlook::kKeepsItsName ||
         outlook == Outlook::kMovedToFolder;
}

bool Refused(Outlook outlook) { return outlook != Outlook::kLeftAlone && !Renames(outlook); }

std::vector<RowOutlook> PredictApply(const FileTable& table) {
  Walk walk(table);
  std::vector<RowOutlook> outlooks;
  const int lastRow = GridWays::LastRowWalked(table.listedCount());
  outlooks.reserve(static_cast<std::size_t>(lastRow) + 1);
  for (int row = 0; row <= lastRow; ++row) outlooks.push_back(walk.Row(row));
  return outlooks;
}

std::string OutlookReason(const RowOutlook& outlook) {
  switch (outlook.outlook) {
    case Outlook::kLeftAlone:
    case Outlook::kRenamed:
    case Outlook::kKeepsItsName:
      return "";
    case Outlook::kMovedToFolder:
      return texts::MovesIntoFolder(outlook.name);
    case Outlook::kNameTaken:
      return texts::NameTaken(outlook.takenBy, outlook.name);
    case Outlook::kTakenByEarlierRow:
      return texts::TakenByEarlierFile(outlook.name);
    case Outlook::kNameTooLong:
      return texts::kNameTooLong;
    case Outlook::kInvalidName:
      return texts::kInvalidName;
    case Outlook::kDeviceName:
      return texts::kDeviceName;
    case Outlook::kNoSuchFolder:
      return texts::NoSuchFolder(outlook.name);
    case Outlook::kNoWriteAccess:
      return texts::NoWriteAccess(outlook.name);
    case Outlook::kSourceMissing:
      return texts::kNoFile;
  }
  return "";
}

}  // namespace velmora
