/*
 * Lists the charm titles in a grid of two columns and shows the player's own charm below. A click
 * on an item sends its card id out as an event; the purchase itself is handled elsewhere. The
 * charm label is filled from point updates on the bus, so it shows dashes until the first charm
 * value arrives.
 */
#include "game/dating/view/LoveShopView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/dating/events.hpp"
#include "game/shops/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 500;
constexpr double kHeight = 290;
constexpr double kItemWidth = 230;
constexpr double kItemHeight = 104;
/// The kind of point value that charm is.
constexpr int kCharmPoints = 5;

struct Title {
    int cardId;
    const char* name;
    int charm;
    int stars;
};

// Prices and stars here are for display; a purchase passes on the card id alone.
constexpr Title kTitles[] = {{28035, "魅力王子（帅哥）", 520, 5},
                             {28036, "魅力公主（美女）", 520, 5},
                             {28037, "极品邪少（帅哥）", 1000, 7},
                             {28038, "极品尤物（美女）", 1000, 7}};

} // namespace

LoveShopItem::LoveShopItem(int cardId, std::string title, int charm, int stars) : cardId_(cardId) {
    setName(fmt::format("title{}", cardId));
    placeSymbol(*this, "commonBg1", 0, 0, kItemWidth, kItemHeight);
    placeSymbol(*this, "love_charm_title_icon", 10, 14);
    addLabel(*this, title, {.x = 70, .y = 10, .size = 16, .color = 0xFFD700, .name = "name"});
    addLabel(*this, fmt::format("所需魅力值：{}", charm), {.x = 70, .y = 36, .size = 14, .name = "charm"});
    for (int i = 0; i < stars; ++i) {
        placeSymbol(*this, "love_charm_star", 70.0 + i * 16, 60);
    }
    addButton(*this, "兑换", {.x = 140, .y = 72, .width = 80, .height = 30, .name = "buy"},
              {this, [this] { bus().dispatchEvent(EventName::LOVE_SHOP_BUY_TITLE, cardId_); }});
}

LoveShopView::LoveShopView() {
    setName("loveShopView");
    setSize(kWidth, kHeight);
    setImageTitle("love_charm_shop_title");
    for (std::size_t i = 0; i < std::size(kTitles); ++i) {
        const Title& title = kTitles[i];
        // The index runs along the rows: item 3 is in column 1, row 1, at x 14 + 242 = 256 and y
        // 40 + 112 = 152. Its right edge at 486 still fits the width of 500.
        place<LoveShopItem>(*this, 14.0 + static_cast<double>(i % 2) * (kItemWidth + 12),
                            40.0 + static_cast<double>(i / 2) * (kItemHeight + 8), title.cardId,
                            std::string(title.name), title.charm, title.stars);
    }
    // Placed below two rows of items, at y 264; a fifth title would start a third row at that same
    // height and cover it.
    charm_ = addLabel(
        *this, "我的魅力值：--",
        {.x = 14, .y = 40 + 2 * (kItemHeight + 8), .size = 14, .color = 0xFFD700, .name = "ownCharm"});
    bus().addWeakEventListener(EventName::POINTS_UPDATED, this, &LoveShopView::onPoints);
}

std::string LoveShopView::charmText() const {
    return charm_->text();
}

void LoveShopView::onPoints(const PointsUpdate& points) {
    // The event carries other kinds of points too, which must not overwrite the charm.
    if (points.type == kCharmPoints) {
        charm_->setText(fmt::format("我的魅力值：{}", points.value));
    }
}

} // namespace korivan
