/// Opens a web page of the game for the player, and tells the player where this device cannot show one.
#pragma once

#include <string>
#include <string_view>

namespace korivan {

/// Opens the address in the device's browser. Where none opens, a notice gives the address, so that the
/// player can visit it on another device. False then.
bool openWebPage(const std::string& address, std::string_view window = "_self");
/// The same for a page that config.xml names under <website>, with `query` after its address. A name without
/// an address says that the page is not available here.
bool openNamedWebPage(std::string_view name, std::string_view query = {}, std::string_view window = "_self");

} // namespace korivan
