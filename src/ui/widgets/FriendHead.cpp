/*
 * Rebuilds the portrait from nothing on each call, with the frame placed first and the head on top
 * of it.
 */
#include "ui/widgets/FriendHead.hpp"

#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kLastCareer = 5;
constexpr double kFrameEdge = 4;

} // namespace

void FriendHead::show(int career, int sex) {
    removeChildren();
    placeSymbol(*this, "FriendHeadBg");
    if (career >= 1 && career <= kLastCareer && (sex == 1 || sex == 2)) {
        // Career 3 with sex 2 gives `FriendHead32`, set 4 pixels in from the frame's edge.
        const std::string symbol = fmt::format("FriendHead{}{}", career, sex);
        placeSymbol(*this, symbol, kFrameEdge, kFrameEdge)->setName(symbol);
    }
}

} // namespace korivan
