/*
 * Builds the window's contents on show and tears them down on hide, keeping a cache of panels in
 * between. A tab press goes to the subclass's `act`, and `showPanel` takes a panel from the cache,
 * or has `makePanel` create it, and swaps it into the panel area. A side button hides this window
 * and shows the other through the controller. `built_` guards both ends, so the contents are
 * neither built nor dismantled twice, and the widget references are null outside that span.
 */
#include "game/workshop/view/WorkshopWindow.hpp"

#include "game/workshop/BuildController.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/BuildView.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 430;
constexpr int kSideStyle = 25;
constexpr Rect kSideButton{10, 14, 60, 57};
constexpr double kSideGap = 65;
constexpr Point kTabs{76, 4};
constexpr double kTabWidth = 80;
constexpr Point kPanelArea{78, 44};
constexpr const char* kSidePictures[] = {"btn_name_duanzao", "btn_name_baoshi"};

} // namespace

WorkshopWindow::WorkshopWindow(std::string title, int page, std::vector<std::string> tabs)
    : title_(std::move(title)), page_(page), labels_(std::move(tabs)) {
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle(title_);
}

void WorkshopWindow::setIsPop(bool shown) {
    if (shown) {
        PopContainer::setIsPop(true);
        build();
        setLeft();
        return;
    }
    PopContainer::setIsPop(false);
    dismantle();
}

void WorkshopWindow::build() {
    if (built_) {
        return;
    }
    built_ = true;
    body_ = add<Sprite>();
    placeSymbol(*body_, "base_title_bg", 6, 6);
    for (int side = 0; side < 2; ++side) {
        // The second button lands at y 14 + 65 = 79.
        const auto button =
            place<CustomButton>(*body_, kSideButton.x, kSideButton.y + kSideGap * side, kSideStyle,
                                kSidePictures[side], kSideButton.width, kSideButton.height);
        button->setName(fmt::format("p_{}", side));
        button->setLabel("");
        button->setSelected("Button_OverSkin25", side == page_);
        // The window's own button stays visible even when the other page is not offered.
        button->setVisible(side == page_ || offersOtherPage());
        button->addEventListener(MouseEvent::CLICK, this, [this, side] { pressSide(side); });
        sideButtons_.push_back(button);
    }
    tabs_ = place<CustomTabBar>(*body_, kTabs.x, kTabs.y, 0, 2, 10, false);
    std::vector<TabEntry> entries;
    for (const std::string& label : labels_) {
        entries.push_back({label, kTabWidth});
    }
    tabs_->setTab(entries);
    tabs_->setName("workshopTabs");
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &WorkshopWindow::act);
    panelArea_ = place<Sprite>(*body_, kPanelArea.x, kPanelArea.y);
    // Comes after the listener and `panelArea_` are in place, so a tab change raised here finds
    // somewhere to put its panel.
    tabs_->setIndex(0);
    onBuilt();
}

void WorkshopWindow::dismantle() {
    if (!built_) {
        return;
    }
    // Runs while the tabs, body and panels still exist, so a subclass can reach them one last
    // time.
    onDismantled();
    for (const Ref<CustomButton>& button : sideButtons_) {
        button->dispose();
    }
    sideButtons_.clear();
    tabs_->removeEventListeners(this);
    tabs_->dispose();
    // The cache also holds panels that were swapped out, so these are destroyed along with the one
    // on display.
    for (const auto& [index, made] : panels_) {
        made->destroy();
    }
    panels_.clear();
    shown_ = nullptr;
    body_->removeFromParent();
    body_ = nullptr;
    panelArea_ = nullptr;
    tabs_ = nullptr;
    built_ = false;
}

// Takes the lowest bottom edge among the parts that the other window overlaps. With an unscaled
// parent, a window top at 100 and tabs ending at 130.5, the window moves down by 31.
void WorkshopWindow::keepTabsClear(PopContainer& over) const {
    if (!isPop() || !tabs_ || !over.parent()) {
        return;
    }
    const Rect box = over.stageBounds();
    double clear = 0;
    std::vector<Rect> parts{tabs_->stageBounds()};
    if (closeBtn && closeBtn->isShown()) {
        parts.push_back(closeBtn->stageBounds());
    }
    for (const Rect& part : parts) {
        if (box.intersects(part)) {
            clear = std::max(clear, part.bottom());
        }
    }
    if (clear > box.y) {
        // `setY` works in the parent's coordinates, so both heights are converted before their
        // difference is taken; a scaled parent would otherwise get the wrong distance.
        const Point below = over.parent()->globalToLocal({box.x, clear});
        const Point top = over.parent()->globalToLocal({box.x, box.y});
        over.setY(over.y() + std::ceil(below.y - top.y));
    }
}

int WorkshopWindow::tabIndex() const {
    return tabs_ ? tabs_->getIndex() : -1;
}

Ref<BaseBuild> WorkshopWindow::panel(int index) {
    if (const auto found = panels_.find(index); found != panels_.end()) {
        return found->second;
    }
    // An empty result is not cached, so `makePanel` is asked again at the next call.
    Ref<BaseBuild> made = makePanel(index);
    if (made) {
        panels_.emplace(index, made);
    }
    return made;
}

// An index without a panel leaves the present one in place. Asking for the panel already shown
// takes it out, puts it back and resets its view.
void WorkshopWindow::showPanel(int index) {
    const Ref<BaseBuild> chosen = panel(index);
    if (!chosen || !panelArea_) {
        return;
    }
    for (const Ref<DisplayObject>& child : panelArea_->children()) {
        child->removeFromParent();
        if (const auto old = child.as<BaseBuild>()) {
            old->removeEventHandler();
        }
    }
    panelArea_->addChild(chosen);
    shown_ = chosen;
    chosen->resetView();
}

void WorkshopWindow::pressSide(int page) {
    if (page == page_) {
        return;
    }
    BuildController& controller = BuildController::getInstance();
    // This disposes the button whose click is being handled; `page` is a copy, so it can still be
    // read below.
    setIsPop(false);
    if (page == 0) {
        controller.buildView()->setIsPop(true);
    } else {
        controller.stoneBuildView()->setIsPop(true);
    }
}

} // namespace korivan
