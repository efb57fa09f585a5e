/// The vector pictures of the built-in art, as the packer wrote them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korivan::test {

/// Each SVG file in the packed art, with the name of the part file that holds its symbol.
const std::vector<std::pair<std::string, std::string>>& artPictures();

} // namespace korivan::test
