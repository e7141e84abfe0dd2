#include "app/CliListing.h"

#include <cstddef>
#include <string>

#include "engine/ByteSteps.h"
#include "engine/Text.h"
#include "platform/Output.h"

namespace velmora {
namespace {

// The listing goes out in pieces of about this size, through one buffer.
constexpr std::size_t kOutputChunk = 64 * 1024;

// Whether a field may hold a byte to escape: a backslash or a control character, of which
// only tab, line feed and carriage return are escaped. No early exit, so that the loop runs
// over whole vectors: names are long after some rules.
bool MayNeedEscape(std::string_view bytes) {
#ifdef VELMORA_BYTE_STEPS
  if (bytes.size() >= 16) {
    return AnyByteMarked(bytes, [](__m128i chunk) {
      const __m128i controlLimit = _mm_set1_epi8(0x1F);
      return _mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(chunk, controlLimit), controlLimit),
                          _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\')));
    });
  }
#endif
  unsigned char seen = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    seen |= static_cast<unsigned char>((byte < 0x20) | (byte == '\\'));
  }
  return seen != 0;
}

void AppendField(std::string& out, std::string_view bytes) {
  if (!MayNeedEscape(bytes)) {
    out += bytes;
    return;
  }
  for (char byte : bytes) {
    switch (byte) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += byte;
    }
  }
}

// Writes every listed row with the third field `thirdField(row, out)` appends, when given.
template <typename ThirdField>
int WriteRows(int output, const FileTable& table, const ThirdField* thirdField) {
  std::string out;
  out.reserve(2 * kOutputChunk);
  const int rows = table.pathListCount();
  for (int row = 1; row <= rows; ++row) {
    AppendField(out, table.cell(kSourceColumn, row));
    out += '\t';
    AppendField(out, table.cell(kNewNameColumn, row));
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

std::string EscapedField(std::string_view bytes) {
  std::string field;
  AppendField(field, bytes);
  return field;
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
      default:
        return std::nullopt;
    }
  }
  return bytes;
}

int WriteListing(int output, const FileTable& table, bool withOutcome) {
  const auto outcome = [&table](int row, std::string& out) {
    AppendField(out, table.cell(kOutcomeColumn, row));
  };
  return WriteRows(output, table, withOutcome ? &outcome : nullptr);
}

int WriteListing(int output, const FileTable& table, const std::vector<RowOutlook>& outlooks) {
  const auto outlook = [&outlooks](int row, std::string& out) {
    const Outlook predicted = outlooks[static_cast<std::size_t>(row) - 1].outlook;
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
    case Outlook::kNoSuchFolder:
      return "no-folder";
    case Outlook::kSourceMissing:
      return "no-file";
  }
  return "";
}

bool Refused(Outlook outlook) { return outlook != Outlook::kLeftAlone && !Renames(outlook); }

}  // namespace velmora
