#include "app/CliListing.h"

#include <cstddef>
#include <string>

#include "engine/ControlEscapes.h"
#include "engine/Text.h"
#include "platform/Output.h"

namespace velmora {
namespace {

// The listing goes out in pieces of about this size, through one buffer.
constexpr std::size_t kOutputChunk = 64 * 1024;

std::optional<int> HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return std::nullopt;
}

// Writes every listed row with the third field `thirdField(row, out)` appends, when given.
template <typename ThirdField>
int WriteRows(int output, const FileTable& table, const ThirdField* thirdField) {
  std::string out;
  out.reserve(2 * kOutputChunk);
  const int rows = table.listedCount();
  for (int row = 0; row < rows; ++row) {
    AppendEscapedField(out, table.text(row, kSourceColumn));
    out += '\t';
    AppendEscapedField(out, table.text(row, kNewNameColumn));
    if (thirdField) {
      out += '\t';
      (*thirdField)(row, out);
    }
    out += '\n';
    if (out.size() >= kOutputChunk) {
      if (const int error = platform::WriteAll(output, out)) return error;
      out.clear();
    }
  }
  return platform::WriteAll(output, out);
}

}  // namespace

void AppendEscapedField(std::string& out, std::string_view bytes) {
  AppendEscaped(out, bytes, ControlEscapes::kField);
}

std::string EscapedField(std::string_view bytes) {
  std::string field;
  AppendEscapedField(field, bytes);
  return field;
}

std::string EscapedControls(std::string_view text) {
  std::string escaped;
  AppendEscaped(escaped, text, ControlEscapes::kMessage);
  return escaped;
}

std::optional<std::string> UnescapedField(std::string_view field) {
  std::string bytes;
  bytes.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char byte = field[i];
    if (byte == '\t' || byte == '\n' || byte == '\r') return std::nullopt;
    if (byte != '\\') {
      bytes += byte;
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\':
        bytes += '\\';
        break;
      case 't':
        bytes += '\t';
        break;
      case 'n':
        bytes += '\n';
        break;
      case 'r':
        bytes += '\r';
        break;
      case 'x': {
        const std::optional<int> high =
            i + 1 < field.size() ? HexDigit(field[i + 1]) : std::nullopt;
        const std::optional<int> low = i + 2 < field.size() ? HexDigit(field[i + 2]) : std::nullopt;
        if (!high || !low) return std::nullopt;
        bytes += static_cast<char>(*high * 16 + *low);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return bytes;
}

int WriteTagListing(int output, const FileTable& table) {
  std::string out;
  out.reserve(2 * kOutputChunk);
  for (int row = 0; row < table.listedCount(); ++row) {
    const TagFields& tags = table.tags(row);
    AppendEscapedField(out, table.text(row, kSourceColumn));
    for (const std::string* field : {&tags.artist, &tags.title, &tags.album, &tags.albumArtist,
                                     &tags.track, &tags.disc, &tags.year, &tags.genre}) {
      out += '\t';
      AppendEscapedField(out, *field);
    }
    out += '\n';
    if (out.size() >= kOutputChunk) {
      if (const int error = platform::WriteAll(output, out)) return error;
      out.clear();
    }
  }
  return platform::WriteAll(output, out);
}

int WriteListing(int output, const FileTable& table, bool withOutcome) {
  const auto outcome = [&table](int row, std::string& out) {
    AppendEscapedField(out, table.text(row, kOutcomeColumn));
  };
  return WriteRows(output, table, withOutcome ? &outcome : nullptr);
}

int WriteListing(int output, const FileTable& table, const std::vector<RowOutlook>& outlooks) {
  const auto outlook = [&outlooks](int row, std::string& out) {
    const Outlook predicted = outlooks[static_cast<std::size_t>(row)].outlook;
    if (Renames(predicted)) out += "1 ";
    if (Refused(predicted)) out += "+ ";
    out += OutlookWord(predicted);
  };
  return WriteRows(output, table, &outlook);
}

std::string_view OutlookWord(Outlook outlook) {
  switch (outlook) {
    case Outlook::kLeftAlone:
      return "alone";
    case Outlook::kRenamed:
      return "renamed";
    case Outlook::kKeepsItsName:
      return "same";
    case Outlook::kMovedToFolder:
      return "moved";
    case Outlook::kNameTaken:
      return "taken";
    case Outlook::kTakenByEarlierRow:
      return "earlier-row";
    case Outlook::kNameTooLong:
      return "too-long";
    case Outlook::kInvalidName:
      return "invalid";
    case Outlook::kDeviceName:
      return "device";
    case Outlook::kNoSuchFolder:
      return "no-folder";
    case Outlook::kNoWriteAccess:
      return "no-access";
    case Outlook::kSourceMissing:
      return "no-file";
  }
  return "";
}

}  // namespace velmora
