/*
 * Shows how a duel ended from one SCMD49011 record, then leads the player out by button or
 * countdown. show() is the entry: it opens the window through setIsPop(true), which builds the
 * widgets if they are absent, then fills them and starts the timer. tick() and leave() both finish
 * by dispatching an exit event and hiding the window. Hiding stops the timer and drops the
 * widgets, so the next showing builds them anew. The widget fields may therefore be used only
 * between setIsPop(true) and setIsPop(false).
 */
#include "game/arena/view/ArenaBattleResultView.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/arena/events.hpp"
#include "game/arena/records.hpp"
#include "game/role/ownRole.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <string>

namespace korivan {
namespace {

constexpr double kWidth = 450;
constexpr double kHeight = 280;
constexpr Point kLeftHead{40, 40};
constexpr Point kRightHead{318, 40};
constexpr Point kCentre{186, 62};
constexpr double kNameInset = 4;
constexpr double kTextTop = 142;
constexpr double kTextLeft = 30;
constexpr double kButtonWidth = 100;
constexpr double kButtonGap = 20;
constexpr double kButtonRise = 4;
constexpr int kTick = 1000;

enum Result : std::int8_t { kChallengerWon = 1, kDefenderWon = 2, kDefenderFled = 3, kChallengerFled = 4 };

// Openings of the result text: {0} is the opponent's name, {1} the copper, {2} the culture. Each
// ends in a comma, so a rank sentence has to be appended.
constexpr const char* kBeat =
    "您在挑战中击败了<font color='#FFFF00'>{0}</font>，您获得\n绑定铜币<font color='#FFFF00'>{1}</font>，修为<font "
    "color='#FFFF00'>{2}</font>，";
constexpr const char* kBeaten =
    "您在挑战中被<font color='#FFFF00'>{0}</font>击败，您获得\n绑定铜币<font color='#FFFF00'>{1}</font>，修为<font "
    "color='#FFFF00'>{2}</font>，";
constexpr const char* kFled =
    "<font color='#FFFF00'>{0}</font>在挑战中逃跑了，您获得\n绑定铜币<font color='#FFFF00'>{1}</font>，修为<font "
    "color='#FFFF00'>{2}</font>，";
constexpr const char* kRose = "排名升到第<font color='#FFFF00'>{3}</font>位。";
constexpr const char* kFell = "排名降到第<font color='#FF0000'>{3}</font>位。";
constexpr const char* kSame = "排名不变。";
/// The defender's win says so, whatever the rank.
constexpr const char* kDefenderSame = "排名升不变。";

/// The pattern of the own side's text, or none.
std::string resultPattern(const SCMD49011& result, int ownId) {
    const bool moved = result.f_ranking != 0;
    // The own player as challenger: result 1 with f_ranking 5 joins kBeat and kRose, which names
    // rank 5; with f_ranking 0 it joins kBeat and kSame.
    if (result.a0_playerId == ownId) {
        switch (result.c_result) {
        case kChallengerWon: return std::string(kBeat) + (moved ? kRose : kSame);
        case kDefenderWon: return std::string(kBeaten) + kSame;
        case kDefenderFled: return std::string(kFled) + (moved ? kRose : kSame);
        // A challenger who fled (4) lands here and gets no text, like an unknown code; the branch
        // below does the same for a defender who fled (3).
        default: return {};
        }
    }
    if (result.b0_playerId == ownId) {
        switch (result.c_result) {
        case kDefenderWon: return std::string(kBeat) + kDefenderSame;
        // Only here can the text report a fall: the own player was challenged and lost.
        case kChallengerWon: return std::string(kBeaten) + (moved ? kFell : kSame);
        case kChallengerFled: return std::string(kFled) + (moved ? kRose : kSame);
        default: return {};
        }
    }
    return {};
}

std::string withBreaks(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '\n' ? std::string("<br>") : std::string(1, c);
    }
    return out;
}

} // namespace

ArenaBattleResultView::ArenaBattleResultView() {
    setName("arenaResult");
    popdispose();
}

void ArenaBattleResultView::build() {
    // text_ stands for the whole set of widgets: release() clears it, and a second show() on an
    // open window reuses what is there.
    if (text_) {
        return;
    }
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("battle_battleResultTitle", 8);
    setHasCloseBtn(false);
    const auto head = [this](Point at, Ref<DisplayObject>& bg) {
        bg = placeSymbol(*this, "battle_resultPlayerImageBG", at.x, at.y);
        const Ref<MovieClip> clip = Reflection::createInstance<MovieClip>("battle_playerhead");
        clip->move(at.x + (bg->width() - clip->width()) / 2, at.y + (bg->height() - clip->height()) / 2);
        addChild(clip);
        return clip;
    };
    leftHead_ = head(kLeftHead, leftHeadBg_);
    leftHead_->setName("leftHead");
    rightHead_ = head(kRightHead, rightHeadBg_);
    rightHead_->setName("rightHead");
    placeSymbol(*this, "battle_resultCenterLogo", kCentre.x, kCentre.y);
    leftName_ = addLabel(*this, "",
                         {.x = kLeftHead.x + kNameInset,
                          .y = kLeftHead.y - 24,
                          .size = 14,
                          .color = 0xFFF3C8,
                          .name = "leftName"});
    rightName_ = addLabel(*this, "",
                          {.x = kRightHead.x + kNameInset,
                           .y = kRightHead.y - 24,
                           .size = 14,
                           .color = 0xFFF3C8,
                           .name = "rightName"});
    text_ = addHtmlLabel(*this, "", {.x = kTextLeft, .y = kTextTop, .size = 14, .name = "resultText"});
    text_->setSelectable(false);
    // Centres the pair of buttons: (450 - 200 - 20) / 2 = 115, so the second starts at 235. Their
    // y stays 0 until show() knows the text's height.
    const double left = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
    lobby_ = addButton(*this, "查看排名", {.x = left, .y = 0, .width = kButtonWidth, .name = "lobbyButton"},
                       {this, [this] { leave(true); }});
    leave_ = addButton(
        *this, "离开（10）",
        {.x = left + kButtonWidth + kButtonGap, .y = 0, .width = kButtonWidth, .name = "leaveButton"},
        {this, [this] { leave(false); }});
    // A fully transparent rectangle of the stage's size at build time. It is not a child of this
    // window; setIsPop() puts it into the window layer.
    shade_ = make<Sprite>();
    shade_->setName("arenaResultShade");
    shade_->graphics().beginFill(0x000000, 0);
    shade_->graphics().drawRect(0, 0, StageProxy::width(), StageProxy::height());
    shade_->graphics().endFill();
}

void ArenaBattleResultView::show(const SCMD49011& result) {
    setIsPop(true);
    leftName_->setText(result.a1_playerName);
    leftHead_->gotoAndStop(ArenaManager::getPlayerImageType(result.a4_playerCareer, result.a3_playerSex));
    rightName_->setText(result.b1_playerName);
    rightHead_->gotoAndStop(ArenaManager::getPlayerImageType(result.b4_playerCareer, result.b3_playerSex));

    const int ownId = ownRole().id;
    const std::string pattern = resultPattern(result, ownId);
    if (!pattern.empty()) {
        // The opponent is whichever side is not the own player. The name is escaped because the
        // label takes HTML, where an angle bracket would be read as markup. f_ranking fills {3},
        // which only the sentences for a changed rank contain.
        const std::string& other = result.a0_playerId == ownId ? result.b1_playerName : result.a1_playerName;
        text_->setHtmlText(withBreaks(StringTool::changeTxt(
            pattern, text::escapeMarkup(other), result.d_copperNum, result.e_culture, result.f_ranking)));
    }
    // The height is read only after the text is set, so the buttons sit 4 below it however many
    // lines it takes.
    const double buttonsTop = text_->y() + text_->height() + kButtonRise;
    lobby_->setY(buttonsTop);
    leave_->setY(buttonsTop);

    // An open window can be filled again without a rebuild, so the previous winner's badge has to
    // go first.
    if (badge_) {
        badge_->removeFromParent();
        badge_ = nullptr;
    }
    // The challenger is on the left, so results 1 and 3 mark that side. The badge overhangs the
    // picture's lower left corner by a third of its size: if 60 wide, it starts 20 left of the
    // picture's edge.
    if (result.c_result == kChallengerWon || result.c_result == kDefenderFled) {
        badge_ = placeSymbol(*this, "battle_resultLeftWinLogo", 0, 0);
        badge_->move(leftHeadBg_->x() - badge_->width() / 3,
                     leftHeadBg_->y() + leftHeadBg_->height() - badge_->height() * 2 / 3);
    } else if (result.c_result == kDefenderWon || result.c_result == kChallengerFled) {
        badge_ = placeSymbol(*this, "battle_resultRightWinLogo", 0, 0);
        badge_->move(rightHeadBg_->x() + rightHeadBg_->width() - badge_->width() * 2 / 3,
                     rightHeadBg_->y() + rightHeadBg_->height() - badge_->height() * 2 / 3);
    }
    if (badge_) {
        badge_->setName("winnerBadge");
    }

    seconds_ = kSeconds;
    labelLeave();
    TimerManager& timers = TimerManager::getInstance();
    // Removed before it is added, so a repeated show() restarts one countdown instead of running
    // two.
    timers.remove({this, &ArenaBattleResultView::tick});
    timers.add(kTick, {this, &ArenaBattleResultView::tick});
}

void ArenaBattleResultView::labelLeave() {
    leave_->setLabel(StringTool::changeTxt("离开（{0}）", seconds_));
}

void ArenaBattleResultView::tick() {
    // Zero stays on the button for one tick: from 10, ten ticks count down to 0 and the eleventh
    // leaves.
    if (seconds_ <= 0) {
        TimerManager::getInstance().remove({this, &ArenaBattleResultView::tick});
        dispatcher.dispatchEvent(ArenaEvent::EXIT_ARENA);
        setIsPop(false);
        return;
    }
    --seconds_;
    labelLeave();
}

void ArenaBattleResultView::leave(bool toLobby) {
    if (toLobby) {
        dispatcher.dispatchEvent(ArenaEvent::EXIT_FIGHTING_FROM_ARENA);
    } else {
        dispatcher.dispatchEvent(ArenaEvent::EXIT_ARENA);
    }
    setIsPop(false);
}

void ArenaBattleResultView::setIsPop(bool shown) {
    if (!shown) {
        if (TimerManager* const timers = TimerManager::existing()) {
            timers->remove({this, &ArenaBattleResultView::tick});
        }
        PopContainer::setIsPop(false);
        release();
        return;
    }
    build();
    PopContainer::setIsPop(true);
    setCenter();
    if (const Ref<Sprite> layer = LayerManager::windowLayer(); layer && parent() == layer) {
        // A shade not yet in the layer takes the window's index and pushes the window up by one: a
        // window at 3 moves to 4, with the shade right beneath it.
        layer->addChildAt(shade_, layer->getChildIndex(Ref<DisplayObject>(this)));
    }
}

void ArenaBattleResultView::release() {
    // The shade hangs in the layer, so removeChildren() below would not reach it. The null checks
    // let a window that was never built, or was already released, be hidden.
    if (shade_) {
        shade_->removeFromParent();
    }
    for (const Ref<CustomTextfield>& field : {leftName_, rightName_, text_}) {
        if (field) {
            field->dispose();
        }
    }
    for (const Ref<CustomButton>& button : {lobby_, leave_}) {
        if (button) {
            button->dispose();
        }
    }
    leftHead_ = rightHead_ = nullptr;
    leftHeadBg_ = rightHeadBg_ = badge_ = nullptr;
    leftName_ = rightName_ = text_ = nullptr;
    lobby_ = leave_ = nullptr;
    shade_ = nullptr;
    removeChildren();
    popdispose();
}

} // namespace korivan
