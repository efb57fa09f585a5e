#include "core/GameDispatcher.hpp"
#include "core/KeyController.hpp"
#include "display/Bitmap.hpp"
#include "display/Shape.hpp"
#include "display/SimpleButton.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/bag/view/EquipUpgradeNotification.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/hud/view/ActivityPanelMask.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/leisure/records.hpp"
#include "game/leisure/view/RunTradeStatusTipView.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/marriage/records.hpp"
#include "game/quests/records.hpp"
#include "game/quests/view/TransportDartTipView.hpp"
#include "game/quiz/AnswerController.hpp"
#include "game/quiz/records.hpp"
#include "game/quiz/view/AnswerLogo.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/IconNotificationBase.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/everyActivity.hpp"
#include "harness/hudCover.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

namespace korivan::test {
namespace {

struct Drawn {
    std::string name;
    Rect box;
};

/// What an object draws, on the stage: a caption by its lines, nothing for an empty one or a hidden part.
Rect drawnBox(const DisplayObject& object) {
    if (!object.visible()) {
        return {};
    }
    if (const auto* text = dynamic_cast<const TextField*>(&object)) {
        if (text->text().empty()) {
            return {};
        }
        // Its lines, where its alignment puts them in its box.
        const Rect box = text->stageBounds();
        const double scale = box.width / text->width();
        const double inked = std::min(box.width, (text->textWidth() + 2) * scale);
        const TextAlign align = text->defaultTextFormat().align.value_or(TextAlign::Left);
        const double left = align == TextAlign::Center  ? box.x + (box.width - inked) / 2
                            : align == TextAlign::Right ? box.right() - inked
                                                        : box.x;
        return {left, box.y, inked, std::min(box.height, (text->textHeight() + 2) * scale)};
    }
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (container == nullptr || container->numChildren() == 0) {
        return object.stageBounds();
    }
    Rect box;
    for (const Ref<DisplayObject>& child : container->children()) {
        box = box.united(drawnBox(*child));
    }
    return box;
}

/// The pictures and captions that a branch draws, each on its own, within what its scrolled or masked
/// parents let show.
void collectDrawn(const DisplayObject& object, std::vector<Drawn>& into, std::optional<Rect> shown = {}) {
    if (!object.visible() || object.alpha() == 0) {
        return;
    }
    const auto clip = [&shown](const Rect& window) { shown = shown ? shown->intersection(window) : window; };
    if (object.scrollRect()) {
        clip(object.stageBounds());
    }
    if (const Ref<DisplayObject> mask = object.mask()) {
        clip(mask->stageBounds());
    }
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (container == nullptr || container->numChildren() == 0 || dynamic_cast<const SimpleButton*>(&object)) {
        if (const Rect box = shown ? drawnBox(object).intersection(*shown) : drawnBox(object);
            !box.isEmpty()) {
            into.push_back({describe(const_cast<DisplayObject&>(object)), box});
        }
        return;
    }
    for (const Ref<DisplayObject>& child : container->children()) {
        collectDrawn(*child, into, shown);
    }
}

/// A level-48 role in the city on a day when every activity that has an icon on the strip is on at once. It
/// played on the days before, so the icon of the experience that it missed on them comes too.
class FullestStrip : public BeforeStandIn, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        role.state<standin::EarlierDays>().played = true;
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        role.record.j_level = entryLevel_;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
        deviceWindow.resize(GetParam());
        enterWorld();
        advance(2000);
        announceEveryActivity(role);
        advance(3000);
        // The windows that open by themselves at entry come one after another.
        closeWhatOpensByItself(*this);
    }

    static std::vector<Ref<DisplayObject>> stripIcons() {
        std::vector<Ref<DisplayObject>> icons = ActivityPanelView::getInstance().children();
        for (const Ref<DisplayObject>& fixed : GActivityPanelView::getInstance().children()) {
            icons.push_back(fixed);
        }
        return icons;
    }

    int entryLevel_ = 48;

    /// Every other part of the HUD that is drawn: the panels, buttons, the chat, the tray and the presents.
    static std::vector<Drawn> otherHudParts() {
        std::vector<Drawn> parts;
        for (const Ref<DisplayObject>& part : LayerManager::uiLayer()->children()) {
            if (!dynamic_cast<ActivityPanelMask*>(part.get())) {
                collectDrawn(*part, parts);
            }
        }
        collectDrawn(*LayerManager::msgLayer(), parts);
        collectDrawn(*LayerManager::giftLayer(), parts);
        return parts;
    }
};

/// How large the icons stay, at the least, with every activity on and all of them on the band's two lines at
/// the top, none down the right edge, with room for an icon more, which the strip laid out afresh keeps for
/// the next to come: the screen of 1920 x 1080 stretches the stage of 800 x 480.
double leastIconSize(const WindowSize& size) {
    return size.width == 1280 ? 0.45 : 0.4;
}

/// Below the lines above the role's name, an icon stands right of the role: the middle of the screen and its
/// left are the world's.
void expectBesideTheTopRight(const Rect& icon, const Rect& role) {
    if (icon.bottom() > role.y) {
        EXPECT_GE(icon.x, role.right()) << "in the middle of the play area";
    }
}

TEST_P(FullestStrip, EveryIconShowsWholeClearOfTheHudAndTheRole) {
    const std::vector<Ref<DisplayObject>> icons = stripIcons();
    ASSERT_TRUE(screen.has("findExperimentIcon"));
    ASSERT_GE(icons.size(), 25U);
    // As large as the HUD's other parts on this screen, times what the strip had to shrink them by.
    const double hudSize = hudScale::uniform(100) / 100.0;
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    const Rect role = drawnBox(*Scene::getInstance().role());
    // With the menu bar folded, and raised over the chat and the shortcut slots.
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "the bar raised" : "the bar folded");
        screen.shot(fmt::format("hud-strip-fullest-{}{}", GetParam().width, raised ? "-raised" : ""));
        const std::vector<Drawn> hud = otherHudParts();
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const Rect box = drawnBox(*icons[i]);
            SCOPED_TRACE(fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", describe(*icons[i]), box.x,
                                     box.y, box.right(), box.bottom()));
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= stage.right() &&
                        box.bottom() <= stage.bottom())
                << "off the screen";
            EXPECT_FALSE(box.intersects(role)) << "over the role";
            expectBesideTheTopRight(box, role);
            const Point left = icons[i]->localToGlobal({0, 0});
            const Point right = icons[i]->localToGlobal({100, 0});
            EXPECT_GE((right.x - left.x) / 100 / hudSize, leastIconSize(GetParam()) - 0.001) << "too small";
            for (const Drawn& part : hud) {
                EXPECT_FALSE(box.intersects(part.box)) << "meets " << part.name;
            }
            for (std::size_t j = i + 1; j < icons.size(); ++j) {
                EXPECT_FALSE(box.intersects(drawnBox(*icons[j]))) << "meets " << describe(*icons[j]);
            }
            EXPECT_TRUE(player.canReach(icons[i]));
            for (const Covering& over : hudPartsOver(screen, icons[i])) {
                ADD_FAILURE() << describe(over);
            }
        }
        player.tap("UI_people");
        advance(600);
    }
}

TEST_P(FullestStrip, FewerIconsKeepToTheLinesAboveTheRoleAndThenToItsRight) {
    // The fixed entries and the first eight activities, about what a day brings at entry.
    ActivityPanelView& firstRow = ActivityPanelView::getInstance();
    const double allOfThem = firstRow.iconScale();
    const std::vector<Ref<DisplayObject>> activities = firstRow.children();
    for (std::size_t i = 8; i < activities.size(); ++i) {
        firstRow.onClearActivity(activities[i]);
    }
    // Laid out afresh, as for the next scene, where the strip takes the size that fits them.
    const auto panel = make<Sprite>();
    ActivityController::coverActivityRows(panel.get(), true);
    ActivityController::coverActivityRows(panel.get(), false);
    advance(1000);
    screen.shot(fmt::format("hud-strip-fewer-{}", GetParam().width));
    const std::vector<Ref<DisplayObject>> icons = stripIcons();
    ASSERT_EQ(icons.size(), 14U);
    EXPECT_GE(firstRow.iconScale(), allOfThem * 1.5) << "they keep the size that all of them had";
    const Rect role = drawnBox(*Scene::getInstance().role());
    for (const Ref<DisplayObject>& icon : icons) {
        const Rect box = drawnBox(*icon);
        SCOPED_TRACE(fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", describe(*icon), box.x, box.y,
                                 box.right(), box.bottom()));
        expectBesideTheTopRight(box, role);
    }
}

TEST_P(FullestStrip, TheChosenPlayersFrameStandsAtItsPlaceInFrontOfTheIcons) {
    const auto other = make<PlayerBaseVo>();
    other->id = 880001;
    other->x = other->y = 12;
    other->realm = other->career = 2;
    other->setName("白鹿书生");
    other->setLev(42);
    other->setMaxHp(200);
    other->setHp(200);
    SceneManager::getInstance().addPlayer(other);
    std::vector<Rect> before;
    for (const Ref<DisplayObject>& icon : stripIcons()) {
        before.push_back(drawnBox(*icon));
    }
    advance(1500);
    const Scene& world = Scene::getInstance();
    const Point camera{world.x(), world.y()};
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_PLAYER_PANEL, other->id);
    advance(1500);
    const Rect frame = drawnBox(*screen.get<PhaseView>());
    // Choosing a player leaves the world where it stood: the names under the frame fade as under the icons.
    EXPECT_EQ((Point{world.x(), world.y()}), camera) << "the world moved as the player was chosen";
    // What the frame draws fades the names under it, not the clear corner of its box beside the badge.
    std::vector<Rect> drawnByTheFrame;
    for (const Rect& area : SceneManager::getInstance().hudOverTheWorld()) {
        if (area.intersection(frame) == area) {
            drawnByTheFrame.push_back(area);
        }
    }
    const auto underTheFrame = [&](const Rect& box) {
        return std::ranges::any_of(drawnByTheFrame,
                                   [&box](const Rect& area) { return area.intersects(box); });
    };
    EXPECT_TRUE(underTheFrame({frame.center().x, frame.center().y, 1, 1}))
        << "names under the frame stay bright";
    EXPECT_FALSE(underTheFrame({frame.right() - 3, frame.bottom() - 3, 1, 1}))
        << "names fade in the clear corner beside the frame's badge";
    screen.shot(fmt::format("hud-strip-target-{}", GetParam().width));
    const std::vector<Ref<DisplayObject>> icons = stripIcons();
    ASSERT_EQ(icons.size(), before.size());
    // The band's second line runs where the frame has its place: the frame stands there all the same, in
    // front of the icons that it covers, whose taps it takes until it goes, rather than down in the play
    // area over the names there; every icon stays where it was. The role's own name, where the frame reaches
    // down to it, fades under it as under the icons.
    const Point place = screen.get<PhaseView>()->localToGlobal({0, 0});
    EXPECT_NEAR(place.x, hudScale::uniform(220), 1) << "the frame stands off its place";
    EXPECT_NEAR(place.y, hudScale::uniform(80), 1) << "the frame stands off its place";
    const Ref<DisplayObject> ownName = Scene::getInstance().role()->nameLayer;
    EXPECT_TRUE(!underTheFrame(ownName->stageBounds()) || ownName->alpha() < 1)
        << "the own name stays bright under the frame";
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(describe(*icons[i]));
        // An icon that moved as the player was chosen would take the tap meant for the frame's menu.
        EXPECT_EQ(drawnBox(*icons[i]), before[i]) << "moved as the frame came";
        const Rect under = drawnBox(*icons[i]).intersection(frame);
        if (under.isEmpty()) {
            EXPECT_TRUE(player.canReach(icons[i]));
        } else {
            const Ref<DisplayObject> front = Stage::getInstance().targetAt(under.center());
            EXPECT_TRUE(front && screen.get<PhaseView>()->contains(front)) << "stands in front of the frame";
        }
    }
    // An icon that the frame reaches fades whole: the frame's edge cut the first character of 找回经验's
    // caption beside it.
    const Ref<PhaseView> chosen = screen.get<PhaseView>();
    for (const Ref<DisplayObject>& icon : icons) {
        for (const Ref<TextField>& text : screen.within(icon).findAll<TextField>()) {
            if (text->text().empty() || !text->stageBounds().intersects(frame)) {
                continue;
            }
            const double shown = screen.shownShare(text);
            chosen->setVisible(false);
            const double drawn = screen.shownShare(text);
            chosen->setVisible(true);
            if (drawn == 0) {
                continue;
            }
            EXPECT_TRUE(shown / drawn < 0.02 || shown / drawn > 0.98)
                << "the frame cuts \"" << text->text() << "\" of " << describe(*icon) << ", " << shown / drawn
                << " of it shown";
        }
    }
    const Ref<DisplayObject> frameFront = Stage::getInstance().targetAt(frame.center());
    EXPECT_TRUE(frameFront && screen.get<PhaseView>()->contains(frameFront))
        << "the frame takes its own taps";
    // Its menu, under the frame or beside it, shows every entry whole on the screen.
    player.tap(screen.get<PhaseView>()->getChildAt(0));
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const char* entry : {"申请入队", "加入黑名单", "加为好友", "组队邀请", "发送私聊"}) {
        const std::vector<Ref<DisplayObject>> found = screen.findByText(entry);
        ASSERT_EQ(found.size(), 1U) << entry;
        const Rect box = found.front()->stageBounds();
        EXPECT_TRUE(box.x >= stage.x && box.y >= stage.y && box.right() <= stage.right() &&
                    box.bottom() <= stage.bottom())
            << entry << " runs off the screen";
        EXPECT_TRUE(player.canReach(found.front())) << entry;
    }
    screen.shot(fmt::format("hud-strip-target-menu-{}", GetParam().width));
    player.key(KeyCode::ESCAPE);
    GameDispatcher::getInstance().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
    advance(1500);
    EXPECT_EQ((Point{world.x(), world.y()}), camera) << "the world moved as the frame went";
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_TRUE(player.canReach(icons[i])) << describe(*icons[i]) << " is not there as the frame goes";
    }
}

/// The countdown under an icon of the strip, while it shows a time.
Ref<TextField> countdownOf(const DisplayObject& icon) {
    const auto* button = dynamic_cast<const DisplayObjectContainer*>(&icon);
    if (button == nullptr) {
        return nullptr;
    }
    for (const Ref<DisplayObject>& child : button->children()) {
        if (const Ref<TextField> text = child.as<TextField>(); text && !text->text().empty()) {
            return text;
        }
    }
    return nullptr;
}

/// The square that a countdown is written at the top of, 60 across and down, on the stage.
Rect boxOf(const TextField& countdown) {
    const Point corner = countdown.localToGlobal({0, 0});
    const Point across = countdown.localToGlobal({60, 60});
    return {corner.x, corner.y, across.x - corner.x, across.y - corner.y};
}

// A countdown's lines take the taps on them, and call nothing; below its lines the world beneath takes them,
// a player standing there among it.
TEST_P(FullestStrip, ACountdownTakesTheTapsOnItsLinesAndThoseUnderThemReachTheWorld) {
    int countdowns = 0;
    for (const Ref<DisplayObject>& icon : stripIcons()) {
        const Ref<TextField> countdown = countdownOf(*icon);
        if (!countdown || !countdown->isShown()) {
            continue;
        }
        ++countdowns;
        const Rect lines = drawnBox(*countdown);
        const Rect box = boxOf(*countdown);
        SCOPED_TRACE(fmt::format("{} \"{}\"", describe(*icon), countdown->text()));
        const Ref<DisplayObject> onLines = Stage::getInstance().targetAt(lines.center());
        EXPECT_TRUE(onLines && icon.as<DisplayObjectContainer>()->contains(onLines))
            << "a tap on the countdown goes by it";
        for (double y = lines.bottom() + 2; y < box.bottom(); y += 4) {
            const Point under(lines.center().x, y);
            if (std::ranges::any_of(stripIcons(), [&](const Ref<DisplayObject>& drawn) {
                    return drawnBox(*drawn).contains(under);
                })) {
                continue;
            }
            const Ref<DisplayObject> front = Stage::getInstance().targetAt(under);
            EXPECT_TRUE(front && Scene::getInstance().contains(front))
                << "(" << under.x << ", " << under.y << ") under the lines is taken by "
                << (front ? describe(*front) : "nothing");
        }
    }
    EXPECT_GE(countdowns, 5);

    // A player stands under the countdown of 诛魔, his figure reaching up into the box that the lines are
    // written at the top of.
    const Ref<DisplayObject> icon = screen.get("godEvilFightingIcon");
    const Ref<TextField> countdown = countdownOf(*icon);
    ASSERT_TRUE(countdown);
    const Rect lines = drawnBox(*countdown);
    const Rect box = boxOf(*countdown);
    const auto other = make<PlayerBaseVo>();
    other->id = 880002;
    other->realm = other->career = 2;
    other->setName("云中鹤");
    other->setLev(45);
    other->setMaxHp(200);
    other->setHp(200);
    const Point feet = Scene::getInstance().globalToLocal({lines.center().x, box.bottom() + 40});
    other->x = TileUtil::changeXToTile(feet.x);
    other->y = TileUtil::changeYToTile(feet.y);
    SceneManager::getInstance().addPlayer(other);
    advance(1500);
    const Ref<korivan::Player> standing = Scene::getInstance().PlayerDic().at(other->id);
    std::optional<Point> onFigure;
    for (double y = lines.bottom() + 3; !onFigure && y < box.bottom(); y += 3) {
        for (double x = box.x + 4; !onFigure && x < box.right() - 4; x += 3) {
            player.moveTo(Point(x, y));
            if (standing->isHit() && !drawnBox(*icon).contains({x, y})) {
                onFigure = Point(x, y);
            }
        }
    }
    ASSERT_TRUE(onFigure) << "the figure stands clear of the countdown's box";
    screen.shot(fmt::format("hud-strip-player-under-countdown-{}", GetParam().width));
    Scene::getInstance().cancelClickTarget();
    player.tap(*onFigure);
    advance(300);
    EXPECT_EQ(Scene::getInstance().clickTarget(), standing) << "a tap on 云中鹤 under 诛魔's countdown";
    EXPECT_EQ(screen.textOf("__phaseName"), "云中鹤");
}

TEST_P(FullestStrip, TheNoticesStandClearOfTheQuestTrackerAndTheRestOfTheHud) {
    NotificationsManager& tray = NotificationsManager::getInstance();
    const auto heldNotices = [&tray] {
        std::vector<Ref<PopNotification>> held;
        for (const Ref<INotification>& notification : tray.notifyList()) {
            if (const auto notice = notification.as<PopNotification>()) {
                held.push_back(notice);
            }
        }
        return held;
    };
    const auto shownNotices = [&] {
        std::vector<Ref<PopNotification>> shown = heldNotices();
        std::erase_if(shown, [](const Ref<PopNotification>& notice) { return !notice->isShown(); });
        return shown;
    };
    const auto check = [&](std::size_t held, bool raised) {
        SCOPED_TRACE(fmt::format("{} notices, the bar {}", held, raised ? "raised" : "folded"));
        ASSERT_EQ(heldNotices().size(), held);
        std::vector<Drawn> hud;
        for (const Ref<Sprite>& layer :
             {LayerManager::uiLayer(), LayerManager::msgLayer(), LayerManager::giftLayer()}) {
            for (const Ref<DisplayObject>& part : layer->children()) {
                if (!dynamic_cast<ActivityPanelMask*>(part.get()) && !part.as<PopNotification>()) {
                    collectDrawn(*part, hud);
                }
            }
        }
        const std::vector<Ref<PopNotification>> shown = shownNotices();
        ASSERT_FALSE(shown.empty());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Rect box = drawnBox(*shown[i]);
            SCOPED_TRACE(fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", shown[i]->txt->text(),
                                     box.x, box.y, box.right(), box.bottom()));
            EXPECT_TRUE(box.y >= 0 && box.bottom() <= StageProxy::height()) << "off the screen";
            for (const Drawn& part : hud) {
                EXPECT_FALSE(box.intersects(part.box)) << "meets " << part.name;
            }
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(box.intersects(drawnBox(*shown[j]))) << "meets " << shown[j]->txt->text();
            }
            for (const Covering& over : hudPartsOver(screen, shown[i])) {
                ADD_FAILURE() << describe(over);
            }
            EXPECT_TRUE(player.canReach(shown[i]));
        }
    };
    const auto allBarPositions = [&](std::size_t held, const char* shot) {
        for (const bool raised : {false, true}) {
            check(held, raised);
            screen.shot(
                fmt::format("hud-notices-{}-{}-{}", shot, GetParam().width, raised ? "raised" : "folded"));
            player.tap("UI_people");
            advance(600);
        }
    };
    allBarPositions(2, "two");
    tray.addPopNotify(make<PopNotification>("您的背包已满，请去开天城南神婆处卖掉无用的装备！"));
    advance(600);
    allBarPositions(3, "three");
    for (const std::size_t held : {2U, 1U}) {
        tray.removeNotification(shownNotices().back());
        advance(600);
        allBarPositions(held, held == 2 ? "two-left" : "one");
    }
}

TEST_P(FullestStrip, TheAutoWalkBannerCrossesNoIcon) {
    MapManager::getInstance().contiueAutoPath();
    advance(100);
    const Ref<DisplayObject> banner = LayerManager::guideLayer()->getChildAt(0);
    ASSERT_TRUE(banner);
    screen.shot(fmt::format("hud-strip-fullest-walking-{}", GetParam().width));
    const Rect box = banner->stageBounds();
    for (const Ref<DisplayObject>& icon : stripIcons()) {
        EXPECT_FALSE(box.intersects(drawnBox(*icon))) << describe(*icon);
    }
}

// A request that comes while others wait in the row flies in over them and comes down into its own place,
// meeting none of them on its way, whether the bar is folded or raised; where they rest they stand apart.
TEST_P(FullestStrip, ARequestFliesInOverTheRowAndMeetsNoneOfItsIcons) {
    NotificationsManager& tray = NotificationsManager::getInstance();
    const Ref<DisplayObjectContainer> row = screen.get<DisplayObjectContainer>("notificationRow");
    tray.addItemNotify(make<EquipUpgradeNotification>(1, NotificationCallback{}));
    advance(2500);
    const auto landed = [&row](const Ref<DisplayObject>& icon) { return icon->parent().get() == row.get(); };
    std::vector<Ref<IconNotificationBase>> requests;
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "the bar raised" : "the bar folded");
        for (const char* kind : {"TeamNotifyIcon", "FriendNotifyIcon"}) {
            SCOPED_TRACE(kind);
            const auto coming = make<IconNotificationBase>(kind);
            requests.push_back(coming);
            tray.addDungeonsNotify(coming);
            for (int step = 0; step < 60 && !landed(coming); ++step) {
                const Rect box = coming->stageBounds();
                for (const Ref<DisplayObject>& icon : row->children()) {
                    const Rect held = icon->stageBounds();
                    EXPECT_FALSE(box.intersects(held)) << fmt::format(
                        "on its way at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) over {} at ({:.0f}, {:.0f}) to "
                        "({:.0f}, {:.0f})",
                        box.x, box.y, box.right(), box.bottom(), describe(*icon), held.x, held.y,
                        held.right(), held.bottom());
                }
                advance(50);
            }
            ASSERT_TRUE(landed(coming));
            screen.shot(
                fmt::format("hud-requests-{}-{}-{}", kind, GetParam().width, raised ? "raised" : "folded"));
        }
        const std::vector<Ref<DisplayObject>> icons = row->children();
        for (std::size_t one = 0; one < icons.size(); ++one) {
            for (std::size_t other = one + 1; other < icons.size(); ++other) {
                EXPECT_FALSE(icons[one]->stageBounds().intersects(icons[other]->stageBounds()))
                    << describe(*icons[one]) << " meets " << describe(*icons[other]);
            }
            EXPECT_TRUE(player.canReach(icons[one])) << describe(*icons[one]);
        }
        for (const Ref<IconNotificationBase>& request : requests) {
            tray.removeNotification(request);
        }
        requests.clear();
        player.tap("UI_people");
        advance(600);
    }
}

// Choosing what stands a few steps above the role and in sight, a player by a tap on his figure or a monster
// by the key that goes through those near, leaves the world where it stands, as letting it go does: a wolf
// that does not walk, his name clear, though a row further up it would fade under the strip's captions. One
// a row further up, whose name fades there, is brought clear by a step down and no more.
TEST_P(FullestStrip, ChoosingWhatStandsInSightAboveTheRoleLeavesTheWorldWhereItStands) {
    SceneManager& scene = SceneManager::getInstance();
    const TilePoint at = *scene.roleTilePos();
    const auto other = make<PlayerBaseVo>();
    other->id = 880003;
    other->x = at.x - 1;
    other->y = at.y - 3;
    other->realm = other->career = 2;
    other->setName("白鹿书生");
    other->setLev(42);
    other->setMaxHp(200);
    other->setHp(200);
    scene.addPlayer(other);
    const auto wolfAt = [&](int id, int up) {
        const auto wolf = make<MonsterVo>();
        wolf->id = id;
        wolf->bigType = 1;
        wolf->typeId = wolf->resId = 900;
        wolf->speed = 0;
        wolf->x = at.x + 2;
        wolf->y = at.y - up;
        wolf->setName("山狼");
        wolf->setLev(30);
        wolf->setMaxHp(100);
        wolf->setHp(100);
        scene.addMonster(wolf);
        return wolf;
    };
    Ref<MonsterVo> wolf = wolfAt(880004, 2);
    advance(2000);
    Scene& world = Scene::getInstance();
    const Ref<korivan::Player> standing = world.PlayerDic().at(other->id);
    const Point camera{world.x(), world.y()};
    const auto expectUnmoved = [&](const char* when) {
        EXPECT_EQ((Point{world.x(), world.y()}), camera) << "the world moved " << when;
    };
    // His figure, below his name and clear of the HUD.
    const Rect figure = standing->bodyLayer->stageBounds();
    player.tap(Point{figure.center().x, figure.bottom() - figure.height / 4});
    advance(300);
    ASSERT_EQ(world.clickTarget(), standing) << "the tap did not choose 白鹿书生";
    advance(2000);
    screen.shot(fmt::format("hud-strip-player-above-chosen-{}", GetParam().width));
    expectUnmoved("as the player above was chosen");
    world.cancelClickTarget();
    GameDispatcher::getInstance().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
    advance(2000);
    expectUnmoved("as he was let go");
    // The key goes through those near in turn, the player among them.
    const auto choose = [&] {
        for (int press = 0; press < 8 && !(world.clickTarget() && world.clickTarget()->id() == wolf->id);
             ++press) {
            player.key(CustomKey::FINDMONSTERKEY);
            advance(600);
        }
        ASSERT_TRUE(world.clickTarget() && world.clickTarget()->id() == wolf->id)
            << "the key never chose the wolf";
        advance(2000);
    };
    const auto nameOf = [&] { return world.MonsterDic().at(wolf->id)->nameLayer; };
    ASSERT_EQ(nameOf()->alpha(), 1) << "the wolf's name fades where he stands";
    choose();
    screen.shot(fmt::format("hud-strip-monster-above-chosen-{}", GetParam().width));
    expectUnmoved("as the monster above was chosen");
    EXPECT_EQ(nameOf()->alpha(), 1) << "the wolf's name fades";
    world.cancelClickTarget();
    GameDispatcher::getInstance().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
    scene.removeMonster(wolf->id);
    advance(2000);
    expectUnmoved("as the monster above was let go");
    // A row further up, where his name fades under the captions of the strip's lower row on the smaller
    // stages.
    wolf = wolfAt(880005, 3);
    advance(2000);
    const bool faded = nameOf()->alpha() < 1;
    choose();
    screen.shot(fmt::format("hud-strip-faded-monster-above-chosen-{}", GetParam().width));
    EXPECT_EQ(nameOf()->alpha(), 1) << "the wolf's name fades as he is chosen";
    if (!faded) {
        expectUnmoved("as the monster a row further up was chosen");
    } else {
        EXPECT_EQ(world.x(), camera.x) << "the world went aside for the wolf's name";
        EXPECT_GT(world.y(), camera.y) << "the world stayed under the wolf's name";
        EXPECT_LE(world.y() - camera.y, TileUtil::tileHeight / 2) << "the world went further than his name";
    }
}

/// Where every icon of the strip but the quiz's stands, and at what size, to be found there again.
class StripPlaces {
public:
    explicit StripPlaces(std::vector<Ref<DisplayObject>> icons)
        : size_(ActivityPanelView::getInstance().iconScale()) {
        for (const Ref<DisplayObject>& icon : icons) {
            if (icon != quiz()) {
                places_[icon.get()] = icon->stageBounds();
            }
        }
    }
    static Ref<DisplayObject> quiz() { return AnswerController::getInstance().answerLogo(); }
    void expectTheOthersStay(const std::vector<Ref<DisplayObject>>& icons, const std::string& when) const {
        EXPECT_DOUBLE_EQ(ActivityPanelView::getInstance().iconScale(), size_) << when;
        for (const Ref<DisplayObject>& icon : icons) {
            if (icon == quiz()) {
                continue;
            }
            const auto was = places_.find(icon.get());
            ASSERT_NE(was, places_.end()) << when << ": " << describe(*icon) << " came";
            const Rect now = icon->stageBounds();
            EXPECT_EQ(now, was->second)
                << fmt::format("{}: {} went from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", when, describe(*icon),
                               was->second.x, was->second.y, now.x, now.y);
        }
    }

private:
    double size_;
    std::map<const DisplayObject*, Rect> places_;
};

/// Where the icons of the strip stand, to tell where one that goes leaves a hole: for each, the middle of its
/// picture, and whether another icon stands left of it on its line, away from the free end.
class StripLines {
public:
    explicit StripLines(const std::vector<Ref<DisplayObject>>& icons) {
        for (const Ref<DisplayObject>& icon : icons) {
            const Rect place = icon->stageBounds();
            // Below the top of the picture by a third of its width: the picture, and no caption, is there.
            const Point middle{place.x + place.width / 2, place.y + std::min(place.width, place.height) / 3};
            standing_.push_back({icon, middle, false});
        }
        for (Standing& each : standing_) {
            each.inside = std::ranges::any_of(icons, [&each](const Ref<DisplayObject>& other) {
                const Rect place = other->stageBounds();
                return other != each.icon && place.y <= each.middle.y && place.bottom() >= each.middle.y &&
                       place.x + place.width / 2 < each.middle.x;
            });
        }
    }

    std::size_t size() const { return standing_.size(); }

    /// Each icon that has gone since, where another stood left of it on its line, left its place to one of
    /// those that stay: the lines closed up over it. Says how many such places there were.
    int expectNoHoles(const std::vector<Ref<DisplayObject>>& now, Stage& stage,
                      const std::string& when) const {
        int checked = 0;
        for (const Standing& was : standing_) {
            if (std::ranges::find(now, was.icon) != now.end() || !was.inside) {
                continue;
            }
            ++checked;
            const Ref<InteractiveObject> there = stage.targetAt(was.middle);
            const bool taken = there && std::ranges::any_of(now, [&there](const Ref<DisplayObject>& icon) {
                                   const auto* holder =
                                       dynamic_cast<const DisplayObjectContainer*>(icon.get());
                                   return icon.get() == there.get() || (holder && holder->contains(there));
                               });
            EXPECT_TRUE(taken) << fmt::format("{}: {} left a hole at ({:.0f}, {:.0f})", when,
                                              describe(*was.icon), was.middle.x, was.middle.y);
        }
        return checked;
    }

private:
    struct Standing {
        Ref<DisplayObject> icon;
        Point middle;
        /// Whether another icon stood left of it on its line.
        bool inside;
    };
    std::vector<Standing> standing_;
};

// As an activity ends and its icon goes, the icons that came after it close up over its place, and the
// lines show no hole: the triple escort's hour, the quiz's answering, the banquet.
TEST_P(FullestStrip, AnIconThatGoesLeavesNoHoleInItsLine) {
    struct Ending {
        const char* activity;
        std::function<void()> end;
    };
    const std::vector<Ending> endings{
        {"三倍运镖", [this] { role.push(30300, SCMD30300{.a_result = 0}); }},
        {"答题", [this] { role.push(37002, SCMD37002{.a_type = AnswerLogo::kRunning, .b_time = 2}); }},
        {"婚宴", [this] { role.push(48014, SCMD48014{.a_state = SCMD48014::kOver}); }},
    };
    int inside = 0;
    for (const Ending& ending : endings) {
        const StripLines before(stripIcons());
        const double size = ActivityPanelView::getInstance().iconScale();
        ending.end();
        advance(4000);
        EXPECT_EQ(stripIcons().size() + 1, before.size()) << ending.activity << ": no icon went, or more";
        inside += before.expectNoHoles(stripIcons(), screen.stage(), ending.activity);
        EXPECT_DOUBLE_EQ(ActivityPanelView::getInstance().iconScale(), size) << ending.activity;
        if (ending.activity == endings.front().activity) {
            screen.shot(fmt::format("hud-strip-escort-hour-over-{}", GetParam().width));
        }
    }
    EXPECT_GT(inside, 0) << "every icon that went stood at the free end of its line";
}

// Round after round the quiz's icon goes as its answering ends, the lines closing up over its place, and
// comes again at the free end of the lines: a player about to tap another icon finds it where it stood, at
// the size it had, as the quiz comes back.
TEST_P(FullestStrip, TheQuizsIconComingBackMovesNoOtherIcon) {
    const auto quiz = StripPlaces::quiz;
    ASSERT_TRUE(quiz() && quiz()->isOnStage()) << "no quiz on the strip";
    for (int round = 1; round <= 2; ++round) {
        // The round runs out, and its icon goes with it.
        const StripLines lines(stripIcons());
        role.push(37002, SCMD37002{.a_type = AnswerLogo::kRunning, .b_time = 2});
        advance(4000);
        ASSERT_FALSE(quiz()) << "the quiz's icon stays";
        lines.expectNoHoles(stripIcons(), screen.stage(), fmt::format("round {}: the quiz gone", round));
        if (round == 1) {
            screen.shot(fmt::format("hud-strip-quiz-gone-{}", GetParam().width));
        }
        // The next is announced.
        const StripPlaces places(stripIcons());
        role.push(37002, SCMD37002{.a_type = AnswerLogo::kPreparing, .b_time = 600});
        advance(2000);
        ASSERT_TRUE(quiz() && quiz()->isOnStage()) << "the quiz's icon does not come back";
        places.expectTheOthersStay(stripIcons(), fmt::format("round {}: the quiz back", round));
        EXPECT_TRUE(player.canReach("answerLogoPicture"));
    }
    screen.shot(fmt::format("hud-strip-quiz-back-{}", GetParam().width));
}

// The quiz's icon comes last of all, and the strip is laid out afresh with it at the end of its line, next to
// the fixed buttons. Each round it goes at the end of the answering, the rest of its line closing up, and
// comes again at the free end, first preparing and then with the question whether to take part, standing in
// the middle of the screen: a player about to tap another icon finds it where it stood, at its size, as the
// icon comes, as the question comes, and as it is answered.
TEST_P(FullestStrip, TheQuizsIconLastInItsLineComesBackWithItsQuestionMovingNoOtherIcon) {
    const auto quiz = [] { return AnswerController::getInstance().answerLogo(); };
    // A panel over the strip hides it for a while.
    const auto layOutAfresh = [this] {
        const Ref<Sprite> panel = make<Sprite>();
        ActivityController::coverActivityRows(panel.get(), true);
        advance(1000);
        ActivityController::coverActivityRows(panel.get(), false);
        advance(1000);
    };
    const auto endTheRound = [&] {
        role.push(37002, SCMD37002{.a_type = AnswerLogo::kRunning, .b_time = 2});
        advance(4000);
    };
    const auto announce = [&](int phase) {
        role.push(37002, SCMD37002{.a_type = phase, .b_time = 600});
        advance(2000);
    };
    endTheRound();
    ASSERT_FALSE(quiz()) << "the quiz's icon stays";
    layOutAfresh();
    announce(AnswerLogo::kPreparing);
    ASSERT_TRUE(quiz() && quiz()->isOnStage()) << "the quiz's icon does not come";
    layOutAfresh();
    for (int round = 1; round <= 2; ++round) {
        const StripLines lines(stripIcons());
        endTheRound();
        ASSERT_FALSE(quiz()) << "the quiz's icon stays";
        lines.expectNoHoles(stripIcons(), screen.stage(), fmt::format("round {}: the quiz gone", round));
        const StripPlaces places(stripIcons());
        const auto expectTheOthersStay = [&](const std::string& when) {
            places.expectTheOthersStay(stripIcons(), when);
        };
        announce(AnswerLogo::kPreparing);
        ASSERT_TRUE(quiz() && quiz()->isOnStage()) << "the quiz's icon does not come back";
        const Rect quizPlace = quiz()->stageBounds();
        expectTheOthersStay(fmt::format("round {}: the quiz preparing", round));
        announce(AnswerLogo::kSigningUp);
        ASSERT_TRUE(screen.shows("是否参加答题活动？")) << "the sign-up comes without its question";
        if (round == 1) {
            screen.shot(fmt::format("hud-strip-quiz-question-{}", GetParam().width));
        }
        expectTheOthersStay(fmt::format("round {}: the question", round));
        EXPECT_EQ(quiz()->stageBounds(), quizPlace) << "the quiz's icon moved as its question came";
        player.tapText("否");
        advance(2000);
        ASSERT_FALSE(screen.shows("是否参加答题活动？")) << "the question stays";
        expectTheOthersStay(fmt::format("round {}: the question answered", round));
        EXPECT_EQ(quiz()->stageBounds(), quizPlace) << "the quiz's icon moved as its question was answered";
    }
}

// The strip laid out afresh while no quiz is on, as for a scene that comes in, leaves room for one icon
// more: the quiz's first coming after it finds room at the free end, and no other icon moves or shrinks.
TEST_P(FullestStrip, TheQuizsFirstComingAfterALayoutAfreshMovesNoOtherIcon) {
    role.push(37002, SCMD37002{.a_type = AnswerLogo::kRunning, .b_time = 2});
    advance(4000);
    ASSERT_FALSE(StripPlaces::quiz()) << "the quiz's icon stays";
    const auto panel = make<Sprite>();
    ActivityController::coverActivityRows(panel.get(), true);
    ActivityController::coverActivityRows(panel.get(), false);
    advance(2000);
    const StripPlaces places(stripIcons());
    screen.shot(fmt::format("hud-strip-afresh-without-quiz-{}", GetParam().width));

    role.push(37002, SCMD37002{.a_type = AnswerLogo::kPreparing, .b_time = 600});
    advance(2000);
    ASSERT_TRUE(StripPlaces::quiz() && StripPlaces::quiz()->isOnStage()) << "the quiz's icon does not come";
    places.expectTheOthersStay(stripIcons(), "the quiz came");
    EXPECT_TRUE(player.canReach("answerLogoPicture"));
    screen.shot(fmt::format("hud-strip-afresh-quiz-came-{}", GetParam().width));
}

// While the quiz's icon is away between two rounds, an icon larger than it comes and goes again, where the
// free end of the lines has no room for it: the icons grow smaller for it, close up as it goes, and the quiz
// comes back at the free end with nothing else moving.
TEST_P(FullestStrip, TheQuizComesBackMovingNoOtherIconAfterALargerIconCameAndWentWhileItWasAway) {
    const auto quiz = StripPlaces::quiz;
    const auto layOutAfresh = [this] {
        const Ref<Sprite> panel = make<Sprite>();
        ActivityController::coverActivityRows(panel.get(), true);
        advance(1000);
        ActivityController::coverActivityRows(panel.get(), false);
        advance(1000);
    };
    const auto announce = [&](int phase, int seconds) {
        role.push(37002, SCMD37002{.a_type = phase, .b_time = seconds});
        advance(seconds < 10 ? 4000 : 2000);
    };
    // The quiz's icon comes last of all, and the strip is laid out afresh with it at the end of its line.
    announce(AnswerLogo::kRunning, 2);
    layOutAfresh();
    announce(AnswerLogo::kPreparing, 600);
    layOutAfresh();
    ASSERT_TRUE(quiz() && quiz()->isOnStage()) << "the quiz's icon does not come";
    announce(AnswerLogo::kRunning, 2);
    ASSERT_FALSE(quiz()) << "the quiz's icon stays";
    // A feature's icon, wider and taller than the quiz's with its two lines.
    const Ref<Sprite> other = make<Sprite>();
    other->graphics().beginFill(0x336699).drawRect(0, 0, 100, 100);
    bus().dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, Ref<DisplayObject>(other));
    advance(2000);
    ASSERT_TRUE(other->isOnStage());
    EXPECT_TRUE(player.canReach(other));
    screen.shot(fmt::format("hud-strip-wide-icon-while-the-quiz-is-away-{}", GetParam().width));
    const StripLines lines(stripIcons());
    bus().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, Ref<DisplayObject>(other));
    advance(2000);
    lines.expectNoHoles(stripIcons(), screen.stage(), "the other gone");
    const StripPlaces places(stripIcons());
    announce(AnswerLogo::kPreparing, 600);
    ASSERT_TRUE(quiz() && quiz()->isOnStage()) << "the quiz's icon does not come back";
    places.expectTheOthersStay(stripIcons(), "the quiz back");
    EXPECT_TRUE(player.canReach("answerLogoPicture"));
}

/// The icons of the strip as a player reads them, line by line from the top and each line from the left, with
/// the line that each stands on.
std::vector<std::pair<Ref<DisplayObject>, int>> readingOrder(std::vector<Ref<DisplayObject>> icons) {
    const auto top = [](const Ref<DisplayObject>& icon) { return icon->stageBounds().y; };
    std::ranges::sort(icons, {}, top);
    std::vector<std::pair<Ref<DisplayObject>, int>> order;
    double lineTop = 0;
    int line = -1;
    for (const Ref<DisplayObject>& icon : icons) {
        if (line < 0 || top(icon) - lineTop > icon->stageBounds().height / 2) {
            lineTop = top(icon);
            ++line;
        }
        order.emplace_back(icon, line);
    }
    std::ranges::stable_sort(order, [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second
                                    : a.first->stageBounds().x < b.first->stageBounds().x;
    });
    return order;
}

// At 15:00 the triple escort's hour and the double rewards of trade runs end together, and their icons go
// while the player watches: the others close up over their places at the size they had and in the order
// they stood, none going down a line; so on a day of every event, and on days of fewer.
TEST_P(FullestStrip, TwoIconsThatGoTogetherLeaveTheOthersTheirSizeAndOrder) {
    ActivityPanelView& firstRow = ActivityPanelView::getInstance();
    const auto isOneOfTheTwo = [](const Ref<DisplayObject>& icon) {
        return dynamic_cast<TransportDartTipView*>(icon.get()) != nullptr ||
               dynamic_cast<RunTradeStatusTipView*>(icon.get()) != nullptr;
    };
    for (const int others : {30, 12, 10, 8, 6, 4, 2}) {
        SCOPED_TRACE(fmt::format("{} other events", others));
        // The two periods, told anew where they have ended.
        role.push(30300, SCMD30300{.a_result = 3, .b_country = 1, .c_time = 1500});
        role.push(30702, SCMD30702{.a_result = 1, .b_time = 3600});
        advance(2000);
        int kept = 0;
        for (const Ref<DisplayObject>& icon : firstRow.children()) {
            if (!isOneOfTheTwo(icon) && ++kept > others) {
                firstRow.onClearActivity(icon);
            }
        }
        // Laid out afresh for them, as in the scene that the player came into.
        const auto panel = make<Sprite>();
        ActivityController::coverActivityRows(panel.get(), true);
        ActivityController::coverActivityRows(panel.get(), false);
        advance(2000);
        ASSERT_EQ(std::ranges::count_if(firstRow.children(), isOneOfTheTwo), 2) << "the two do not show";
        const double size = firstRow.iconScale();
        const auto before = readingOrder(stripIcons());
        screen.shot(fmt::format("hud-strip-before-15-{}-{}", others, GetParam().width));
        role.push(30300, SCMD30300{.a_result = 0});
        role.push(30702, SCMD30702{.a_result = 0});
        advance(4000);
        const auto after = readingOrder(stripIcons());
        ASSERT_EQ(after.size() + 2, before.size()) << "not both icons went";
        screen.shot(fmt::format("hud-strip-after-15-{}-{}", others, GetParam().width));
        EXPECT_DOUBLE_EQ(firstRow.iconScale(), size) << "the icons changed their size";
        // The events' icons, which stand left of the fixed ones at the end of the first line.
        const auto events = [&after](const auto& order) {
            std::vector<std::pair<Ref<DisplayObject>, int>> those;
            std::ranges::copy_if(order, std::back_inserter(those), [&after](const auto& each) {
                return each.first->parent().get() == ActivityPanelView::existing() &&
                       std::ranges::find(after, each.first, &std::pair<Ref<DisplayObject>, int>::first) !=
                           after.end();
            });
            return those;
        };
        const auto stayed = events(before);
        const auto now = events(after);
        ASSERT_EQ(stayed.size(), now.size());
        for (std::size_t i = 0; i < stayed.size(); ++i) {
            EXPECT_EQ(now[i].first, stayed[i].first)
                << fmt::format("{} stands {} in the order, where {} stood", describe(*now[i].first), i,
                               describe(*stayed[i].first));
            EXPECT_LE(now[i].second, stayed[i].second) << describe(*now[i].first) << " went down a line";
        }
    }
}

// The icons that went and moved along while the daily window stood over the strip moved where the player
// could not see them: as the last of the missed experience is recovered, its icon 找回经验 goes under the
// window and another closes up over its place. A tap there just after the window has closed, meant for
// 找回经验, opens nothing; a moment later the icon that stands there is tapped as seen.
TEST_P(FullestStrip, ATapWhereAnIconWentUnderAWindowOpensNothingUntilTheStripIsSeen) {
    ASSERT_TRUE(screen.has("findExperimentIcon"));
    const Ref<DisplayObject> missed = screen.get("findExperimentIcon");
    const Rect seen = missed->stageBounds();
    const Point place{seen.x + seen.width / 2, seen.y + std::min(seen.width, seen.height) / 3};
    player.tap("findExperimentIcon");
    advance(300);
    ASSERT_TRUE(screen.has("getExperimentView"));
    player.tap("allFree").tapText("确定");
    advance(300);
    player.within("cell0").tap("free");
    advance(300);
    ASSERT_FALSE(screen.has("findExperimentIcon")) << "something is left to recover";
    ASSERT_TRUE(screen.get("dailyTaskWindow")->asContainer()->contains(screen.stage().targetAt(place)))
        << "the window does not stand over the icon's place";
    advance(2000);
    player.tap("dailyTaskWindow/closeBtn");
    ASSERT_FALSE(screen.has("dailyTaskWindow"));
    advanceFrames(1);
    const std::vector<Ref<DisplayObject>> icons = stripIcons();
    const Ref<InteractiveObject> there = screen.stage().targetAt(place);
    const auto taker = std::ranges::find_if(icons, [&there](const Ref<DisplayObject>& icon) {
        const auto* holder = dynamic_cast<const DisplayObjectContainer*>(icon.get());
        return icon.get() == there.get() || (holder != nullptr && holder->contains(there));
    });
    ASSERT_NE(taker, icons.end()) << "no icon took the place";
    screen.shot(fmt::format("hud-strip-after-the-window-{}", GetParam().width));
    int presses = 0;
    const auto witness = make<Sprite>();
    (*taker)->addEventListener(MouseEvent::MOUSE_DOWN, witness.get(), [&presses] { ++presses; });
    advance(300);
    player.tap(place);
    EXPECT_EQ(presses, 0) << describe(**taker) << " took the tap meant for 找回经验";
    advance(300);
    EXPECT_FALSE(PopManage::getInstance().hasOpenWindow()) << "a window opened";
    PopManage::getInstance().removeAllContainer();
    advance(1200);
    player.tap(place);
    EXPECT_EQ(presses, 1) << describe(**taker) << " where it stands now";
}

// On a day of every event the lines have no room left for an icon that comes while the player watches:
// all grow smaller alike by as little as gives a line room for it, and none goes to another line or changes
// its place along its line; the one that came stands at the free end of a line.
TEST_P(FullestStrip, AnIconThatFindsNoRoomMakesTheOthersSmallerAlongTheirLines) {
    ActivityPanelView& firstRow = ActivityPanelView::getInstance();
    const auto before = readingOrder(stripIcons());
    const double size = firstRow.iconScale();
    std::vector<Ref<ActivityIconButton>> came;
    for (const int type : {ActivityIconType::ICON_beastFighting, ActivityIconType::Icon_godEvilFighting}) {
        came.push_back(make<ActivityIconButton>(type, "assets/icon/activityIcon/7.png"));
        ActivityController::getInstance().addActivityIcon(came.back());
        advance(1100);
    }
    screen.shot(fmt::format("hud-strip-no-room-{}", GetParam().width));
    EXPECT_LE(firstRow.iconScale(), size + 1e-9);
    EXPECT_GE(firstRow.iconScale(), size - 0.1) << "the icons grew much smaller";
    auto after = readingOrder(stripIcons());
    std::erase_if(after, [&came](const auto& each) {
        return std::ranges::find(came, each.first.get(), &Ref<ActivityIconButton>::get) != came.end();
    });
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].first, before[i].first)
            << fmt::format("{} stands {} in the order, where {} stood", describe(*after[i].first), i,
                           describe(*before[i].first));
        EXPECT_EQ(after[i].second, before[i].second) << describe(*after[i].first) << " went to another line";
    }
    for (const auto& icon : came) {
        EXPECT_TRUE(player.canReach(icon->getTipDisplayObject())) << describe(*icon);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullestStrip,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720},
                                         WindowSize{1920, 1080}));

/// The same role a level short of the demon sealing, whose fixed icon 镇妖 comes to the strip at 48.
class FullestStripALevelShort : public FullestStrip {
public:
    FullestStripALevelShort() { entryLevel_ = 47; }
};

// 镇妖 comes as the role reaches its level while the player watches the strip: it takes the free end of the
// lines, as an event's icon does, and every other icon stays where it stood.
TEST_P(FullestStripALevelShort, TheDemonSealingsIconComesAtTheFreeEndMovingNoOther) {
    ASSERT_FALSE(screen.has("PkTuLong_Btn"));
    std::map<const DisplayObject*, Rect> places;
    for (const Ref<DisplayObject>& icon : stripIcons()) {
        places[icon.get()] = icon->stageBounds();
    }
    const double size = ActivityPanelView::getInstance().iconScale();
    standin::grantExperience(role, standin::experienceOfLevel(47) - role.record.k_exp);
    advance(2000);
    ASSERT_EQ(role.record.j_level, 48);
    ASSERT_TRUE(screen.has("PkTuLong_Btn")) << "no 镇妖 at 48";
    screen.shot(fmt::format("hud-strip-seal-came-{}", GetParam().width));
    EXPECT_TRUE(player.canReach("PkTuLong_Btn"));
    EXPECT_DOUBLE_EQ(ActivityPanelView::getInstance().iconScale(), size) << "the icons changed their size";
    for (const Ref<DisplayObject>& icon : stripIcons()) {
        if (icon->name() == "PkTuLong_Btn") {
            continue;
        }
        const auto was = places.find(icon.get());
        ASSERT_NE(was, places.end()) << describe(*icon) << " came";
        EXPECT_EQ(icon->stageBounds(), was->second)
            << fmt::format("{} went from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", describe(*icon),
                           was->second.x, was->second.y, icon->stageBounds().x, icon->stageBounds().y);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullestStripALevelShort,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720},
                                         WindowSize{1920, 1080}));

} // namespace
} // namespace korivan::test
