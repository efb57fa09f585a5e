/*
 * Draws a quiz tool as a button with a three-line caption and a centred row of icons, one for each
 * use. The counts and the row change together in update, which the constructor calls for the first
 * drawing and spendOne for a use.
 */
#include "game/quiz/view/AnswerButton.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kWidth = 155;
constexpr double kHeight = 100;
constexpr double kIconGap = 5;
constexpr double kIconsY = 8;

struct Caption {
    const char* name;
    const char* color;
    const char* second;
    const char* third;
};
constexpr Caption kCaptions[] = {{"双倍卡", "#FFFF00", "先点此道具再答题", "答对时获得两倍分数"},
                                 {"八卦阵", "#00CC33", "点榜中任一玩家再", "点道具答案与他相同"},
                                 {"大众石", "#0099CC", "点此道具自动选择", "玩家选择最多的答案"}};

} // namespace

AnswerButton::AnswerButton(int type) : type(type) {
    setStyle("upSkin", std::string("answer_normal"));
    setStyle("overSkin", std::string("answer_over"));
    setStyle("downSkin", std::string("answer_down"));
    setStyle("disabledSkin", std::string("answer_disabled"));
    setLabel("");
    setSize(kWidth, kHeight);
    setButtonMode(true);
    icons_ = place<Sprite>(*this, 0, kIconsY);
    icons_->setMouseEnabled(false);
    icons_->setMouseChildren(false);
    // Types count from 1 and the table from 0, so type 2 takes index 1; the clamp keeps any other
    // number inside the table.
    const Caption& caption = kCaptions[std::clamp(type, 1, 3) - 1];
    auto text = addLabel(
        *this, "",
        {.y = 40, .width = kWidth, .size = 13, .align = TextAlign::Center, .wrap = true, .leading = 2});
    text->setHtmlText(std::string("<font color='") + caption.color + "'>" + caption.name + "</font>\n" +
                      caption.second + "\n" + caption.third);
    text->setMouseEnabled(false);
    update(type, able, disable);
}

void AnswerButton::update(int newType, int newAble, int newDisable) {
    type = newType;
    able = std::clamp(newAble, 0, kUses);
    disable = std::clamp(newDisable, 0, kUses);
    icons_->removeChildren();
    double x = 0;
    const auto addIcon = [&](const std::string& symbol) {
        const auto icon = placeSymbol(*icons_, symbol, x, 0);
        x += icon->width() + kIconGap;
    };
    // Spent uses stand on the left: with 2 left and 1 spent the row is one dark icon, then two
    // normal ones.
    for (int i = 0; i < disable; ++i) {
        addIcon("answer_icon_black_" + std::to_string(type));
    }
    for (int i = 0; i < able; ++i) {
        addIcon("answer_icon_normal_" + std::to_string(type));
    }
    // Each icon leaves a gap behind it, so the last gap is taken off before centring. Three icons
    // 20 wide leave x at 75, the row is 70 wide and starts at floor(42.5) = 42. Without icons x is
    // 0, and the max keeps the width from becoming -5.
    icons_->setX(std::floor((kWidth - std::max(0.0, x - kIconGap)) / 2));
}

} // namespace korivan
