/*
 * Shows the album as a grid of cards and lets the player put an unlocked look on the fighting
 * mount. The whole grid is rebuilt from HorseManager's album, once on construction and again at
 * each HORSE_ILLUSTRATED_UPDATE, so no card is ever patched in place. A card's button goes to
 * wear(), which sends the change as a bus event. dispose ends the subscription.
 */
#include "game/mounts/view/HorseIllustratedView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/HorseAttributeView.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Seven cards at a step of 76.5 end at 533, which fits the 540 wide panel with the grid set in by
// 6.
constexpr int kColumns = 7;
constexpr double kCardWidth = 76;
constexpr double kCardHeight = 144;

} // namespace

HorseIllustratedView::HorseIllustratedView() {
    setName("horseAlbumPage");
    setX(HorseAttributeView::kPageX);
    setY(HorseAttributeView::kPageY);
    placeSymbol(*this, "commonBg1", 0, 0, 540, 340);
    cards_ = place<Sprite>(*this, 6, 6);
    bus().addEventListener(EventName::HORSE_ILLUSTRATED_UPDATE, this, &HorseIllustratedView::redraw);
    redraw();
}

void HorseIllustratedView::dispose() {
    bus().removeEventListeners(this);
    Sprite::dispose();
}

void HorseIllustratedView::redraw() {
    // Cards live under their own sprite so that clearing them leaves the panel behind them alone.
    cards_->removeChildren();
    const std::vector<IllustrateVO>& album = HorseManager::getInstance().horseIllustratedArr();
    for (int index = 0; index < std::ssize(album); ++index) {
        const IllustrateVO& entry = album[index];
        // The remainder picks the column and the quotient the row: index 8 gives column 1 and row
        // 1, so x is 76.5 and y is 166. The extra 22 between rows makes room for the button, which
        // starts at 140 and reaches down to 164, below the card's own 144.
        const auto card = place<Sprite>(*cards_, (index % kColumns) * (kCardWidth + 0.5),
                                        (index / kColumns) * (kCardHeight + 22));
        card->setName(fmt::format("albumCard{}", entry.index));
        placeSymbol(*card, entry.activation ? "horseAlbumCardOn" : "horseAlbumCardOff", 0, 0, kCardWidth - 2,
                    kCardHeight);
        const auto picture =
            place<PicLoadingContent>(*card, 6, 20, goodsPictureUrl(entry.horseTypeId), Callback<>{}, 62, 62);
        picture->setAlpha(entry.activation ? 1.0 : 0.4);
        addLabel(*card, entry.horseName,
                 {.x = 0,
                  .y = 2,
                  .width = kCardWidth - 2,
                  .size = 12,
                  .color = entry.activation ? 0xFCBC08u : 0x9A9A9Au,
                  .align = TextAlign::Center});
        addLabel(*card, entry.horseStr,
                 {.x = 4, .y = 86, .width = kCardWidth - 10, .size = 11, .color = 0xD8D8D8, .wrap = true});
        if (entry.activation) {
            // Copied because the handler runs long after this loop, when a reference into the
            // album could have gone stale.
            const int typeId = entry.horseTypeId;
            addButton(*card, "展示",
                      {.x = 8,
                       .y = kCardHeight - 4,
                       .width = 58,
                       .height = 24,
                       .name = fmt::format("wearLook{}", typeId)},
                      {this, [this, typeId] { wear(typeId); }});
        }
    }
}

void HorseIllustratedView::wear(int typeId) {
    HorseManager& model = HorseManager::getInstance();
    // Tested at the press and not while drawing, since the fighting mount can change while the
    // cards stay as they are.
    if (!model.hasFightHorse()) {
        toast("当前没有出战坐骑");
        return;
    }
    bus().dispatchEvent(EventName::HORSE_TO_CHANGEBODY_FOR_E,
                        {.id = model.fightHorseVO()->id, .typeId = typeId});
}

} // namespace korivan
