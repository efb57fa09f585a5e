/*
 * Shows one enchant property as a coloured line of text beside a lock checkbox, and remembers the
 * id and value from the last setData call for whoever builds a lock list.
 */
#include "game/workshop/view/AttachmagicPropItem.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/items/records.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 260;
constexpr std::string_view kStarColour = "#e7ab09";

} // namespace

AttachmagicPropItem::AttachmagicPropItem() {
    text_ = addHtmlLabel(*this, "", {.x = 0, .y = 2, .width = kWidth - 64, .size = 15});
    lock_ = addCheckBox(*this, "锁定", {kWidth - 60, 0});
}

void AttachmagicPropItem::setData(const SCMDPropety& property, int colour) {
    propId_ = property.b_propID;
    propValue_ = property.d_propValue;
    // The name carries the id, so property 12 becomes enchant12.
    setName(fmt::format("enchant{}", propId_));
    // The star level is turned into a plain int so that it is formatted as a number.
    text_->setHtmlText(fmt::format("<font color='{}'>+{} {}</font><font color='{}'> ({}星)</font>",
                                   GoodsListManage::qualityColor(colour), propValue_,
                                   GoodsListManage::propertyName(propId_), kStarColour,
                                   int{property.i_attachStarLev}));
}

bool AttachmagicPropItem::isLock() const {
    return lock_->selected();
}

void AttachmagicPropItem::setIsLock(bool locked) {
    lock_->setSelected(locked);
}

// The children are taken off before the base class disposes of the sprite itself.
void AttachmagicPropItem::dispose() {
    removeChildren();
    Sprite::dispose();
}

} // namespace korivan
