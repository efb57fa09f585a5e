/*
 * Builds the card of one arena opponent and turns taps on it into a challenge or a look at the
 * owner or the mount. The constructor lays out the parts with blank texts, and the setters fill
 * them in afterwards. `beastID` is read only at the moment of a tap, so it has to be set along
 * with the texts. Challenges go through BeastFightingModel, the two lookups through
 * GameDispatcher.
 */
#include "game/mounts/view/BeastChallengerView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/items/events.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/role/events.hpp"
#include "net/send.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kPictureScale = 0.8;
constexpr double kTipOffset = 2;

std::string horsePicture(int typeId) {
    return fmt::format("assets/icon/horse/{}.png", typeId);
}

} // namespace

BeastChallengerView::BeastChallengerView() {
    setName("beastChallenger");
    placeSymbol(*this, "horseListBg", 0, 0, kWidth, kHeight);
    placeSymbol(*this, "beastChallengerOwnerBg", 5, 4, 165, 22);
    owner_ = addHtmlLabel(*this, "", {.x = 5, .y = 5, .width = 165, .size = 12, .align = TextAlign::Center},
                          {this, &BeastChallengerView::onOwnerLink});
    owner_->setName("challengerOwner");
    placeSymbol(*this, "_horseNomarPictureBg", 5, 28, 165, 100);
    // Shows type 16000 until setTypeId loads the opponent's own picture.
    picture_ = place<PicLoadingContent>(*this, 45, 30, horsePicture(16000));
    picture_->setScale(kPictureScale);
    picture_->setName("challengerPicture");
    picture_->setButtonMode(true);
    onTap(picture_, {this, &BeastChallengerView::challenge});
    digits_ = place<CustomNumber>(*this, 9, 31, 0, 1, 4);
    placeSymbol(*this, "commonTxtBg1", 5, 106, 165, 22);
    name_ = addHtmlLabel(*this, "", {.x = 5, .y = 107, .width = 165, .size = 12, .align = TextAlign::Center},
                         {this, &BeastChallengerView::onNameLink});
    name_->setName("challengerName");
    placeSymbol(*this, "beastChallengerOrderBg", 35, 128, 105, 22);
    order_ =
        addHtmlLabel(*this, "", {.x = 5, .y = 129, .width = 165, .size = 13, .align = TextAlign::Center});
    order_->setName("challengerOrder");
}

// Takes finished markup and escapes nothing. A link inside it must start with the player's id,
// since onOwnerLink reads the id from there.
void BeastChallengerView::setOwner(std::string_view html) {
    owner_->setHtmlText(html);
}

void BeastChallengerView::setBeastName(std::string_view html) {
    name_->setHtmlText(html);
}

void BeastChallengerView::setOrder(std::string_view html) {
    order_->setHtmlText(html);
}

// Changes the picture only; `beastID`, which decides who is challenged, is separate.
void BeastChallengerView::setTypeId(int typeId) {
    picture_->reload(horsePicture(typeId));
}

void BeastChallengerView::setOrderNumber(int order) {
    digits_->resetNumber(order);
}

// Does nothing until the arena's data is cached. With no challenges left it offers to buy one and
// stops there: buying does not start the fight, so the player has to tap again.
void BeastChallengerView::challenge() {
    BeastFightingModel& model = BeastFightingModel::getInstance();
    const auto& data = model.cache16042();
    if (!data) {
        return;
    }
    if (data->i_limitChallenges < 1) {
        const int bought = data->j_hasGoldAddChallenges + 1;
        // The callback captures nothing, so it does not depend on `data` or `model` when the
        // player answers later. Message 16046 goes out without a record.
        Alert::show(StringTool::changeTxt("您的可挑战次数为0，确定花费{1}元宝增加1次挑战次数吗？", bought,
                                          model.nextChallengePrice()),
                    "", 2, {this, [] { send(16046); }}, {}, "确定增加", "取消");
        return;
    }
    // Passes the opponent's id only, while CCMD16044 also names the player's own mount, which
    // therefore has to come from elsewhere.
    model.dispatchEvent(BeastFightingModel::CHALLENGE_OTHER_BEAST, beastID);
}

// Uses the part before the first comma: a link text of 1205,7 asks for player 1205.
void BeastChallengerView::onOwnerLink(const TextEvent& link) {
    const std::vector<std::string> parts = text::split(link.text, ",");
    if (!parts.empty()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_OTHER_PLAYER, number::parseInt(parts[0]));
    }
}

void BeastChallengerView::onNameLink(const TextEvent& link) {
    const std::vector<std::string> parts = text::split(link.text, ",");
    if (parts.empty()) {
        return;
    }
    const Point pointer = Stage::getInstance().pointer();
    // `goodsID` holds a mount's id here, and `type` marks it as such. With the pointer at 300, 200
    // the point passed on is 302, 200.
    GameDispatcher::getInstance().dispatchEvent(EventName::VIEW_GOOD,
                                                {.goodsID = beastID,
                                                 .playerID = number::parseInt(parts[0]),
                                                 .type = HorseManager::HORSE_CHAT_SHOW_TYPE,
                                                 .sitPoint = {pointer.x + kTipOffset, pointer.y}});
}

// Detaches the children first, then disposes of the picture and the digits itself, and leaves the
// base class for last.
void BeastChallengerView::dispose() {
    removeChildren();
    if (picture_) {
        picture_->dispose();
    }
    if (digits_) {
        digits_->dispose();
    }
    Sprite::dispose();
}

} // namespace korivan
