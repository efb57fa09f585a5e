/// The ring-bless window: the bless panel under "祈祷" and the removal panel under "解除". Every opening
/// starts on a reset bless panel.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BlessRing;
class ForgetBless;
class TabBar;
struct TabBarEvent;

class BlessView : public PopContainer {
public:
    static constexpr int kBless = 0;
    static constexpr int kRemove = 1;

    BlessView();

    /// Both panels are unhooked either way; showing selects the bless tab.
    void setIsPop(bool shown) override;
    /// Selecting resets the tab's panel, even when it is selected already. Other indexes are ignored.
    void setTabIndex(int index);
    int tabIndex() const;

    /// Made on first use and kept.
    const Ref<BlessRing>& blessRing();
    const Ref<ForgetBless>& forgetBless();

private:
    void changeHandler(const TabBarEvent& tab);

    Ref<TabBar> tabs_;
    Ref<Sprite> panelArea_;
    Ref<BlessRing> blessRing_;
    Ref<ForgetBless> forgetBless_;
};

} // namespace korivan
