/// A caption and a row of labelled tabs, without a background under them.
#pragma once

#include "display/Sprite.hpp"
#include "ui/navigation/CustomTabBar.hpp"

#include <string_view>
#include <vector>

namespace korivan {

class CustomLabelBar : public Sprite {
public:
    /// With the picked tab's index.
    static constexpr Event<int> TAB_CHANGE{"labelBarTabChange"};
    static constexpr double kCaptionWidth = 44;

    /// The tabs are `tabHeight` high, so that bars stacked at that pitch or a little more keep apart.
    CustomLabelBar(std::string_view caption, const std::vector<TabEntry>& tabs, double tabHeight);

    int getIndex() const { return tabs_->getIndex(); }
    /// Raises nothing.
    void setIndex(int index);

private:
    Ref<CustomTabBar> tabs_;
    bool quiet_ = false;
};

} // namespace korivan
