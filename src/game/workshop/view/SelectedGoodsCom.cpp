/*
 * Builds the row once, with a background, a name field and a close symbol, and afterwards only
 * swaps the text when setData brings another cell. A tap on the close symbol takes nothing out
 * itself: it sends REMOVE_MATERIAL without an argument, and data() tells the listener which cell
 * the row holds.
 */
#include "game/workshop/view/SelectedGoodsCom.hpp"

#include "game/items/GoodsTables.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {

SelectedGoodsCom::SelectedGoodsCom() {
    placeSymbol(*this, "commonTxtBg1", 0, 0, kWidth, kRowHeight - 3);
    name_ =
        addHtmlLabel(*this, "", {.x = 6, .y = 3, .width = kWidth - 36, .size = 13, .name = "materialName"});
    const auto remove = placeSymbol<Sprite>(*this, "_task_guide_close", kWidth - 30, 3);
    remove->setName("removeMaterial");
    remove->setButtonMode(true);
    onTap(remove, {this, [this] { dispatchEvent(REMOVE_MATERIAL); }});
}

void SelectedGoodsCom::setData(const Ref<BuildGood>& cell) {
    data_ = cell;
    // A null cell and a cell without a record both end in a blank name.
    const Ref<GoodInfo>& record = cell ? cell->data() : nullptr;
    name_->setHtmlText(record ? fmt::format("<font color='{}'>{}</font>",
                                            GoodsTables::qualityColor(record->color), record->name)
                              : "");
}

void SelectedGoodsCom::clean() {
    name_->setHtmlText("");
}

} // namespace korivan
