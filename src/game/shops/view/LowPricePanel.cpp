/*
 * Shows the flash sale and handles its purchases. A reply is turned into goods, stored in the mall
 * model, read back into shown_ and made into cells, which the container pages three at a time. A
 * cell's buy button comes back over the bus as an index into shown_, so that list and the cells
 * must be replaced together. A purchase is sent on only after the checks in buy and a question to
 * the player. Blinking is switched on and off by bus events and dims the whole layer of cells.
 */
#include "game/shops/view/LowPricePanel.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/MallModel.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/LowPriceItem.hpp"
#include "platform/Timer.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kCellsY = 30;
// A cell is 98 high, so this leaves a gap of 2 between cells.
constexpr double kCellPitch = 100;
constexpr int kFlashMs = 400;
/// The good whose stock the sale does not tell.
constexpr int kUntoldStock = 28822;
constexpr int kFlashSaleTab = 6;

constexpr std::string_view kInfo =
    "限时抢购栏将会不定时刷新出限量物品供玩家抢购，抢购物品从<font color='#ffff00'>5折</font>到<font "
    "color='#ffff00'>免费</font>都有喔！";

} // namespace

LowPriceItemContainer::LowPriceItemContainer() {
    cells_ = add<Sprite>();
    pager_ = place<CustomPages>(*this, 0, kCellPitch * kPageSize + 2);
    pager_->centerOn(LowPriceItem::kWidth / 2);
    pager_->setVisible(false);
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &LowPriceItemContainer::showPage);
    flash_ = make<Timer>(kFlashMs);
    flash_->onTick({this, &LowPriceItemContainer::blink});
}

LowPriceItemContainer::~LowPriceItemContainer() = default;

// Takes over the cells and disposes of the former ones, so a cell already held must not be passed
// in again. The cells are not drawn here: showPage does that when the pager raises PAGES_CHANGE.
void LowPriceItemContainer::setItems(std::vector<Ref<LowPriceItem>> items) {
    clear();
    items_ = std::move(items);
    pager_->setVisible(count() > kPageSize);
    pager_->update(pageCount(count(), kPageSize), 1);
}

// Pages count from 1. Positions are relative to the page: the fourth good opens page 2 and stands
// at y 0 again. Cells of other pages stay in items_ but off the display.
void LowPriceItemContainer::showPage(int page) {
    cells_->removeChildren();
    const PageSpan span = pageSpan(page, kPageSize, count());
    for (int i = span.first; i < span.end; ++i) {
        items_[i]->move(0, (i - span.first) * kCellPitch);
        cells_->addChild(items_[i]);
    }
}

double LowPriceItemContainer::nextY() const {
    // Two cells give 200; five give 300, since a page holds no more than three.
    return std::min(count(), kPageSize) * kCellPitch;
}

void LowPriceItemContainer::clear() {
    cells_->removeChildren();
    // Cells on other pages are not children of the layer, so each one is disposed of through
    // items_; otherwise their countdowns would run on.
    for (const Ref<LowPriceItem>& item : items_) {
        item->dispose();
    }
    items_.clear();
    pager_->setVisible(false);
}

void LowPriceItemContainer::startFlash() {
    flash_->start();
}

void LowPriceItemContainer::stopFlash() {
    flash_->stop();
    // The blink may stop on a dim beat, so both the flag and the full brightness are restored.
    dimmed_ = false;
    cells_->setAlpha(1);
}

void LowPriceItemContainer::blink() {
    dimmed_ = !dimmed_;
    cells_->setAlpha(dimmed_ ? 0.55 : 1);
}

void LowPriceItemContainer::dispose() {
    flash_->stop();
    clear();
    Sprite::dispose();
}

LowPricePanel::LowPricePanel() {
    setName("flashSale");
    placeSymbol(*this, "commonBg4", 0, 0, kWidth, kHeight);
    placeSymbol(*this, "mall_LowPriceTile", 8, 4);
    container_ = place<LowPriceItemContainer>(*this, 6, kCellsY);
    info_ = place<CustomUIScrollBar>(*this, 10, kCellsY, kWidth - 30, 90, CustomUIScrollBar::BarSide::RIGHT,
                                     true, 14);
    info_->setTxtSelectable(false);
    info_->setMouseChildren(false);
    info_->setMouseEnabled(false);
    info_->setHtmlText(std::string("<font color='#FFFFFF'>") + std::string(kInfo) + "</font>");
    info_->setVisible(false);

    bus().addWeakEventListener(EventName::BUY_THE_YOUHUI_GOODS, this, &LowPricePanel::buy);
    bus().addWeakEventListener(EventName::YOUHUI_START_FLASH, this, [this] { container_->startFlash(); });
    bus().addWeakEventListener(EventName::YOUHUI_END_FLASH, this, [this] { container_->stopFlash(); });
}

LowPricePanel::~LowPricePanel() = default;

void LowPricePanel::setData(const SCMD15013& reply) {
    const auto& store = GoodsListManage::getInstance();
    std::vector<Good> sale;
    for (const SCMDShopListNew& entry : reply.c_shopGoods) {
        const Ref<GoodsBasic> basic = store.getBasicGood(entry.a_typeID);
        // An entry with a negative time or without a known template is dropped. A time of exactly
        // 0 is kept, and its cell reads as ended.
        if (entry.c_leftTime < 0 || !basic) {
            continue;
        }
        sale.push_back({.mallType = MallTypes::MALL,
                        .mallNodeType = kFlashSaleTab,
                        .id = entry.a_typeID,
                        .name = basic->goods_name,
                        .cost = static_cast<double>(basic->price),
                        .description = store.getBasicProp(entry.a_typeID),
                        .level = basic->level,
                        .color = basic->color,
                        .leftNum = entry.b_goodsLeft,
                        .leftTime = entry.c_leftTime,
                        .otherData = basic->other_data});
    }
    MallModel& model = MallModel::getInstance();
    model.setMallGoodType(std::move(sale), MallModel::kFlashSale);
    hasList_ = true;

    // The cells keep their numbers while the model's lists are sorted by later replies.
    shown_ = model.getGoodByType(MallModel::kFlashSale);
    std::vector<Ref<LowPriceItem>> cells;
    int index = 0;
    for (const Good& good : shown_) {
        // The former price is three times the good's basic price: a cost of 50 is shown as 150.
        // The one good with untold stock is passed as -1, which the cell shows as unlimited.
        cells.push_back(make<LowPriceItem>(
            index++, good.id, good.name, good.color, good.id == kUntoldStock ? -1 : good.leftNum,
            good.leftTime, static_cast<int>(good.cost * 3), good.teHuiPrice(), good.description));
    }
    container_->setItems(std::move(cells));
    // The text fits only under one or two cells. With two it starts at 30 + 200 + 6 = 236 and ends
    // at 326, inside the panel's 346; a third cell would push it to 336 and over the edge.
    info_->setVisible(container_->count() <= 2);
    info_->move(10, kCellsY + container_->nextY() + 6);
}

void LowPricePanel::clear() {
    container_->clear();
    info_->setVisible(false);
}

void LowPricePanel::buy(int index) {
    // Until the first reply has been handled there is no list to buy from, and the player is told
    // that the feature is under maintenance.
    if (!hasList_) {
        toast("该功能维护中");
        return;
    }
    if (index < 0 || index >= static_cast<int>(shown_.size())) {
        return;
    }
    const Good& good = shown_[index];
    // Gold is checked before stock, so a player short of gold gets the top-up message even when
    // the good is sold out.
    if (RoleManager::getInstance().roleInfo->glod() < good.teHuiPrice()) {
        Alert::show("您的元宝不足，请充值后再购买。", "提示信息");
        return;
    }
    if (good.leftNum < 1) {
        toast("该优惠道具已被抢购完。");
        return;
    }
    // The id is copied because `good` refers into shown_, which a new reply may replace while the
    // question is still open.
    const int id = good.id;
    Alert::show(StringTool::changeTxt("确定购买  1 个 {0}，共消费{1}元宝", good.name, good.teHuiPrice()), "",
                Alert::kQuestion,
                {this, [id] {
                     bus().dispatchEvent(EventName::BUY_GOOD,
                                         {.id = id, .num = 1, .mallType = MallTypes::MALL, .mallSubType = 6});
                 }});
}

} // namespace korivan
