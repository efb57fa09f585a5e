/*
 * Draws a treasure as a cell with background, coloured frame, picture, grade and tooltip. The
 * constructor builds the lasting parts once; setData then reloads the picture, rewrites the texts
 * and replaces the frame, the one part made anew for each treasure. A null treasure empties the
 * same parts.
 */
#include "game/treasures/view/SubWeaponItem.hpp"

#include "core/ConfigManager.hpp"
#include "display/Graphics.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr double kSize = 64;

} // namespace

std::string SubWeaponItem::pictureUrl(int grade) {
    return fmt::format("{}assets/mapAssets/subweapon/{}.png", ConfigManager::getInstance().root, grade);
}

SubWeaponItem::SubWeaponItem() {
    setName("subWeaponItem");
    placeSymbol(*this, "ImageBg", 0, 0, kSize, kSize);
    picture_ =
        place<PicLoadingContent>(*this, 4, 4, std::string{}, Callback<>{}, int(kSize) - 8, int(kSize) - 8);
    grade_ = addLabel(*this, "",
                      {.x = 2,
                       .y = kSize - 20,
                       .width = kSize - 6,
                       .size = 12,
                       .align = TextAlign::Right,
                       .name = "treasureGrade"});
    // A rectangle of zero alpha, added last, covers the cell, so the tooltip belongs to the whole
    // 64 by 64 area and not to one of the parts beneath.
    const Ref<Sprite> hotspot = add<Sprite>();
    hotspot->graphics().beginFill(0x000000, 0).drawRect(0, 0, kSize, kSize);
    hotspot_ = hotspot;
    tip_ = ToolTipManager::getInstance().setToolTip(hotspot_, "");
}

void SubWeaponItem::setData(const Ref<SubweaponVO>& treasure) {
    treasure_ = treasure;
    if (frame_) {
        frame_->removeFromParent();
        frame_.reset();
    }
    if (!treasure) {
        picture_->reload("");
        grade_->setText("");
        tip_->setTips(std::string{});
        return;
    }
    // The symbol's name depends on the colour, clamped to 0 to 4: colour 7 would use
    // subweaponFrame4.
    frame_ = placeSymbol(*this, fmt::format("subweaponFrame{}", std::clamp(treasure->color, 0, 4)), 0, 0,
                         kSize, kSize);
    // A newly placed symbol lands on top; index 1 puts the frame above the background at 0 and
    // below the picture, grade and hotspot.
    setChildIndex(frame_, 1);
    picture_->reload(pictureUrl(treasure->familiarLev));
    grade_->setText(treasure->familiarLev > 0 ? fmt::format("{}阶", treasure->familiarLev) : std::string{});
    const std::string tips = treasure->subWeaponName.empty()
                                 ? std::string{}
                                 : SubweaponModel::getInstance().getSubweaponTips(*treasure);
    tip_->setTips(tips);
}

} // namespace korivan
