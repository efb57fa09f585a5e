#include "game/rankings/view/CustomLabelBar.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

CustomLabelBar::CustomLabelBar(std::string_view caption, const std::vector<TabEntry>& tabs) {
    addLabel(*this, caption, {.y = 6, .width = kCaptionWidth, .size = 15, .color = 0xFFCC66});
    tabs_ = place<CustomTabBar>(*this, kCaptionWidth, 0, 0, 2, 0, false);
    tabs_->setTab(tabs);
    tabs_->setIndex(0);
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, [this](int index) {
        if (!quiet_) {
            dispatchEvent(TAB_CHANGE, int{index});
        }
    });
}

void CustomLabelBar::setIndex(int index) {
    quiet_ = true;
    tabs_->setIndex(index);
    quiet_ = false;
}

} // namespace korivan
