/*
 * Lays invisible tiles over a background in nine columns and three rows, and dispatches the face
 * name of a tapped tile.
 */
#include "game/chat/view/FacePanel.hpp"

#include "game/chat/FaceLib.hpp"
#include "game/chat/events.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr int kColumns = 9;
constexpr int kRows = 3;
constexpr double kTile = 61;
constexpr Point kFirstTile{1, 8};
constexpr std::uint32_t kHoverColor = 0x0000FF;

void drawTile(Sprite& tile, bool hovered) {
    // Clearing first removes an earlier hover frame; the fully transparent fill keeps the tile's
    // extent when there is none.
    tile.graphics().clear().fillRect({0, 0, kTile, kTile}, 0, 0);
    if (hovered) {
        tile.graphics().lineStyle(1, kHoverColor, 0.8).drawRect(0, 2, kTile, kTile - 2);
    }
}

} // namespace

FacePanel::FacePanel() {
    placeSymbol(*this, "FaceBg", -1, 10);
    for (int index = 0; index < kColumns * kRows; ++index) {
        const int row = index / kColumns;
        // Index 10 falls in row 1, column 1, so its tile stands at (62, 69).
        addTile(std::string(FaceLib::FACE_ONE.at(index)), kFirstTile + Point(index % kColumns, row) * kTile);
    }
}

void FacePanel::addTile(const std::string& faceName, Point at) {
    Sprite* const tile = place<Sprite>(*this, at.x, at.y).get();
    tile->setName(faceName);
    tile->setButtonMode(true);
    drawTile(*tile, false);
    // The tile holds these listeners, so they capture a plain pointer: a Ref would make the tile
    // own itself.
    tile->addEventListener(MouseEvent::ROLL_OVER, this, [tile] { drawTile(*tile, true); });
    tile->addEventListener(MouseEvent::ROLL_OUT, this, [tile] { drawTile(*tile, false); });
    onTap(tile, {this, [this, faceName] { dispatchEvent(FaceEvent::INSERT_FACE, faceName); }});
}

} // namespace korivan
