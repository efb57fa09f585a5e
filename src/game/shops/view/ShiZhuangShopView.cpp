/*
 * Fills a paged grid with an NPC's fashions and shows a chosen one on a figure that can be turned.
 * The buttons of a cell only raise bus events with the fashion's id. The controller's isFilterable
 * flag is shared state: the filter button flips it and loads the shop again, while updateItems and
 * the pager's places() read it. In the preview, show() starts loading the art, and onFigureArrived
 * opens the window once the art is there.
 */
#include "game/shops/view/ShiZhuangShopView.hpp"

#include "base/number.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/art/format.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/ShiZhuangShopController.hpp"
#include "game/shops/events.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan {
namespace {

// The still frame for each angle from 1 to 8, read at angle - 1. Angles 6, 7 and 8 repeat the
// frames of 4, 3 and 2, which showAngle mirrors.
constexpr std::array<int, 8> kStillFrames{1, 3, 5, 7, 9, 7, 5, 3};

bool isFiltering() {
    return ShiZhuangShopController::getInstance().isFilterable;
}

const PlayerBaseVo& role() {
    return ownRole();
}

} // namespace

ShiZhuangShopItem::ShiZhuangShopItem(int id, std::string name, int price, int sheets)
    : ShopItem(id, std::move(name), sheets, "SilkIcon") {
    // The base constructor was given the sheet count as its price, for the line beside the silk
    // icon, and stored it as the money too. This puts the real price in its place.
    setMoney(price);
    addButton(*controls_, "购买", {.x = 120, .y = 14, .width = 52, .height = 24, .style = 12, .name = "buy"},
              {this, [id](const MouseEvent&) {
                   bus().dispatchEvent(EventName::SHIZHUANG_BUY, {.id = id, .num = 0});
               }});
    addButton(*controls_, "预览",
              {.x = 120, .y = -10, .width = 52, .height = 22, .style = 12, .name = "preview"},
              {this, [id](const MouseEvent&) { bus().dispatchEvent(EventName::SHIZHUANG_PREVIEW, id); }});
}

Ref<IItemIcon> ShiZhuangPagingComponent::makeCell(const GoodsBasic& basic) const {
    return make<ShiZhuangShopItem>(basic.goods_id, basic.goods_name, basic.price,
                                   shopPriceTag(basic.other_data, "tcs"));
}

// While filtering, a cell must match the role's career and sex. updateItems drops only other
// careers before paging, so a page of eight goods with three for the other sex shows five cells.
bool ShiZhuangPagingComponent::places(const GoodsBasic& basic) const {
    return !isFiltering() || (basic.career == role().career && basic.sex == role().sex());
}

ShiZhuangShopView::ShiZhuangShopView() {
    setName("fashionShopWindow");
    setSize(420, 400);
    setImageTitle("ShiZhuangShopViewTitle");
    placeSymbol(*this, "commonBg1", 10, 34, 400, 300);
    grid_ = place<ShiZhuangShopItems>(*this, 24, 50);
    pager_ = place<ShiZhuangPagingComponent>(*this, 0, 344, grid_);
    pager_->centerOn(130);
    filter_ =
        addButton(*this, "显示全部时装", {.x = 270, .y = 342, .width = 130, .height = 32, .name = "filter"},
                  {this, [this](const MouseEvent&) { toggleFilter(); }});
    setCenter();
}

void ShiZhuangShopView::updateItems(const std::vector<Ref<GoodsBasic>>& fashions) {
    std::vector<Ref<GoodsBasic>> kept = fashions;
    if (isFiltering()) {
        // Other careers go before the pager gets the list, so its page count covers only what is
        // kept.
        std::erase_if(kept, [](const Ref<GoodsBasic>& basic) { return basic->career != role().career; });
    }
    pager_->setGoods(kept);
}

void ShiZhuangShopView::toggleFilter() {
    ShiZhuangShopController& shop = ShiZhuangShopController::getInstance();
    // The flag flips before the load, because the goods that come back are filtered by its new
    // value. The label then names what the next tap will do, not the present state.
    shop.isFilterable = !shop.isFilterable;
    shop.loadShopItems(shop.npcId(), 1);
    filter_->setLabel(shop.isFilterable ? "显示全部时装" : "过滤本职业");
}

ShiZhuangPreview::ShiZhuangPreview() {
    setName("fashionPreview");
    setSize(240, 300);
    setImageTitle("ShiZhuangShopPreviewTItle");
    placeSymbol(*this, "commonBg1", 10, 34, 220, 250);
    rig_ = place<Sprite>(*this, 120, 230);
    const auto left = placeSymbol(*this, "ScalIcon", 44, 238);
    left->setScaleX(-1);
    left->setName("turnLeft");
    onTap(left, {this, [this] { turn(-1); }});
    const auto right = placeSymbol(*this, "ScalIcon", 176, 238);
    right->setName("turnRight");
    onTap(right, {this, [this] { turn(1); }});
}

void ShiZhuangPreview::show(int id) {
    angle_ = 1;
    // The figure of an earlier call is stopped, taken off and disposed before the new one is
    // added, so the rig holds one figure at a time.
    if (figure_) {
        figure_->stopWaiting();
        rig_->removeChild(figure_);
        figure_->dispose();
    }
    figure_ = rig_->add<ArtClip>();
    figure_->setName("figure");
    rig_->setScaleX(1);
    // Odd ids are looked up under folder 1 and even ones under folder 2: id 7 gives player/1/7.
    const std::string path =
        artPackageUrl(ConfigManager::getInstance().root +
                      fmt::format("assets/mapAssets/player/{}/{}", id % 2 == 1 ? 1 : 2, id));
    figure_->showArt(path, ArtLife::Collectable, {this, &ShiZhuangPreview::onFigureArrived});
}

void ShiZhuangPreview::onFigureArrived() {
    showAngle();
    setIsPop(true);
    const Ref<DisplayObject> shop = beside_.lock();
    // Only the first showing places the window; later ones leave its position alone. The shop is
    // held weakly and may be gone by now, in which case no placing is done.
    if (!shownBefore_ && shop) {
        const double besideX = shop->x() + shop->width();
        // With a shop ending at 720, a stage 900 wide and a preview 240 wide, x becomes 660 and
        // the preview covers the shop's last 60 pixels.
        setX(std::min(besideX, StageProxy::width() - width()));
        setY(shop->y());
        // Pushed in over the shop by the screen's edge, it stays below the shop's close button.
        const auto pop = shop.as<PopContainer>();
        if (besideX > x() && pop && pop->closeBtn && pop->closeBtn->parent() && parent()) {
            // The button's bounds are taken in the parent's coordinates, the ones that x() and y()
            // of this window use.
            const Rect close = pop->closeBtn->getBounds(*parent());
            if (close.x + close.width > x()) {
                setY(std::max(y(), close.y + close.height));
            }
        }
    }
    shownBefore_ = true;
}

void ShiZhuangPreview::turn(int by) {
    // Adding 8 keeps the remainder from going negative: from angle 1, a step of -1 gives 7 % 8 + 1
    // = 8, and from angle 8 a step of 1 gives 16 % 8 + 1 = 1.
    angle_ = (angle_ - 1 + by + 8) % 8 + 1;
    showAngle();
}

void ShiZhuangPreview::showAngle() {
    rig_->setScaleX(angle_ >= 6 ? -1 : 1);
    if (figure_) {
        figure_->gotoAndStop(kStillFrames[angle_ - 1]);
    }
}

} // namespace korivan
