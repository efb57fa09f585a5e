/// Which data file, known by its title in the assets configuration, goes to which parser.
#pragma once

#include <string_view>

namespace korivan {

struct LoadedContent;

/// A text file without its byte-order mark. Throws `FormatError` at bytes that are not UTF-8, which only a
/// damaged copy would hold.
std::string_view textOfDataFile(std::string_view bytes);

bool hasDataParser(std::string_view title);
/// Does nothing for a title without a parser. Throws when the parser finds the file damaged.
void parseDataFile(std::string_view title, const LoadedContent& content);

} // namespace korivan
