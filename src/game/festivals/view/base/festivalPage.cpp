/*
 * Puts the shared parts of festival pages on a container the caller passes in: state lines, reward
 * rows, claim buttons and gift texts. It keeps no state of its own; the role, the platform and the
 * goods catalogue are read afresh on every call. A claim leaves as an event on the bus, carrying
 * the claim type. The placing helpers measure the reward row, so a row has to be filled before its
 * button is placed.
 */
#include "game/festivals/view/base/festivalPage.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <cmath>

namespace korivan {

Ref<CustomTextfield> addStateLine(DisplayObjectContainer& page, double x, double y, std::string_view text,
                                  std::uint32_t color, double width, double size, bool outlined) {
    Ref<CustomTextfield> line = place<CustomTextfield>(page, x, y, outlined);
    line->setSelectable(false);
    line->setWordWrap(true);
    line->setMultiline(true);
    line->setAutoSize(TextFieldAutoSize::LEFT);
    line->setWidth(width);
    line->setSize(size);
    line->setColor(color);
    line->setHtmlText(text);
    return line;
}

Ref<HuoDongGoodItems> addGoodRow(DisplayObjectContainer& page, double x, double y,
                                 const HuoDongGifts& gifts) {
    Ref<HuoDongGoodItems> row = place<HuoDongGoodItems>(page, x, y);
    row->setData(gifts);
    return row;
}

// The claim type is captured by value, since the tap comes long after this call has returned.
// Claim type 7 gives a button named "gift7" that dispatches GET_HUODONG_GIFT with 7.
Ref<CustomButton> addGiftButton(DisplayObjectContainer& page, double x, double y, int claimType,
                                std::string caption, int style) {
    return addButton(
        page, std::move(caption),
        {.x = x,
         .y = y,
         .width = 83,
         .height = 36,
         .style = style,
         .name = "gift" + std::to_string(claimType)},
        {&page, [claimType] { bus().dispatchEvent(EventName::GET_HUODONG_GIFT, int{claimType}); }});
}

// A row without height counts as 40 high, so the button still lands level with where the rewards
// will be: for an empty row at y 100 and a button 36 high, y becomes 100 + (40 - 36) / 2 = 102.
void placeBeside(CustomButton& button, const HuoDongGoodItems& row, double gap) {
    const double rowHeight = row.height() > 0 ? row.height() : 40;
    button.move(row.x() + row.width() + gap, std::round(row.y() + (rowHeight - button.height()) / 2));
}

// An empty row is treated as a 40 by 40 square. With the row at (50, 100), a button 83 wide and a
// gap of 5, the middle is 70, x is 28.5 rounded to 29 and y is 145.
void placeUnder(CustomButton& button, const HuoDongGoodItems& row, double gap) {
    const double rowHeight = row.height() > 0 ? row.height() : 40;
    const double middle = row.width() > 0 ? row.x() + row.width() / 2 : row.x() + 20;
    button.move(std::round(middle - button.width() / 2), row.y() + rowHeight + gap);
}

double bottomOf(const DisplayObject& object) {
    return object.y() + object.height();
}

// The last reward is followed by `after` too, so the text ends with the separator.
std::string giftNames(const HuoDongGifts& gifts, std::string_view after) {
    std::string text;
    for (const HuoDongGoodVO& gift : gifts) {
        if (const Ref<GoodsBasic> good = GoodsListManage::getInstance().getBasicGood(gift.id)) {
            text += good->goods_name;
            text += "*";
            text += std::to_string(gift.num);
            text += after;
        }
    }
    return text;
}

// Integer division drops the started 500: 999 gives 1, 1499 gives 2, and 0 is lifted to 1.
int spendingCount(int spent) {
    return spent / 500 > 1 ? spent / 500 : 1;
}

void showSpending(CustomTextfield& line, HuoDongGoodItems& row, CustomButton& button, int spent,
                  int secondReward) {
    constexpr int kSmallBoundIngot = 28024;
    line.setText("当前累计消费元宝：" + std::to_string(spent));
    const int count = spendingCount(spent);
    row.setData({{.id = kSmallBoundIngot, .num = count}, {.id = secondReward, .num = count}});
    // Comes after setData because it centres the button on the row's current size.
    placeUnder(button, row, 5);
}

int fashionOf(std::span<const FashionRow> table) {
    const PlayerBaseVo& role = ownRole();
    // Sex 2 and career 3 make key 23. Careers must stay below 10, or keys collide: sex 1 with
    // career 11 would equal sex 2 with career 1.
    const long long key = static_cast<long long>(role.sex()) * 10 + role.career;
    for (const FashionRow& row : table) {
        if (row.type == key) {
            return row.id;
        }
    }
    return 0;
}

// The match is exact, case included, and an empty list gives false.
bool isPlatform(std::initializer_list<std::string_view> platforms) {
    const std::string& platform = ConfigManager::getInstance().platform;
    for (const std::string_view candidate : platforms) {
        if (platform == candidate) {
            return true;
        }
    }
    return false;
}

} // namespace korivan
