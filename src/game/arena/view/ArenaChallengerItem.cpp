/*
 * Draws one challenger card and turns a tap on it into a request to the arena. setData() stores
 * the opponent and builds the picture and text lines; until then a tap does nothing. onTap()
 * announces the pick, then sends the challenge or, if a cool-down or a lack of attempts stands in
 * its way, leaves the opponent in ArenaManager and asks for the purchase. The halo follows
 * setSelected(), which a tap does not call here.
 */
#include "game/arena/view/ArenaChallengerItem.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "core/Tools.hpp"
#include "game/arena/events.hpp"
#include "game/hud/avatarPicture.hpp"
#include "game/role/RoleManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kHeadLeft = 20;
constexpr double kHeadTop = 30;
// The label spans the card's full width of 96, so centred text sits in the middle of the card.
LabelSpec line(double y, std::string name, std::uint32_t color = 0xFFFFFF) {
    return {.y = y,
            .width = ArenaChallengerItem::kWidth,
            .size = 12,
            .color = color,
            .align = TextAlign::Center,
            .name = std::move(name)};
}

} // namespace

ArenaChallengerItem::ArenaChallengerItem() {
    setName("challengerCard");
    placeSymbol(*this, "arena_playerItemBG", 0, 0);
    frame_ = placeSymbol(*this, "arena_cardHalo", 0, 0);
    frame_->setVisible(false);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &ArenaChallengerItem::onTap);
}

void ArenaChallengerItem::setData(const ChallengerIArenaInfoVO& data) {
    data_ = data;
    while (numChildren() > 2) {
        const Ref<DisplayObject> old = getChildAt(2);
        removeChild(old);
        old->dispose();
    }
    addLabel(*this, StringTool::changeTxt("第{0}名", data.ranking), line(6, "rank", 0xFFE066));
    place<PicLoadingContent>(*this, kHeadLeft, kHeadTop, avatarPictureUrl(data.career, data.sex));
    addLabel(*this, data.name, line(92, "name", 0xFFF3C8));
    addLabel(*this, StringTool::changeTxt("{0}级 {1}", data.level, Tools::careerConversion(data.career)),
             line(112, "level"));
    addLabel(*this, RoleManager::realmName(data.tribe), line(130, "realm", 0xA8E0FF));
    addLabel(*this, "战力 " + number::toText(data.fighting), line(148, "fighting", 0xFFFF00));
    // Raises the halo over the picture and labels just added, which would otherwise cover it.
    frame_->parent()->setChildIndex(frame_, numChildren() - 1);
}

void ArenaChallengerItem::setSelected(bool selected) {
    selected_ = selected;
    frame_->setVisible(selected);
}

void ArenaChallengerItem::onTap() {
    if (!data_) {
        return;
    }
    // Sent before the checks, so the card counts as picked even when the challenge has to wait.
    bus().dispatchEvent(ArenaEvent::CHOSED_CHALLENFER_ITEM, Ref<ArenaChallengerItem>(this));
    ArenaManager& arena = ArenaManager::getInstance();
    // The cool-down is checked first: with 30 seconds left and no attempts remaining, only its
    // price is asked for. choseChallenger is set before the event, so it already holds the
    // opponent when listeners run.
    if (arena.myGameInfo.CDTime > 0) {
        arena.choseChallenger =
            WaitingChallenge{.stage = WaitingChallenge::kCoolDown, .challengerData = *data_};
        bus().dispatchEvent(ArenaEvent::CHANGE_CDTIME);
    } else if (arena.myGameInfo.remainderTime <= 0) {
        arena.choseChallenger =
            WaitingChallenge{.stage = WaitingChallenge::kChallenge, .challengerData = *data_};
        bus().dispatchEvent(ArenaEvent::CHANGE_REMAINDER_NUM);
    } else {
        bus().dispatchEvent(ArenaEvent::CHOSED_CHALLENGER, *data_);
    }
}

void ArenaChallengerItem::dispose() {
    removeEventListener(MouseEvent::CLICK, this, &ArenaChallengerItem::onTap);
    removeChildren();
    data_.reset();
}

} // namespace korivan
