/// The band over the panel of a pet window's page, with the page's heading in its middle.
#pragma once

#include <string_view>

namespace korivan {

class DisplayObjectContainer;

void placePageBand(DisplayObjectContainer& page, std::string_view heading);

} // namespace korivan
