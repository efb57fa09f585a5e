/*
 * Ties the HUD panel and the buff bar to the event bus, the server and the rest of the client.
 * `init` makes the panel first and then binds bus events and two socket commands, so those
 * handlers use `myButtomView` without a check. Static calls to the panel may come earlier and go
 * through `ButtomView::existing()`, which gives null while there is no panel. A change of PK mode
 * is a round trip: `changePKmode` sends 13012, and `onPkMode` stores and announces what the reply
 * says. Calls for the buff bar go straight to the `BuffContainer` instance.
 */
#include "game/hud/ButtomController.hpp"

#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/hud/events.hpp"
#include "game/hud/records.hpp"
#include "game/hud/view/BuffContainer.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/pets/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/events.hpp"
#include "game/session/events.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/teams/events.hpp"
#include "net/CustomSocket.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"

namespace korivan {
namespace {

// The state in `ROLE_TEAM_LEAD_CHANGE` that turns the team icon on; any other value turns it off.
constexpr int kTeamLeader = 0;

// Looked up by the mode in the reply, not by the one that was asked for.
constexpr CodeText kModeTexts[] = {
    {PkMode::kPeace, "成功切换到和平模式！"}, {PkMode::kRealm, "成功切换到阵营模式！"},
    {PkMode::kGuild, "成功切换到帮派模式！"}, {PkMode::kTeam, "成功切换到组队模式！"},
    {PkMode::kAll, "成功切换到全体模式！"},   {PkMode::kAlliance, "成功切换到联盟模式！"},
};

// Looked up by `a_succed`. The answer `kMustWait` has no row, since `onPkMode` builds its text
// with the waiting time in it.
constexpr CodeText kRefusals[] = {
    {0, "切换战斗模式失败！"},
    {2, "没帮派，不能改为帮派模式！"},
    {3, "没组队，不能改为组队模式！"},
    {5, "运镖(跑商)状态不能切换为和平模式"},
    {9, "您持有冥王之灵，不能切换到和平模式"},
    {10, "没帮派，不能改为联盟模式"},
};

} // namespace

// The panel has to exist before the listeners are added, because they use `myButtomView` directly.
// If the UI layer is not there yet, `putOnLayer` does nothing here and `onGameStart` tries again.
void ButtomController::init() {
    myButtomView = &ButtomView::getInstance();
    putOnLayer();

    dispatcher.addEventListener(EventName::GAME_START, this, &ButtomController::onGameStart);
    dispatcher.addEventListener(EventName::CHANGE_PK_MODE, this, &ButtomController::changePKmode);
    dispatcher.addEventListener(EventName::SHOW_PLAYER_PANEL, this,
                                [this](int id) { myButtomView->showPhase(PhaseView::kPlayer, id); });
    dispatcher.addEventListener(EventName::SHOW_MONSTER_PANEL, this,
                                [this](int id) { myButtomView->showPhase(PhaseView::kMonster, id); });
    dispatcher.addEventListener(EventName::HIDE_ELEMENT_PANEL, this, [this] { myButtomView->hidePhase(); });
    // A dead role's panel stays in view but takes no touches until `ROLE_RELIVE`.
    dispatcher.addEventListener(EventName::ROLE_DEADED, this, [this] { myButtomView->setTouchable(false); });
    dispatcher.addEventListener(EventName::ROLE_RELIVE, this, [this] { myButtomView->setTouchable(true); });
    dispatcher.addEventListener(EventName::ROLE_TEAM_LEAD_CHANGE, this,
                                [this](int state) { myButtomView->showTeamIcon(state == kTeamLeader); });
    dispatcher.addEventListener(EventName::PET_REFRESH_LEFT_BAR, this, &ButtomController::onPetBar);

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(13012, this, &ButtomController::onPkMode);
    socket.addCmdListener(42017, this, &ButtomController::onFarmFlash);
}

// Only ever turns the flashing on; a refresh that meets none of the three conditions leaves the
// button as it is.
void ButtomController::onPetBar(const PetBarState& bar) {
    // The pet button asks for a look at a full level, at a pet that is nearly unhappy, and after a level.
    const bool isFull = bar.maxExp > 0 && static_cast<long long>(bar.exp) * 100 / bar.maxExp == 100;
    // At a tenth of the maximum or less: with `maxHappy` 100, a `happy` of 10 flashes and 11 does
    // not. Multiplying in `long long` avoids both overflow and a rounded division.
    const bool isUnhappy = static_cast<long long>(bar.happy) * 10 <= bar.maxHappy;
    // The first refresh has no earlier level to compare with, so the empty optional keeps it from
    // passing as a level-up.
    if (isFull || isUnhappy || (lastPetLevel_ && bar.level > *lastPetLevel_)) {
        myButtomView->flashPetBtn(true);
    }
    // Stored after the comparison; stored before it, no rise in level would ever be seen.
    lastPetLevel_ = bar.level;
}

// May be called repeatedly: a panel that already has a parent is left where it is, and without a
// layer nothing happens.
void ButtomController::putOnLayer() {
    const Ref<Sprite> layer = LayerManager::uiLayer();
    if (layer && !myButtomView->parent()) {
        layer->addChild(myButtomView);
    }
}

// Runs once, as it takes its own listener off first. A second run would call `zoomHandler` again,
// the same call that `leaveFullscreen` uses to get out of the full-screen mode.
void ButtomController::onGameStart() {
    dispatcher.removeEventListener(EventName::GAME_START, this, &ButtomController::onGameStart);
    putOnLayer();
    // The result is dropped; the call serves to have the instance in place from the start of the
    // game.
    OverPanelManage::getInstance();
    myButtomView->showButtons();
    if (ConfigManager::getInstance().isAutoFullScreen == 1) {
        myButtomView->zoomHandler();
    }
}

void ButtomController::leaveFullscreen() {
    // `zoomHandler` serves for entering as well as leaving, so the flag must be tested first, or a
    // panel in its normal size would go full screen.
    if (ButtomView* const hud = ButtomView::existing(); hud != nullptr && hud->_isInFullscreen) {
        hud->zoomHandler();
    }
}

// The reply comes back under the same number, 13012, and reaches `onPkMode`; the role's own
// `pkmode` is untouched until then.
void ButtomController::changePKmode(int mode) {
    CustomSocket::getInstance().sendMessage(13012, CCMD13012{.pkmode = mode});
}

void ButtomController::onGetPlayerInfo() {
    myButtomView->onGetPlayerInfo();
}

// As in the similar calls below, a call made before the panel exists is dropped, not kept for
// later.
void ButtomController::changeFightValue() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->changeFightValue();
    }
}

void ButtomController::addShowText(std::string_view html) {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->addShowText(html);
    }
}

void ButtomController::putShowTextAside(bool aside) {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->putShowTextAside(aside);
    }
}

void ButtomController::foldBarFor(bool show) {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->foldBarFor(show);
    }
}

void ButtomController::removeShowTF() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->removeShowTF();
    }
}

void ButtomController::addChildPkTuLong_Btn() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->addChildPkTuLong_Btn();
    }
}

void ButtomController::hideAntiAddictionButton() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->part("__fangBt")->setVisible(false);
    }
}

void ButtomController::endFriendFlash() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->friendFlashEffect.endGlow();
    }
}

void ButtomController::petViewOpenGuide() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->petViewOpenGuide();
    }
}

void ButtomController::mallViewOpenGuide() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->mallViewOpenGuide();
    }
}

void ButtomController::clickDailytaskBtnGuide() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->clickDailytaskBtnGuide();
    }
}

void ButtomController::showbonus() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->showbonus();
    }
}

void ButtomController::addGJarrow() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->addGJarrow();
    }
}

void ButtomController::showIDPlayer(int playerId) {
    PhaseView::getInstance().showIDPlayer(playerId);
}

// Scales both coordinates, unlike `moveBuffBar`, which takes them as they are. Once the bar has a
// parent, another call only moves it and leaves its depth alone.
void ButtomController::placeBuffBar(Point at) {
    BuffContainer& bar = BuffContainer::getInstance();
    bar.move(hudScale::uniform(at.x), hudScale::uniform(at.y));
    if (const Ref<Sprite> layer = LayerManager::uiLayer(); layer && !bar.parent()) {
        // Index 0 puts the bar behind all that the layer holds already.
        layer->addChildAt(&bar, 0);
    }
}

void ButtomController::moveBuffBar(Point at) {
    BuffContainer::getInstance().move(at);
}

void ButtomController::setBuffBarVisible(bool visible) {
    BuffContainer::getInstance().setVisible(visible);
}

// Gives none in two cases, when there is no panel and when the button is hidden, so a caller
// cannot tell them apart.
std::optional<Rect> ButtomController::hangButtonBounds(const DisplayObject& space) {
    ButtomView* const hud = ButtomView::existing();
    if (hud == nullptr) {
        return std::nullopt;
    }
    const Ref<DisplayObjectContainer> hang = hud->part("UI_pkAutoBtn");
    if (!hang->visible()) {
        return std::nullopt;
    }
    return hang->getBounds(space);
}

void ButtomController::hideSomeComponent() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->hideSomeComponent();
    }
}

void ButtomController::recoverSomeComponent() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->recoverSomeComponent();
    }
}

void ButtomController::removeArenarrow() {
    if (ButtomView* const hud = ButtomView::existing()) {
        hud->removeArenarrow();
    }
}

void ButtomController::builderSkills(const std::vector<BuffNode>& list) {
    BuffContainer::getInstance().builderSkills(list);
}

void ButtomController::builderGoods(const std::vector<BuffNode>& list) {
    BuffContainer::getInstance().builderGoods(list);
}

void ButtomController::removeGoodsBuff(int id) {
    BuffContainer::getInstance().removeItemByID(id, BuffItem::GOOD);
}

void ButtomController::hideAllGoodsBuffs() {
    BuffContainer::getInstance().hideAllbuff();
}

ActiveDisguise ButtomController::bodyDisguise() {
    return BuffContainer::getInstance().getHaveChangeBodyGoodBuff();
}

ActiveDisguise ButtomController::festivalMountDisguise() {
    return BuffContainer::getInstance().getHaveChangePetHorse(BuffContainer::kFestivalMount);
}

ActiveDisguise ButtomController::festivalGoddessDisguise() {
    return BuffContainer::getInstance().getHaveChangePetHorse(BuffContainer::kFestivalGoddess);
}

// The meaning of `b_pkmode` depends on `a_succed`: with `kMustWait` it is the time still to wait,
// otherwise a PK mode. The waiting case therefore returns before the role's mode is written; a
// wait of 90 would else be stored as mode 90.
void ButtomController::onPkMode(const SCMD13012& reply) {
    const int value = reply.b_pkmode;
    if (reply.a_succed == SCMD13012::kMustWait) {
        // The factor turns the wait into the unit that `getBiaoCNString` is given here, so 90 goes
        // in as 90000. Multiplying by a `double` cannot overflow an `int`.
        raiseSystemMessage(StringTool::changeTxt("您还需要等待{0}才能切换为和平模式！",
                                                 DateUtil::getBiaoCNString(value * 1000.0)));
        return;
    }
    // A refusal, too, tells the mode that the server holds.
    ownRole().pkmode = value;
    if (reply.a_succed != SCMD13012::kChanged) {
        raiseSystemMessage(textOfCode(kRefusals, reply.a_succed));
        return;
    }
    raiseSystemMessage(textOfCode(kModeTexts, value));
    // Comes after `pkmode` has been stored, so that auto-fight can find the new mode on the role.
    AutoMFController::getInstance().updateBattleMode();
}

// The field `a_error` works as a switch here: 1 starts the flashing and every other value stops
// it.
void ButtomController::onFarmFlash(const SCMD42017& push) {
    myButtomView->flashFarmBtn(push.a_error == 1);
}

} // namespace korivan
