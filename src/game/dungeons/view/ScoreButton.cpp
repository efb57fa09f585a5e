/*
 * Draws one grade's reward as a button with two skins, a text of amounts, an optional item and a
 * claimed mark. The owner drives it: setSkin shows whether the grade is reached, updateTxt fills
 * in the reward, addHad and allClear switch the mark. The mark's visibility is itself the claimed
 * state that hasHad reads.
 */
#include "game/dungeons/view/ScoreButton.hpp"

#include "base/number.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kItemX = 56;
constexpr double kItemY = 62;

std::string amount(int value) {
    return number::toText(static_cast<double>(value));
}

} // namespace

ScoreButton::ScoreButton(int grade) : index(grade) {
    setName("scoreButton" + std::to_string(grade));
    setButtonMode(true);
    attainedSkin_ = placeSymbol(*this, "SingleCopyScoreBtnOn", 0, 0, kWidth, kHeight);
    lackingSkin_ = placeSymbol(*this, "SingleCopyScoreBtnOff", 0, 0, kWidth, kHeight);
    title_ = addLabel(*this, SingleCopyModel::changeGrade(grade) + "奖励",
                      {.x = 0,
                       .y = 2,
                       .width = kWidth,
                       .size = 14,
                       .color = 0xFFE931,
                       .align = TextAlign::Center,
                       .bold = true});
    text_ = addLabel(*this, "", {.x = 4, .y = 19, .width = kWidth - 8, .size = 11, .wrap = true});
    hadMark_ = placeSymbol(*this, "SingleCopyScoreHad", 0, 74);
    hadMark_->setVisible(false);
    // The pieces on top let taps through, so that the button itself receives them. A piece that is
    // not a Sprite is passed over.
    for (const Ref<DisplayObject>& piece : {attainedSkin_, lackingSkin_, hadMark_}) {
        if (const auto sprite = piece.as<Sprite>()) {
            sprite->setTouchable(false);
        }
    }
    title_->setMouseEnabled(false);
    text_->setMouseEnabled(false);
    setSkin(kNotAttained);
}

ScoreButton::~ScoreButton() = default;

void ScoreButton::setSkin(int skin) {
    skin_ = skin;
    attainedSkin_->setVisible(skin == kAttained);
    // Any value other than kAttained shows the lacking skin, so one of the two is visible at any
    // time.
    lackingSkin_->setVisible(skin != kAttained);
}

void ScoreButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    setButtonMode(enabled);
}

void ScoreButton::addHad() {
    hadMark_->setVisible(true);
}

void ScoreButton::allClear() {
    hadMark_->setVisible(false);
}

void ScoreButton::updateTxt(int /*grade*/, int exp, int spirit, int xiuwei, int lockCopper, int goodsId,
                            int goodsNum) {
    text_->setHtmlText(fmt::format("经验 {}<br/>灵力 {}<br/>修为 {}<br/>绑铜 {}", amount(exp), amount(spirit),
                                   amount(xiuwei), amount(lockCopper)));
    goodsID_ = goodsId;
    // The old item is removed and disposed of first, so repeated updates don't stack items. A
    // goodsId of zero or less then leaves the place empty.
    if (item_) {
        item_->removeFromParent();
        item_->dispose();
        item_ = nullptr;
    }
    if (goodsId > 0) {
        item_ = place<AwardItem>(*this, kItemX, kItemY);
        item_->setData(goodsId, goodsNum);
        // Adding the mark again lifts it above the new item, which would otherwise cover it.
        addChild(hadMark_);
    }
}

} // namespace korivan
