/// What the festival panels put on their pages: state lines, reward rows, claim buttons and gift texts.
#pragma once

#include "base/Ref.hpp"
#include "game/festivals/HuoDongItemVO.hpp"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class DisplayObject;
class DisplayObjectContainer;
class HuoDongGoodItems;

/// One line of a page's state, wrapped at `width`; a light colour wants the outline.
Ref<CustomTextfield> addStateLine(DisplayObjectContainer& page, double x, double y, std::string_view text,
                                  std::uint32_t color = 0x000000, double width = 590, double size = 14,
                                  bool outlined = false);
/// A row of rewards.
Ref<HuoDongGoodItems> addGoodRow(DisplayObjectContainer& page, double x, double y,
                                 const HuoDongGifts& gifts = {});
/// A button, named "gift" and its claim type, that claims or exchanges the reward of `claimType`: style 24
/// for claims, 12 for exchanges.
Ref<CustomButton> addGiftButton(DisplayObjectContainer& page, double x, double y, int claimType,
                                std::string caption = "领取", int style = 24);
/// Puts `button` right of `row`, level with its middle.
void placeBeside(CustomButton& button, const HuoDongGoodItems& row, double gap);
/// Centres `button` under `row`.
void placeUnder(CustomButton& button, const HuoDongGoodItems& row, double gap);
double bottomOf(const DisplayObject& object);

/// For each reward: its name, "*", its count and `after`. A reward that the catalogue lacks adds nothing.
std::string giftNames(const HuoDongGifts& gifts, std::string_view after = " ");

/// One of each spending reward per full 500 spent, never fewer than one.
int spendingCount(int spent);

/// The spending page: "当前累计消费元宝：" and the sum, the small bound ingot and `secondReward`, each
/// `spendingCount` times, and the button 5 under the row.
void showSpending(CustomTextfield& line, HuoDongGoodItems& row, CustomButton& button, int spent,
                  int secondReward);

/// The item of the own role in a table keyed by sex × 10 + career; 0 when the role has no row.
struct FashionRow {
    int type;
    int id;
};
int fashionOf(std::span<const FashionRow> table);

/// Whether the publishing platform is one of these.
bool isPlatform(std::initializer_list<std::string_view> platforms);
template <std::size_t N>
bool isPlatform(const std::array<std::string_view, N>& platforms) {
    for (const std::string_view platform : platforms) {
        if (isPlatform({platform})) {
            return true;
        }
    }
    return false;
}

} // namespace korivan
