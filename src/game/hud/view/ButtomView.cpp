#include "game/hud/view/ButtomView.hpp"

#include "game/chat/ChatController.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "display/Shape.hpp"
#include "display/SimpleButton.hpp"
#include "display/Stage.hpp"
#include "display/Tween.hpp"
#include "game/actors/Player.hpp"
#include "game/daily/events.hpp"
#include "game/festivals/OnlinePresentsController.hpp"
#include "game/hud/GainLines.hpp"
#include "game/hud/avatarPicture.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/ButtonRings.hpp"
#include "game/hud/view/FunctionButtons.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/GuideMarks.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/hud/view/RolePanel.hpp"
#include "game/hud/view/ShortCutView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/mail/MailController.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/world/hudPieces.hpp"
#include "game/session/ext/VoiceController.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "platform/Loop.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace korivan {
namespace {

using hudScale::down;
using hudScale::uniform;

constexpr const char* kScaledParts[] = {"UI_people",   "UI_control",     "UI_buttom",    "UI_shortCut",
                                        "UI_smallPic", "UI_fight_value", "UI_pkAutoBtn", "UI_mailBtn"};
constexpr const char* kPartsHiddenInArena[] = {"UI_people", "UI_smallPic", "UI_pkAutoBtn", "UI_fight_value",
                                               "UI_mailBtn"};

constexpr int kFightValueKind = 1;
constexpr int kFightValueColor = 4;

// Heights above the bottom edge of the screen.
constexpr double kFoldedBarTop = 15;
constexpr double kRaisedBarFoot = 10;
constexpr double kLowShortcutsTop = 460;
constexpr double kHighShortcutsTop = 514;
constexpr double kShowTextTop = 140;
constexpr double kShowTextGap = 2;

constexpr double kBarMoveTime = 0.3;
constexpr double kRowMoveTime = 1;
/// Folded rows stand this far from the right edge, where their region ends.
constexpr double kFoldedRowsMargin = 150;
constexpr int kRowsShownFrame = 1;
constexpr int kRowsFoldedFrame = 2;

constexpr Point kPlayerPanelPlace{220, 80};
/// From this level on, fighters of a battle show their side in place of their name.
constexpr int kSideNameLevel = 40;
constexpr CodeText kSideNames[] = {{8, "烈焰"}, {9, "寒冰"}, {10, "寸芒"}};

constexpr int kVoiceLevel = 15;

Point layoutSize() {
    if (AssetManagement::isLargeScreen()) {
        return {AssetManagement::pw, AssetManagement::pH};
    }
    return Point(Stage::getInstance().stageWidth(), Stage::getInstance().stageHeight());
}

} // namespace

ButtomView::ButtomView() = default;
ButtomView::~ButtomView() = default;

void ButtomView::init() {
    setName(OverPaneName::OVER_0_BUTTOM);
    buildArt();
    Instances::provide<ILootDestinations>(this);
    rings_ = make<ButtonRings>();
    marks_ = make<GuideMarks>(*this);
    buttons_ = make<FunctionButtons>(*this, marks_);
    // Made now, so that the activity strip keeps clear of where the frame and its menu will stand from the
    // first, and no icon moves when a player is first chosen.
    phaseView();
    listen();
}

void ButtomView::buildArt() {
    mainBg = Reflection::createInstance<Sprite>("mainUI");
    fightValueTxt = mainBg->add<CustomNumber>(0, kFightValueKind, kFightValueColor);
    fightValueTxt->setTouchable(false);
    AssetManagement::scaleDisPlay(fightValueTxt);
    changeFightValue();

    auto& dropPanels = OverPanelManage::getInstance().spriteArray;
    dropPanels.insert(dropPanels.begin(), part(OverPaneName::Over_A_SHORT));
    for (const char* name : kScaledParts) {
        AssetManagement::scaleDisPlay(part(name));
    }
    // Measured now, because guide arrows will stand out of them.
    barSize_ = {part("UI_buttom")->width(), part("UI_buttom")->height()};
    rolePanelHeight_ = part("UI_people")->height();
    coverRaisedBarFoot();

    part("UI_control")->setVisible(false);
    part("UI_people")->setMouseChildren(false);
    part("barHandle")->setMouseChildren(false);
    part("barHandle").as<Sprite>()->setButtonMode(true);
    part("resize_btn")->setMouseChildren(false);
    part("resize_btn").as<MovieClip>()->gotoAndStop(kRowsShownFrame);
    mainBg->getDescendantByName("__sceneNameTxt")->asInteractive()->setMouseEnabled(false);
}

void ButtomView::coverRaisedBarFoot() {
    // The raised bar stands a little above the bottom edge, over the lower part of the place where its handle
    // was: a second tap there, or one that just misses a button, is the bar's rather than a walk. It shows
    // only while that gap is there.
    const Ref<DisplayObjectContainer> bar = part("UI_buttom");
    const Rect art = bar->localBounds();
    barFoot_ = make<Shape>();
    barFoot_->graphics().beginFill(0, 0).drawRect(art.x, art.bottom(), art.width,
                                                  kRaisedBarFoot / bar->scaleY());
    barFoot_->setVisible(false);
    bar->addChild(barFoot_);
}

void ButtomView::listen() {
    part("resize_btn")->addEventListener(MouseEvent::CLICK, this, &ButtomView::toggleActivityRows);
    SceneManager::getInstance().addEventListener(SceneManager::BUILD, this, &ButtomView::showSceneName);
    part("barHandle")->addEventListener(MouseEvent::CLICK, this, &ButtomView::toggleBottomBar);
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(EventName::GOTO_FARM, this, [this] { part("UI_smallPic")->setVisible(false); });
    bus.addEventListener(EventName::EXIT_FROM_FRAM, this, [this] { part("UI_smallPic")->setVisible(true); });
    bus.addEventListener(EventName::REQUEST_ROW_CHANGE, this, &ButtomView::placeShowText);
    addEventListener(ADDED_TO_STAGE, this, &ButtomView::onFirstShown);
}

Ref<DisplayObjectContainer> ButtomView::part(std::string_view name) const {
    auto found = mainBg->getDescendantByName(name).as<DisplayObjectContainer>();
    if (!found) {
        throw std::out_of_range(fmt::format("the HUD's art has no part named {}", name));
    }
    return found;
}

void ButtomView::onFirstShown() {
    removeEventListener(ADDED_TO_STAGE, this, &ButtomView::onFirstShown);
    layOut();
}

void ButtomView::layOut() {
    const auto [width, height] = layoutSize();
    StageProxy::setWidth(width);
    StageProxy::setHeight(height);

    part("UI_smallPic")->move(width - uniform(140), -5);
    part("UI_pkAutoBtn")->move(width - uniform(60), uniform(65));
    part("UI_mailBtn")->move(0, uniform(75));
    part("UI_control")->move(uniform(150), height - uniform(100));

    const auto fightFrame = part("UI_fight_value");
    fightFrame->move(uniform(45), rolePanelHeight_ - uniform(20));
    fightValueTxt->move(fightFrame->position() + Point(std::trunc(fightFrame->width() * 0.45), uniform(25)));

    part("UI_buttom")->move(width - barSize_.x, height - (buttomShow_ ? barSize_.y : uniform(kFoldedBarTop)));
    barFoot_->setVisible(false);
    part("UI_shortCut")->move(width - uniform(380), height - uniform(buttomShow_ ? 518 : kLowShortcutsTop));
}

void ButtomView::resizeHandler() {
    layOut();
    GameDispatcher::getInstance().dispatchEvent(EventName::SCREENSIZE_CHANGE, _isInFullscreen);
}

void ButtomView::showButtons() {
    addChildAt(mainBg, 0);
    ShortCutView& shortcuts = ShortCutView::getInstance();
    const auto shortcutClip = part(OverPaneName::Over_A_SHORT).as<Sprite>();
    shortcutClip->addChildAt(shortcuts.layer1, 1);
    shortcuts.initShort(shortcutClip);

    const auto roleArt = part("UI_people").as<Sprite>();
    rolePanel_ = make<RolePanel>(roleArt, part("__btn_1_figure").as<SimpleButton>());
    gainLines_ = make<GainLines>();
    roleArt->setButtonMode(true);
    roleArt->addEventListener(MouseEvent::CLICK, this, &ButtomView::toggleBottomBar);
    RoleController::getInstance().addBuffItem(ownRole().horseTypeId(), 1, true);
}

void ButtomView::changeFightValue() {
    fightValueTxt->resetNumber(RoleManager::getInstance().roleInfo->fightingValue);
}

void ButtomView::onGetPlayerInfo() {
    if (rolePanel_) {
        // The record brings its limit after the experience, and a limit is announced before it is stored.
        rolePanel_->showExperience();
    }
    if (ownRole().lev() == kVoiceLevel) {
        VoiceController::setRealmName(ownRole().realmName());
        VoiceController::getInstance().setData(VoiceController::plus_login,
                                               {.userID = VoiceController::ownUserID()});
    }
}

void ButtomView::showSceneName() {
    const SceneManager& scene = SceneManager::getInstance();
    const auto label = mainBg->getDescendantByName("__sceneNameTxt").as<TextField>();
    label->setText(scene.sceneName.empty() ? scene.sceneInfoVo()->name : scene.sceneName);
}

void ButtomView::toggleBottomBar() {
    buttomShow_ = !buttomShow_;
    part("barHandle")->setVisible(!buttomShow_);
    barFoot_->setVisible(buttomShow_);
    const auto slide = [](const Ref<DisplayObject>& panel, double aboveBottom, Callback<> then = {}) {
        Tween::to(panel, kBarMoveTime,
                  {.y = Stage::getInstance().stageHeight() - aboveBottom,
                   .ease = Ease::backOut,
                   .onComplete = then});
    };
    slide(part("UI_buttom"), buttomShow_ ? barSize_.y + kRaisedBarFoot : down(kFoldedBarTop));
    slide(part("UI_shortCut"), uniform(buttomShow_ ? kHighShortcutsTop : kLowShortcutsTop));
    if (const ChatController* chat = ChatController::existing(); chat != nullptr && chat->chatPanel()) {
        // The scrolling notices pass above the chat wherever it rests.
        slide(chat->chatPanel(), uniform(buttomShow_ ? ChatController::chatY1 : ChatController::chatY2),
              Callback<>::untied([] { Message::placeStrips(); }));
        // The row of requests and what stands beside it over the chat rise and come down with it.
        NotificationsManager::getInstance().riseWithChat(
            buttomShow_ ? uniform(ChatController::chatY1 - ChatController::chatY2) : 0);
    }
    marks_->followBottomBar();
}

void ButtomView::foldBarFor(bool show) {
    if (show && buttomShow_) {
        foldedForAShow_ = true;
        toggleBottomBar();
    } else if (!show && foldedForAShow_) {
        foldedForAShow_ = false;
        if (!buttomShow_) {
            toggleBottomBar();
        }
    }
}

void ButtomView::toggleActivityRows() {
    if (isTweening_) {
        return;
    }
    resizeFlag_ = !resizeFlag_;
    part("resize_btn").as<MovieClip>()->gotoAndStop(resizeFlag_ ? kRowsFoldedFrame : kRowsShownFrame);
    const auto slide = [this](auto& row) {
        if (resizeFlag_) {
            Tween::to(&row, kRowMoveTime,
                      {.x = StageProxy::width() - uniform(kFoldedRowsMargin), .ease = Ease::backIn});
        } else {
            Tween::to(&row, kRowMoveTime, {.x = row.restingX(), .ease = Ease::backOut});
        }
    };
    slide(ActivityPanelView::getInstance());
    slide(GActivityPanelView::getInstance());
    isTweening_ = true;
    Loop::getInstance().delay(kRowMoveTime * 1000, {this, [this] { isTweening_ = false; }});
}

Ref<PhaseView> ButtomView::phaseView() {
    if (!phaseView_) {
        phaseView_ = &PhaseView::getInstance();
        phaseView_->move(uniform(kPlayerPanelPlace.x), uniform(kPlayerPanelPlace.y));
    }
    return phaseView_;
}

void ButtomView::showPhase(int type, int id) {
    if (myLiveThing_) {
        myLiveThing_->removeEventListeners(this);
    }
    const SceneManager& scene = SceneManager::getInstance();
    const Ref<PlayerBaseVo> player = type == PhaseView::kPlayer ? scene.getPlayer(id) : nullptr;
    if (player) {
        // A blow at the player already shown selects them again, and the panel is filled anew.
        const PhaseView* shown = PhaseView::existing();
        if (shown == nullptr || !shown->parent() || shown->playID != id) {
            hidePhase();
        }
        myLiveThing_ = player;
        player->addEventListener(LiveThingVo::CHANGEHP, this, &ButtomView::showTargetHealth);
        fillPlayerPanel(*player);
        standPhaseOnTop();
    } else if (type == PhaseView::kMonster && scene.getMonster(id)) {
        hidePhase();
    }
}

void ButtomView::standPhaseOnTop() {
    // The player chose this target: the chat, the strip and the rest of the HUD stay under it.
    const Ref<PhaseView> panel = phaseView();
    const Ref<DisplayObjectContainer> layer = parent();
    if (!layer) {
        addChild(panel);
    } else {
        layer->addChild(panel);
    }
    placePhase();
}

void ButtomView::placePhase() {
    PhaseView* const panel = PhaseView::existing();
    if (panel == nullptr || !panel->parent()) {
        return;
    }
    DisplayObjectContainer& holder = *panel->parent();
    const Point place(uniform(kPlayerPanelPlace.x), uniform(kPlayerPanelPlace.y));
    const Point ownPlace = &holder == this ? place : holder.globalToLocal(localToGlobal(place));
    // The frame keeps its place under the strip's first line, in front of the icons of the second that
    // reach there, rather than go down among the names in the middle of the screen; it steps aside only
    // for the role's own name.
    panel->move(ownPlace);
    standPhaseOffTheOwnName(*panel);
    keepTheRoleClearOfThePanel();
    Stage::getInstance().removeEventListener(ENTER_FRAME, this, &ButtomView::followTheOwnName);
    Stage::getInstance().addEventListener(ENTER_FRAME, this, &ButtomView::followTheOwnName);
}

bool ButtomView::standPhaseOffTheOwnName(PhaseView& panel) const {
    // The role may walk up under the frame where the map's edge stops the camera: the frame goes left along
    // its line, back towards the corner it belongs to, to end short of the name, where it meets no other part
    // of the HUD. Where there is no such place it stays, and the name fades under it as under the icons.
    const Scene* world = Scene::existing();
    const Ref<Player> own = world != nullptr ? world->role() : nullptr;
    if (!own || !own->nameLayer->isOnStage() || !panel.isOnStage() || !panel.visible()) {
        return false;
    }
    const Rect name = own->nameLayer->stageBounds();
    const Rect frame = panel.stageBounds();
    if (name.isEmpty() || !frame.intersects(name)) {
        return false;
    }
    const Rect there{name.x - frame.width, frame.y, frame.width, frame.height};
    if (there.x < 0) {
        return false;
    }
    panel.setVisible(false);
    const std::vector<Rect> hud = drawnHudPieces();
    panel.setVisible(true);
    if (std::ranges::any_of(hud, [&there](const Rect& piece) { return piece.intersects(there); })) {
        return false;
    }
    const DisplayObjectContainer& holder = *panel.parent();
    const Point along = holder.globalToLocal({there.x, 0}) - holder.globalToLocal({frame.x, 0});
    panel.setX(panel.x() + along.x);
    return true;
}

void ButtomView::followTheOwnName() {
    // The role walks on while a player is chosen: when its name comes under the frame, the frame steps aside
    // along its line. A finger already on its way to the frame's old place takes nothing there.
    PhaseView* const panel = PhaseView::existing();
    if (panel == nullptr || !panel->isOnStage()) {
        Stage::getInstance().removeEventListener(ENTER_FRAME, this, &ButtomView::followTheOwnName);
        return;
    }
    // Where there was no room for the frame, there is none until the name or the frame moves.
    const Scene* world = Scene::existing();
    const Ref<Player> own = world != nullptr ? world->role() : nullptr;
    const std::pair<Rect, Rect> places{panel->stageBounds(), own ? own->nameLayer->stageBounds() : Rect()};
    if (places == phaseTriedAt_) {
        return;
    }
    const double x = panel->x();
    if (!standPhaseOffTheOwnName(*panel)) {
        if (places.first.intersects(places.second)) {
            phaseTriedAt_ = places;
        }
        return;
    }
    const double moved = panel->x();
    panel->setX(x);
    Stage::getInstance().guardPresses(*panel, PopManage::kReachMilliseconds, false);
    panel->setX(moved);
    keepTheRoleClearOfThePanel();
}

void ButtomView::fillPlayerPanel(const PlayerBaseVo& player) {
    PhaseView& panel = *phaseView();
    panel.typeID = PhaseView::kPlayer;
    panel.playID = player.id;
    panel.playName = player.name();
    panel.playLevel = player.lev();
    panel.career = player.career;
    panel.sex = player.sex();
    const bool showsSides = ownRole().lev() >= kSideNameLevel;
    panel.setName(showsSides ? textOfCode(kSideNames, player.PKgroup(), player.name()) : player.name());
    panel.setLV(player.lev());
    panel.setMP(PhaseView::barWidth(player.mp(), player.maxMp()));
    panel.setCountry(player.realm);
    panel.setRoleIcon(avatarPictureUrl(player.career, player.sex()));
    showTargetHealth();
}

void ButtomView::showTargetHealth() {
    phaseView()->setEXP(PhaseView::barWidth(myLiveThing_->hp(), myLiveThing_->maxHp()));
}

void ButtomView::hidePhase() {
    // An open menu of the panel stays: it is the player's, and acts on whom it was opened for.
    if (PhaseView* panel = PhaseView::existing()) {
        panel->removeFromParent();
        panel->playID = 0;
    }
    keepTheRoleClearOfThePanel();
}

void ButtomView::keepTheRoleClearOfThePanel() {
    if (ActivityPanelView* strip = ActivityPanelView::existing()) {
        strip->fadeIconsUnderTheFrame();
        strip->keepTheRoleClear();
    }
}

void ButtomView::setSurroundingsVisible(bool visible) {
    for (const char* name : kPartsHiddenInArena) {
        part(name)->setVisible(visible);
    }
    fightValueTxt->setVisible(visible);
    phaseView()->setVisible(visible);
    ActivityPanelView::getInstance().setCoveredBy(this, !visible);
    keepTheRoleClearOfThePanel();
    GActivityPanelView& secondRow = GActivityPanelView::getInstance();
    for (const int slot : {GActivityPanelView::kDailyTargetSlot, GActivityPanelView::kArenaSlot}) {
        if (const Ref<DisplayObject> icon = secondRow.iconAt(slot)) {
            icon->setVisible(visible);
        }
    }
    MailController::getInstance().setMarksVisible(visible);
    if (visible) {
        OnlinePresentsController::getInstance().showTheCounterVisible();
    } else {
        OnlinePresentsController::getInstance().hideTheCounterVisible();
    }
}

void ButtomView::addShowText(std::string_view html) {
    if (!showtextfield_) {
        showtextfield_ = make<CustomTextfield>();
        showtextfield_->setName("guideLine");
        showtextfield_->setAutoSize(TextFieldAutoSize::CENTER);
    }
    showtextfield_->setHtmlText(html);
    showtextfield_->setVisible(!showTextAside_);
    addChild(showtextfield_);
    placeShowText();
}

void ButtomView::putShowTextAside(bool aside) {
    showTextAside_ = aside;
    if (showtextfield_) {
        showtextfield_->setVisible(!aside);
    }
}

void ButtomView::placeShowText() {
    if (!showtextfield_ || showtextfield_->parent().get() != this) {
        return;
    }
    const Stage& screen = Stage::getInstance();
    const double x = std::trunc((screen.stageWidth() - showtextfield_->width()) / 2);
    double y = screen.stageHeight() - down(kShowTextTop);
    // The scrolling notices, the tray's row of requests and the heads of the private chats beside it stand
    // at about that height; the guide line stands just above whichever it would meet, so that it can be read
    // and a head that comes with a message does not cover what it says.
    std::vector<Rect> passing{Message::stripArea()};
    if (const NotificationsManager* tray = NotificationsManager::existing()) {
        passing.push_back(tray->requestRow());
        std::ranges::copy(tray->neighbourAreas(), std::back_inserter(passing));
    }
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : passing) {
            if (other.isEmpty()) {
                continue;
            }
            const Point top = globalToLocal(other.topLeft());
            const Point foot = globalToLocal({other.right(), other.bottom()});
            if (y < foot.y && y + showtextfield_->height() > top.y && x < foot.x &&
                x + showtextfield_->width() > top.x) {
                y = top.y - showtextfield_->height() - kShowTextGap;
                moved = true;
            }
        }
    }
    showtextfield_->move(x, std::trunc(y));
}

void ButtomView::removeShowTF() {
    removeChild(std::exchange(showtextfield_, nullptr));
}

void ButtomView::addChildPkTuLong_Btn() {
    buttons_->addSealButton();
}

void ButtomView::showbonus() {
    marks_->showBonusTip();
}

void ButtomView::hidebonus() {
    marks_->hideBonusTip();
}

void ButtomView::petViewOpenGuide() {
    marks_->leadToBarButton("__btn_horseView");
}

void ButtomView::mallViewOpenGuide() {
    marks_->leadToBarButton("__btn_9_mall");
}

void ButtomView::clickDailytaskBtnGuide() {
    if (resizeFlag_) {
        toggleActivityRows();
    }
    marks_->pointAtDailyTarget();
}

void ButtomView::addGJarrow() {
    marks_->addHangArrow();
}

void ButtomView::removeGJarrow() {
    marks_->removeHangArrow();
}

void ButtomView::addArenaArrow() {
    marks_->addArenaArrow();
}

void ButtomView::removeArenarrow() {
    marks_->removeArenaArrow();
}

void ButtomView::flashFarmBtn(bool on) {
    rings_->flashFarm(on);
}

void ButtomView::flashPetBtn(bool on) {
    rings_->flashPet(on);
}

} // namespace korivan
