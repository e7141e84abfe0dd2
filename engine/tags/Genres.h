#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The name of ID3v1 genre number `number`, "" for a number the list does not hold.
std::string_view GenreName(unsigned number);

// A genre text of ID3v2 or APEv2 with its numeric reference, "(17)" or "17", read as the
// genre's name; any other text as it is.
std::string ResolveGenre(std::string_view text);

}  // namespace velmora
