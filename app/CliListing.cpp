#include "app/CliListing.h"

#include <algorithm>

namespace velmora {
namespace {

// Most names are ASCII: those are copied byte for byte, without a temporary string.
void AppendUtf8(std::string& listing, const Text& text) {
  if (!std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x80; })) {
    listing += ToUtf8(text);
    return;
  }
  const std::size_t start = listing.size();
  listing.resize(start + text.size());
  std::transform(text.begin(), text.end(), listing.begin() + static_cast<std::ptrdiff_t>(start),
                 [](char32_t c) { return static_cast<char>(c); });
}

}  // namespace

std::string FormatListing(const FileTable& table, bool withOutcome) {
  const int rows = table.pathListCount();
  // One allocation for the whole listing when the names are ASCII.
  std::size_t size = 0;
  for (int row = 1; row <= rows; ++row) {
    size += table.cell(kSourceColumn, row).size() + table.cell(kNewNameColumn, row).size() + 4 +
            table.cell(kOutcomeColumn, row).size();
  }
  std::string listing;
  listing.reserve(size);
  for (int row = 1; row <= rows; ++row) {
    AppendUtf8(listing, table.cell(kSourceColumn, row));
    listing += '\t';
    AppendUtf8(listing, table.cell(kNewNameColumn, row));
    if (withOutcome) {
      listing += '\t';
      AppendUtf8(listing, table.cell(kOutcomeColumn, row));
    }
    listing += '\n';
  }
  return listing;
}

bool AnyRenameRefused(const FileTable& table) {
  const int rows = table.pathListCount();
  for (int row = 1; row <= rows; ++row) {
    if (table.cell(kOutcomeColumn, row) == U"+") return true;
  }
  return false;
}

}  // namespace velmora
