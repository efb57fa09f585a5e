/*
 * Forwards to `GoOffLine::show`, keeping its default labels and close callback.
 */
#include "game/practice/offerTransfer.hpp"

#include "game/practice/view/GoOffLine.hpp"

namespace korivan {

void offerTransfer(std::string_view htmlText, const Callback<>& go) {
    GoOffLine::show(htmlText, go);
}

} // namespace korivan
