/*
 * Shows the goods that can be offered as a hire reward, as a grid of icons. It works on its own
 * list of stacks, copied from the goods list, so placing or returning a reward changes only what
 * is shown here. A tap remembers the stack and raises an event; delData later takes the placed
 * count off, and addData gives it back. Whatever changes the list redraws the whole grid.
 */
#include "game/quests/view/BagFilterView.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/quests/events.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/icons/BagFilterGoodsVo.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/TabBar.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kHeight = 340;
constexpr Rect kPane{16, 58, 234, 264};
constexpr unsigned kPaneSkin = 3;
constexpr int kColumns = 5;
constexpr double kPitch = 47;

} // namespace

BagFilterView::BagFilterView() {
    setName("hireFilter");
    setSize(kWidth, kHeight);
    setTextTitle("雇佣物品过滤");
    const auto tabs = place<TabBar>(*this, 14, 20, 70, 30);
    tabs->setDataProvider({"所有"});
    tabs->setIndex(0);
    // Added after setIndex, so selecting the first tab cannot reach setData before the pane
    // exists.
    tabs->addEventListener(TabBarEvent::TAB_CHANGE, this, &BagFilterView::setData);
    placeSymbol(*this, "commonBg1", 10, 50, kWidth - 20, 280);
    pane_ = make<CustomVScrollPane>(kPane.width, kPane.height, kPaneSkin);
    pane_->move(kPane.x, kPane.y);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    addChild(pane_);
}

void BagFilterView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        // Centres this window and its neighbour as a pair. The pair's left edge is half of the
        // stage width less both scaled widths; adding the neighbour's width gives this window's x,
        // which is then moved left by the shift.
        setX((StageProxy::width() + (kNeighbourWidth - kWidth) * scaleX()) / 2 - kPairShift * scaleX());
    }
}

void BagFilterView::setData() {
    // Starts afresh from the goods list, which forgets any counts taken off for placed rewards.
    stacks_.clear();
    for (const Ref<GoodsDynamic>& item : GoodsListManage::getInstance().getHireTaskGoodsList()) {
        if (item->b_typeID > 0) {
            stacks_.push_back({.id = item->b_typeID, .count = item->d_number});
        }
    }
    draw();
}

void BagFilterView::delData(const std::vector<Ref<BagFilterGoodsVo>>& placed) {
    if (placed.empty()) {
        return;
    }
    // It comes off the stack that was tapped. Should that no longer hold enough, the others of its kind give
    // the rest.
    const BagFilterGoodsVo& reward = *placed.front();
    int owed = reward.goodsNum;
    for (std::size_t step = 0; step < stacks_.size(); ++step) {
        // Starts at the tapped stack and wraps round. With stacks of 3, 2 and 4 of one kind, the
        // second tapped and 5 owed, it takes 2 there, 3 from the third and none from the first.
        if (GoodVO& stack = stacks_[(picked_ + step) % stacks_.size()]; stack.id == reward.goodsId) {
            const int taken = std::min(owed, stack.count);
            stack.count -= taken;
            owed -= taken;
        }
    }
    std::erase_if(stacks_, [](const GoodVO& stack) { return stack.count <= 0; });
    draw();
}

void BagFilterView::addData(const Ref<BagFilterGoodsVo>& reward) {
    // The count joins the first stack of its kind, which need not be the one it came from.
    if (const auto stack = std::ranges::find(stacks_, reward->goodsId, &GoodVO::id); stack != stacks_.end()) {
        stack->count += reward->goodsNum;
    } else if (GoodsListManage::getInstance().getGoodsNumByTypeId(reward->goodsId) > 0) {
        stacks_.push_back({.id = reward->goodsId, .count = reward->goodsNum});
    }
    draw();
}

void BagFilterView::draw() {
    ScrollPaneContent& grid = *pane_->content();
    for (const Ref<DisplayObject>& icon : grid.children()) {
        icon->dispose();
    }
    grid.clear();
    double bottom = 0;
    for (std::size_t index = 0; index < stacks_.size(); ++index) {
        // Index 7 gives row 1, column 2, so the icon stands at x 94, y 47.
        const auto cell = std::div(static_cast<int>(index), kColumns);
        const auto icon = place<AwardItem>(grid, cell.rem * kPitch, cell.quot * kPitch);
        icon->setName("stack" + std::to_string(index));
        // The captured index stays valid because each change to the stacks rebuilds the icons.
        icon->addEventListener(MouseEvent::CLICK, this, [this, index](const MouseEvent& tap) {
            // The icon's tooltip would cover the count chooser.
            tap.stopImmediatePropagation();
            pick(index);
        });
        icon->setData(stacks_[index].id, stacks_[index].count);
        bottom = icon->y() + kPitch;
    }
    grid.setWidth(kPane.width);
    grid.setHeight(bottom);
    pane_->update();
    // 25 stacks fill five rows, 235 high, and fit; a 26th makes it 282, more than the pane's 264,
    // and the bar appears.
    pane_->verticalScrollBar()->setVisible(bottom > kPane.height);
}

void BagFilterView::pick(std::size_t index) {
    // Stored before the event goes out, since delData starts from it.
    picked_ = index;
    const auto stack = make<BagFilterGoodsVo>();
    stack->goodsId = stacks_.at(index).id;
    stack->goodsNum = stacks_.at(index).count;
    // A single item is added at once; a larger stack first goes to the count chooser.
    dispatcher.dispatchEvent(stack->goodsNum > 1 ? EventName::SHOW_UI_SET_NUM : EventName::HIRE_ADD_GOODS,
                             stack);
}

} // namespace korivan
