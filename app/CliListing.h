#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ApplyOutlook.h"
#include "engine/FileTable.h"

namespace velmora {

// `bytes` with "\" written as "\\", a tab as "\t", a line feed as "\n", a carriage return as
// "\r" and every other control character (C0, DEL, C1 in UTF-8) byte by byte as "\xHH", so
// that it stays one field of one line of tab-separated fields and cannot act on a terminal.
std::string EscapedField(std::string_view bytes);
// The same, appended to `out`.
void AppendEscapedField(std::string& out, std::string_view bytes);

// A message for the terminal with its control characters escaped as in a field, but for the
// line feeds between its lines; backslashes stay as they are.
std::string EscapedControls(std::string_view text);

// The bytes of an escaped field, or none when it holds a tab, a line feed, a carriage return
// or a backslash that starts none of the escapes ("\xHH" takes two lower-case hex digits).
std::optional<std::string> UnescapedField(std::string_view field);

// Writes the tool's standard output to the file descriptor `output`: for every listed row,
// in row order, its listed name, a tab and its new name, and when `withOutcome` also a tab
// and its outcome mark; one line each, in UTF-8, each field escaped. Returns 0, or the
// system error code when the output refused it.
int WriteListing(int output, const FileTable& table, bool withOutcome);

// As above, with the predicted outcome of each row as the third field: the mark applying
// would write ("1" or "+", none for a row left alone), a space after a mark, and the word of
// OutlookWord. `outlooks` is what PredictApply returned for the table.
int WriteListing(int output, const FileTable& table, const std::vector<RowOutlook>& outlooks);

// For every listed row, its listed name and its tags as read: artist, title, album, album
// artist, track, disc, year and genre, tab-separated and escaped as the names are.
int WriteTagListing(int output, const FileTable& table);

// A short fixed word for an outlook: renamed, same, moved, taken, earlier-row, too-long,
// invalid, device, no-folder, no-access, no-file or alone.
std::string_view OutlookWord(Outlook outlook);

}  // namespace velmora
