/*
 * Draws one cell of a list of mount items: the constructor lays the background and a hidden
 * highlight, setData adds the item's picture and texts, and selected() shows or hides the
 * highlight.
 */
#include "game/mounts/view/HorseGood.hpp"

#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsTables.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kStrengthenCategory = 1;

} // namespace

HorseGood::HorseGood() {
    placeSymbol(*this, "commonTxtBg1", 0, 0, kWidth, kHeight);
    highlight_ = placeSymbol(*this, "horseCellSelected", 0, 0, kWidth, kHeight);
    highlight_->setVisible(false);
}

void HorseGood::setData(const Ref<GoodsInfo>& item, int category) {
    // Stored even when empty, so data() tells a blank cell from a filled one.
    item_ = item;
    if (!item) {
        return;
    }
    setName(fmt::format("horseGood{}", item->id));
    // These parts are added to the cell, and no earlier ones are removed: a second call with an
    // item would stack another picture and name on the first. Give a new item a new cell.
    placeSymbol(*this, "grideBg", 5, 5, 40, 40);
    // With the mouse switched off, the picture does not become the target of a click meant for the
    // cell.
    place<PicLoadingContent>(*this, 7, 7, item->pictureUrl(), Callback<>{}, 36, 36)->setMouseEnabled(false);
    addHtmlLabel(
        *this, fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(item->color), item->name),
        {.x = 50, .y = 6, .width = 84, .size = 14});
    if (category == kStrengthenCategory) {
        addLabel(*this, fmt::format("强化 +{}", item->strengthen),
                 {.x = 50, .y = 26, .width = 84, .size = 12});
    }
}

void HorseGood::selected(bool on) {
    highlight_->setVisible(on);
}

} // namespace korivan
