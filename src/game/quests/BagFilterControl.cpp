/*
 * The view is made at the first opening and kept; each opening shows it and then has it set its
 * data.
 */
#include "game/quests/BagFilterControl.hpp"

#include "game/quests/events.hpp"
#include "game/quests/view/BagFilterView.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

void BagFilterControl::init() {
    dispatcher.addEventListener(EventName::BAG_OPEN_FILTER_VIEW, this, &BagFilterControl::open);
}

void BagFilterControl::open() {
    if (!view_) {
        view_ = makeScaled<BagFilterView>();
        // These listeners need the view, so they are added once it exists, and only once because
        // later openings skip this branch.
        dispatcher.addEventListener(EventName::BAG_CLOSE_FILTER_VIEW, this,
                                    [this] { view_->setIsPop(false); });
        dispatcher.addEventListener(EventName::HIRE_DEL_GOODS, view_, &BagFilterView::delData);
        dispatcher.addEventListener(EventName::HIRE_ADD_GOODS_TO_FILTER, view_, &BagFilterView::addData);
    }
    view_->setIsPop(true);
    view_->setData();
}

} // namespace korivan
