/*
 * Adds up the strengthening of the worn pieces for a label and lists them in the tooltip. Each
 * update reads the chosen equipment record from scratch, so callers repeat it after a change.
 */
#include "game/role/view/IntensifyPointEquipView.hpp"

#include "game/role/FigureManager.hpp"
#include "game/role/OtherEquipManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {

IntensifyPointEquipView::IntensifyPointEquipView(bool ofOtherPlayer) {
    const Rect plate = placeSymbol(*this, "figure_strengthPlate")->getBounds(*this);
    // Takes over the plate's left edge and width, so the text is centred on the plate.
    total_ = addLabel(
        *this, "",
        {.x = plate.x, .width = plate.width, .size = 13, .color = 0xF8EF38, .align = TextAlign::Center});
    // The constructor and updateItems() use opposite flags, hence the negation.
    updateItems(!ofOtherPlayer);
}

void IntensifyPointEquipView::updateItems(bool ofOwnRole) {
    const EquipmentVo& worn = ofOwnRole ? *FigureManager::getInstance().Equipment
                                        : *OtherEquipManager::getInstance().ensureEquipment();
    int total = 0;
    std::string lines;
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        // Empty and unstrengthened slots are left out. Pieces at +3 and +5 give a total of 8 and
        // two lines, each opening with its own line break to follow the heading.
        if (const Ref<GoodsInfo> item = worn.at(slot); item && item->strengthen > 0) {
            total += item->strengthen;
            lines += fmt::format("\n{} <font color='#00FF33'>+{}</font>", EquipmentVo::label(slot),
                                 item->strengthen);
        }
    }
    total_->setText(fmt::format("装备强化 +{}", total));
    setTip("<font color='#FFFF00'>装备强化</font>" + (lines.empty() ? "\n还没有强化过的装备" : lines));
}

} // namespace korivan
