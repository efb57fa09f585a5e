/*
 * Hosts the bless and remove panels in one window and shows one of them at a time. Opening the
 * window selects the bless tab; a tab change goes through `changeHandler`, which swaps the panel
 * in `panelArea_` and resets the new one. The panels are built on first use and kept, so their
 * listeners have to be removed whenever they leave the screen.
 */
#include "game/workshop/view/BlessView.hpp"

#include "game/workshop/view/BlessRing.hpp"
#include "game/workshop/view/ForgetBless.hpp"
#include "ui/place.hpp"
#include "ui/widgets/TabBar.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 730;
constexpr double kHeight = 430;
constexpr Point kTabs{20, 6};
constexpr Point kPanelArea{15, 44};
constexpr int kTabSkin = 2;

} // namespace

BlessView::BlessView() {
    setName("blessView");
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("title_RingBless");
    placeSymbol(*this, "base_title_bg", 6, 6);
    tabs_ = place<TabBar>(*this, kTabs.x, kTabs.y, 80, 36, 0, kTabSkin);
    tabs_->setName("blessTabs");
    tabs_->setDataProvider({"祈祷", "解除"});
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &BlessView::changeHandler);
    panelArea_ = place<Sprite>(*this, kPanelArea.x, kPanelArea.y);
    setCenter();
}

const Ref<BlessRing>& BlessView::blessRing() {
    if (!blessRing_) {
        blessRing_ = make<BlessRing>();
    }
    return blessRing_;
}

const Ref<ForgetBless>& BlessView::forgetBless() {
    if (!forgetBless_) {
        forgetBless_ = make<ForgetBless>();
    }
    return forgetBless_;
}

void BlessView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // Runs on showing as well as hiding, so neither panel is still listening when the tab is
    // chosen. The accessors build missing panels, so the first call creates both.
    blessRing()->removeEventHandler();
    forgetBless()->removeEventHandler();
    if (shown) {
        setTabIndex(kBless);
    }
}

void BlessView::setTabIndex(int index) {
    // Other indexes are ignored and leave the current tab as it is.
    if (index == kBless || index == kRemove) {
        tabs_->setIndex(index);
    }
}

int BlessView::tabIndex() const {
    return tabs_->index();
}

void BlessView::changeHandler(const TabBarEvent& tab) {
    // The old panel is detached and stops listening before the new one is reset, so a single bag
    // or reply event is not handled by both.
    for (const Ref<DisplayObject>& child : panelArea_->children()) {
        child->removeFromParent();
        if (const auto panel = child.as<BaseBuild>()) {
            panel->removeEventHandler();
        }
    }
    if (tab.index == kBless) {
        panelArea_->addChild(blessRing());
        blessRing()->resetView();
    } else if (tab.index == kRemove) {
        panelArea_->addChild(forgetBless());
        forgetBless()->resetView();
    }
}

} // namespace korivan
