/*
 * Sets a caption beside a tab bar and passes the bar's changes on as its own TAB_CHANGE. The
 * quiet_ flag holds back those raised while setIndex runs.
 */
#include "game/rankings/view/CustomLabelBar.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

CustomLabelBar::CustomLabelBar(std::string_view caption, const std::vector<TabEntry>& tabs,
                               double tabHeight) {
    addLabel(*this, caption, {.y = 4, .width = kCaptionWidth, .size = 15, .color = 0xFFCC66});
    tabs_ = place<CustomTabBar>(*this, kCaptionWidth, 0, 0, 2, 0, false);
    // The caller's entries are const, so the common height is set on a copy.
    std::vector<TabEntry> sized = tabs;
    for (TabEntry& entry : sized) {
        entry.height = tabHeight;
    }
    tabs_->setNewTab(sized);
    // Comes before the listener is added, so the initial choice is not passed on.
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
