#include "HudFixture.hpp"
#include "display/Stage.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/map/SceneManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>

namespace korivan::test {
namespace {

using namespace ActivityIconType;

class ActivityStrip : public HudFixture {
protected:
    Ref<ActivityIconButton> show(int type) {
        const auto icon =
            make<ActivityIconButton>(type, "assets/icon/activityIcon/" + std::to_string(type) + ".png");
        ActivityController::getInstance().addActivityIcon(icon);
        settle();
        return icon;
    }

    static Callback<> counting(int& count) {
        return Callback<>::untied([&count] { ++count; });
    }
};

TEST_F(ActivityStrip, RowsStandSideBySideAndFoldAway) {
    const auto first = show(ICON_battleground);
    show(ICON_beastFighting)->restartByNewTime(600);
    const auto third = show(Icon_sportenter);
    third->restartByNewTime(90);
    ActivityController::getInstance().addActivityIcon(first);
    GActivityPanelView::getInstance().onSetActivity(
        make<ActivityIconButton>(ICON_entrance, "ArenaEntranceIcon"), 1);
    hud().addChildPkTuLong_Btn();
    toggleBar();
    advance(1000);
    screen.shot("hud-activities");
    screen.shot("hud-activities-large", {1600, 960});
    // The second row keeps the top line next to the minimap; the first row's icons stand clear of it.
    EXPECT_LT(screen.get("TaskDailyBtn")->stageBounds().y, hudScale::uniform(15));
    for (const Ref<DisplayObject>& child : ActivityPanelView::getInstance().children()) {
        const auto icon = child.as<ActivityIconButton>();
        for (const char* fixed : {"PkTuLong_Btn", "TaskDailyBtn", "Checkvip", "RankBtn", "AchievementBtn"}) {
            EXPECT_FALSE(
                icon->getTipDisplayObject()->stageBounds().intersects(screen.get(fixed)->stageBounds()))
                << fixed;
        }
    }

    player.tap("resize_btn");
    advance(500);
    player.tap("resize_btn");
    advance(600);
    EXPECT_FALSE(player.canReach("TaskDailyBtn"));
    EXPECT_FALSE(player.canReach(first->getTipDisplayObject()));
    player.tap("resize_btn");
    advance(1100);
    EXPECT_TRUE(player.canReach("TaskDailyBtn"));
}

TEST_F(ActivityStrip, ManyIconsWrapBelowRatherThanRunOverThePortrait) {
    std::vector<Ref<ActivityIconButton>> icons;
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, ICON_entrance, 5, 6, 7, 8,
                           9, 10, 11, 12, 13, 14}) {
        icons.push_back(show(type));
    }
    // An icon whose caption is much wider than the icon, as a long countdown makes it.
    const auto wide = make<Sprite>();
    wide->graphics().fillRect({-40, 0, 140, 90});
    ActivityPanelView::getInstance().onSetActivity(wide);
    settle();
    screen.shot("hud-activities-many");
    for (const auto& icon : icons) {
        for (const char* part : {"UI_people", "UI_fight_value", "UI_mailBtn", "newTaskFollow"}) {
            EXPECT_FALSE(
                icon->getTipDisplayObject()->stageBounds().intersects(screen.get(part)->stageBounds()))
                << part;
            EXPECT_FALSE(wide->stageBounds().intersects(screen.get(part)->stageBounds())) << part;
        }
        EXPECT_FALSE(wide->stageBounds().intersects(icon->getTipDisplayObject()->stageBounds()));
    }
    EXPECT_GT(icons.back()->position().y, icons[2]->position().y);
}

TEST_F(ActivityStrip, ManyIconsBesideAFullSecondRowCanAllBeReached) {
    for (int slot = 1; slot <= 5; ++slot) {
        GActivityPanelView::getInstance().onSetActivity(
            make<ActivityIconButton>(ICON_entrance, "ArenaEntranceIcon"), slot);
    }
    std::vector<Ref<ActivityIconButton>> icons;
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5, 7, 8, 9, 10, 12}) {
        icons.push_back(show(type));
    }
    screen.shot("hud-activities-beside-full-second-row");
    for (const auto& icon : icons) {
        const Rect box = icon->getTipDisplayObject()->stageBounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= 800 && box.bottom() <= 480)
            << box.x << "," << box.y;
        EXPECT_TRUE(player.canReach(icon)) << icon->position().y;
    }
}

// Icons whose captions hang lower than the rest, one either side of the middle of the second line, as the
// presents' 礼包 and a timed icon stand in the wedding hall: the role still rests under the icons with the
// screen's width to walk in, rather than in the narrow strip of ground between the two, where the camera
// pushed the world aside and the bride stood under the quest tracker.
TEST_F(ActivityStrip, TwoLongCaptionsEitherSideOfTheMiddleLeaveTheRoleTheWidthOfTheScreen) {
    // An icon with its caption, a wide one with a long caption, and one whose caption takes two rows.
    const auto piece = [](double width, double height) {
        const auto drawn = make<Sprite>();
        drawn->graphics().fillRect({0, 0, width, height});
        ActivityPanelView::getInstance().onSetActivity(drawn);
        return drawn;
    };
    for (int each = 0; each < 6; ++each) {
        piece(56, 90);
    }
    const auto wide = piece(130, 110);
    for (int each = 0; each < 4; ++each) {
        piece(56, 90);
    }
    const auto tall = piece(56, 110);
    advance(6000);
    screen.shot("hud-strip-long-captions-either-side");
    const double middle = StageProxy::width() / 2;
    ASSERT_LT(wide->stageBounds().right(), middle);
    ASSERT_GT(tall->stageBounds().x, middle);
    const std::optional<Rect>& room = SceneManager::getInstance().roleRoom();
    ASSERT_TRUE(room);
    EXPECT_LE(room->x, 0);
    EXPECT_GE(room->right(), StageProxy::width());
    EXPECT_GT(room->y, std::max(wide->stageBounds().bottom(), tall->stageBounds().bottom()));
}

TEST_F(ActivityStrip, ACountdownDropsHoursAndEndsOnlyIfItRunsOut) {
    int ends = 0;
    const auto icon = show(ICON_beastFighting);
    icon->setTimeOutCallback(counting(ends));
    icon->restartByNewTime(3725);
    advance(1000);
    EXPECT_TRUE(screen.within(icon).showsExactly("02:04"));

    icon->restartByNewTime(2);
    icon->restartByNewTime(0);
    advance(5000);
    EXPECT_EQ(icon->tips(), "剩余时间:00:00");
    EXPECT_EQ(ends, 0);

    icon->restartByNewTime(2);
    ActivityController::getInstance().removeActivityIcon(icon);
    advance(5000);
    EXPECT_EQ(ends, 1);
}

TEST_F(ActivityStrip, AnIconShownAgainWorksAgain) {
    int taps = 0;
    const auto icon = show(ICON_beastFighting);
    icon->setCallback(Callback<const MouseEvent&>::untied([&taps] { ++taps; }));
    player.tap(icon->getTipDisplayObject()).tap(icon->localToGlobal({30, 70}));
    ActivityController::getInstance().removeActivityIcon(icon);
    EXPECT_FALSE(icon->isOnStage());
    ActivityController::getInstance().addActivityIcon(icon);
    player.tap(icon->getTipDisplayObject());
    EXPECT_EQ(taps, 2);
}

TEST_F(ActivityStrip, AnIconThatComesDoesNotTakeATapAimedAtTheIconThatStoodThere) {
    int aimedAt = 0;
    int arrived = 0;
    const auto quiz = make<ActivityIconButton>(ICON_freshHelp, "assets/icon/activityIcon/10.png");
    quiz->setCallback(Callback<const MouseEvent&>::untied([&arrived] { ++arrived; }));
    show(ICON_beastFighting);
    const auto legend = show(Icon_sportenter);
    legend->setCallback(Callback<const MouseEvent&>::untied([&aimedAt] { ++aimedAt; }));
    advance(600);
    const Point onLegend = legend->getTipDisplayObject()->stageBounds().center();

    // Where every icon must grow smaller for the one that comes, that one may take the place of the one aimed
    // at. Once the screen shows it there, a tap on that place was still meant for the one that moved along.
    ActivityController::getInstance().addActivityIcon(quiz);
    settle();
    ASSERT_TRUE(quiz->contains(screen.stage().targetAt(onLegend)));
    advanceFrames(1);
    advance(200);
    player.tap(onLegend);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(aimedAt, 0);
    // That press ends the guard: the new icon is tapped as seen.
    player.tap(onLegend);
    EXPECT_EQ(arrived, 1);

    // A second after the frame that shows the new order, the icons are what they look like.
    show(ICON_battleground);
    advanceFrames(1);
    advance(1100);
    const Point onQuiz = quiz->getTipDisplayObject()->stageBounds().center();
    player.tap(onQuiz);
    EXPECT_EQ(arrived, 2);
    // An icon moved along by a little is still itself at its old place.
    player.tap(legend->getTipDisplayObject());
    EXPECT_EQ(aimedAt, 1);
}

// Where so many events' icons come that the icons of both rows must grow smaller, each stands where another
// stood a moment ago, and where the strip closes up, icons hop from line to line. A tap on a place that an
// icon has just left, which was aimed at that icon, goes to nobody for as long as the player needs to see the
// move, whichever row's icon has taken the place; after that the strip is what it looks like.
TEST_F(ActivityStrip, ATapOnAPlaceThatAnIconHasJustLeftGoesToNobodyUntilTheMoveIsSeen) {
    std::map<const DisplayObject*, int> taps;
    std::vector<Ref<ActivityIconButton>> icons;
    const auto counted = [&](const Ref<ActivityIconButton>& icon) {
        icon->setCallback(Callback<const MouseEvent&>::untied([&taps, at = icon.get()] { ++taps[at]; }));
        icons.push_back(icon);
        return icon;
    };
    for (int slot = 1; slot <= 5; ++slot) {
        GActivityPanelView::getInstance().onSetActivity(
            counted(make<ActivityIconButton>(ICON_entrance, "ArenaEntranceIcon")), slot);
    }
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5}) {
        counted(show(type));
    }
    // The solo story's button comes a moment after entry.
    advance(2500);
    // The second row's buttons move along as the strip changes its size, each over the place of another.
    const auto expectGuardedMove = [&](const char* change, const std::function<void()>& make) {
        SCOPED_TRACE(change);
        advance(1100);
        // Each icon is held here, so that one taken away by the change is still there to be asked of.
        std::vector<std::pair<Ref<ActivityIconButton>, Point>> places;
        for (const auto& icon : icons) {
            places.emplace_back(icon, icon->getTipDisplayObject()->stageBounds().center());
        }
        make();
        // The icons that moved are on their new places once they have slid there.
        advance(400);
        std::optional<std::pair<Point, const DisplayObject*>> aimed;
        for (const auto& [left, place] : places) {
            const bool gone = !left->isOnStage();
            if (!gone && left->getTipDisplayObject()->stageBounds().contains(place)) {
                continue;
            }
            for (const auto& other : icons) {
                // Well inside its picture, whose edge an animated symbol's frames may leave.
                const Rect picture = other->getTipDisplayObject()->stageBounds();
                const Rect inside{picture.x + picture.width / 4, picture.y + picture.height / 4,
                                  picture.width / 2, picture.height / 2};
                if (other.get() == left.get() || !other->isOnStage() || !inside.contains(place) ||
                    !other->contains(screen.stage().targetAt(place))) {
                    continue;
                }
                if (other->parent().get() == GActivityPanelView::existing() && !aimed) {
                    aimed.emplace(place, other.get());
                }
            }
        }
        ASSERT_TRUE(aimed) << "no icon took the place as meant";
        const auto [place, by] = *aimed;
        const int before = taps[by];
        advance(400);
        player.tap(place);
        EXPECT_EQ(taps[by], before) << "the icon that took the place took the tap";
        // Once seen, the icon takes its taps where it now stands.
        advance(1000);
        player.tap(place);
        EXPECT_EQ(taps[by], before + 1) << "the icon where it now stands";
    };
    // So many icons come that the strip grows smaller.
    expectGuardedMove("many come", [&] {
        // With pictures already shown, which come at once, so that the strip is laid out for them once.
        for (const int type : {6, 7, 8, 9, 10, 12, 13}) {
            const std::string picture = std::to_string(std::array{3, 7, 10, 11}.at(type % 4));
            ActivityController::getInstance().addActivityIcon(
                counted(make<ActivityIconButton>(type, "assets/icon/activityIcon/" + picture + ".png")));
        }
        ASSERT_LT(ActivityPanelView::getInstance().iconScale(), 1);
    });
    // So many go while a window covers the strip that the others grow larger again, out of sight: the
    // player sees the new order only as the window goes.
    const auto window = make<Sprite>();
    expectGuardedMove("many go out of sight", [&] {
        ActivityController::coverActivityRows(window.get(), true);
        advanceFrames(1);
        for (std::size_t i = 0; i < 7; ++i) {
            ActivityController::getInstance().removeActivityIcon(icons.at(icons.size() - 1 - i));
        }
        advance(1500);
        ActivityController::coverActivityRows(window.get(), false);
        ASSERT_GT(ActivityPanelView::getInstance().iconScale(), 0.75);
    });
}

// An event's icon that comes takes the free end of the lines and moves no other; one that goes leaves no
// hole, those that came after it closing up over its place, at the size they had; a tap aimed at an icon
// that has just moved along goes to nobody (ATapOnAPlaceThatAnIconHasJustLeftGoesToNobodyUntilTheMoveIsSeen).
TEST_F(ActivityStrip, AnIconThatComesMovesNoOtherAndOneThatGoesLeavesNoHole) {
    // Some seconds after the scene came in, once the icons it brings have arrived and the strip has settled.
    advance(5000);
    std::vector<Ref<ActivityIconButton>> icons;
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5, 7, 8, 10}) {
        icons.push_back(show(type));
        icons.back()->restartByNewTime(600);
    }
    advance(2100);
    ActivityPanelView& strip = ActivityPanelView::getInstance();
    const double scale = strip.iconScale();
    const auto shown = [&] {
        std::vector<Ref<DisplayObject>> all;
        for (const auto& icon : icons) {
            if (icon->isOnStage()) {
                all.push_back(icon);
            }
        }
        for (const Ref<DisplayObject>& fixed : GActivityPanelView::getInstance().children()) {
            all.push_back(fixed);
        }
        return all;
    };
    std::map<const DisplayObject*, Rect> places;
    const auto notePlaces = [&] {
        places.clear();
        for (const Ref<DisplayObject>& icon : shown()) {
            places[icon.get()] = icon->stageBounds();
        }
    };
    const auto expectTheOthersStay = [&](const char* change, const DisplayObject* except) {
        SCOPED_TRACE(change);
        EXPECT_DOUBLE_EQ(strip.iconScale(), scale);
        for (const Ref<DisplayObject>& icon : shown()) {
            if (icon.get() != except) {
                const Rect now = icon->stageBounds();
                const Rect was = places[icon.get()];
                EXPECT_EQ(now, was) << fmt::format(
                    "{} went from ({:.1f}, {:.1f}) {:.1f} wide to ({:.1f}, {:.1f}) {:.1f} wide",
                    describe(*icon), was.x, was.y, was.width, now.x, now.y, now.width);
            }
        }
    };
    // Where the picture of an icon that has gone stood, another's picture stands now.
    const auto expectItsPlaceTaken = [&](const char* change, const Ref<ActivityIconButton>& gone,
                                         const Point middle) {
        EXPECT_FALSE(gone->isOnStage()) << change;
        EXPECT_DOUBLE_EQ(strip.iconScale(), scale) << change;
        const Ref<InteractiveObject> there = screen.stage().targetAt(middle);
        EXPECT_TRUE(std::ranges::any_of(icons,
                                        [&](const Ref<ActivityIconButton>& icon) {
                                            return icon != gone && icon->isOnStage() && icon->contains(there);
                                        }))
            << change << ": a hole where it stood";
    };
    const auto comes = [&](int type) {
        const auto icon =
            make<ActivityIconButton>(type, "assets/icon/activityIcon/" + std::to_string(type) + ".png");
        ActivityController::getInstance().addActivityIcon(icon);
        icon->restartByNewTime(300);
        advance(2100);
        icons.push_back(icon);
        return icon;
    };

    // One in the middle of the lines goes.
    const auto middleOf = [](const Ref<ActivityIconButton>& icon) {
        return icon->getTipDisplayObject()->stageBounds().center();
    };
    const Ref<ActivityIconButton> middle = icons.at(2);
    const Point middleAt = middleOf(middle);
    ActivityController::getInstance().removeActivityIcon(middle);
    advance(2100);
    expectItsPlaceTaken("one in the middle goes", middle, middleAt);
    screen.shot("hud-activities-one-went");
    // One comes, at the free end.
    notePlaces();
    const auto again = comes(Icon_sportenter);
    expectTheOthersStay("one comes", again.get());
    EXPECT_TRUE(player.canReach(again->getTipDisplayObject()));
    // The last to come goes from the free end, and one comes there.
    ActivityController::getInstance().removeActivityIcon(again);
    advance(2100);
    expectTheOthersStay("the last goes", nullptr);
    const auto last = comes(ICON_heightExp);
    expectTheOthersStay("one comes at the end", last.get());
    EXPECT_TRUE(player.canReach(last->getTipDisplayObject()));
    screen.shot("hud-activities-one-came-and-went");

    // The first to come goes, at the end of the first line by the fixed buttons.
    const Point firstAt = middleOf(icons.front());
    ActivityController::getInstance().removeActivityIcon(icons.front());
    advance(2100);
    expectItsPlaceTaken("the first goes", icons.front(), firstAt);
    // Laid out afresh, as when a panel has covered the strip, the icons take the size that fits.
    const auto panel = make<Sprite>();
    ActivityController::coverActivityRows(panel.get(), true);
    ActivityController::coverActivityRows(panel.get(), false);
    EXPECT_GE(strip.iconScale(), scale);
    screen.shot("hud-activities-closed-up");
}

// Where an icon of the first line goes while the player watches, the first of the line below goes up to the
// first line's free place: it slides there from where it stood, so that the eye can follow it, rather than
// leaving its line in one frame, as 婚宴 did as 温泉's icon went in the wedding hall.
TEST_F(ActivityStrip, AnIconThatGoesUpALineSlidesThereFromWhereItStood) {
    advance(5000);
    std::vector<Ref<ActivityIconButton>> icons;
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5, 7, 8, 10}) {
        icons.push_back(show(type));
        icons.back()->restartByNewTime(600);
    }
    advance(2100);
    const double firstLine = icons.front()->stageBounds().y;
    const auto onTheFirstLine = [&](const Ref<ActivityIconButton>& icon) {
        return std::abs(icon->stageBounds().y - firstLine) < 1;
    };
    const auto gone = std::ranges::find_if(icons, onTheFirstLine);
    ASSERT_NE(gone, icons.end());
    ASSERT_FALSE(std::ranges::all_of(icons, onTheFirstLine)) << "all on one line";
    const Ref<ActivityIconButton> leaving = *gone;
    icons.erase(gone);
    std::map<const DisplayObject*, std::vector<Point>> paths;
    for (const auto& icon : icons) {
        paths[icon.get()].push_back(icon->localToGlobal({}));
    }
    ActivityController::getInstance().removeActivityIcon(leaving);
    for (int frame = 0; frame < 40; ++frame) {
        advanceFrames(1);
        for (const auto& icon : icons) {
            paths[icon.get()].push_back(icon->localToGlobal({}));
        }
        if (frame == 3) {
            screen.shot("hud-strip-going-up-a-line");
        }
    }
    int upALine = 0;
    for (const auto& icon : icons) {
        const std::vector<Point>& path = paths[icon.get()];
        const Point from = path.front();
        const Point to = path.back();
        const double distance = (to - from).length();
        if (distance < 1) {
            continue;
        }
        upALine += to.y < from.y - 1 ? 1 : 0;
        SCOPED_TRACE(describe(*icon));
        // No frame takes it more than half the way, and it goes straight on, to rest where the layout puts
        // it.
        for (std::size_t i = 1; i < path.size(); ++i) {
            EXPECT_LE((path[i] - path[i - 1]).length(), distance / 2)
                << fmt::format("from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in frame {}", path[i - 1].x,
                               path[i - 1].y, path[i].x, path[i].y, i);
            EXPECT_LE((to - path[i]).length(), (to - path[i - 1]).length() + 0.5) << "frame " << i;
        }
    }
    EXPECT_GE(upALine, 1) << "none went up a line";
}

// As a scene comes in, its icons arrive one after another and the strip is laid out afresh for each, so that
// an icon may leave its place just as the player taps it, uncovering the world beneath. The tap was meant for
// the icon: it reaches nobody in the world there, such as a passer-by, until the player has seen the move.
TEST_F(ActivityStrip, ATapWhereAnIconJustMovedOffTheWorldReachesNothingThere) {
    std::map<const DisplayObject*, int> taps;
    std::vector<Ref<ActivityIconButton>> icons;
    const auto counted = [&](const Ref<ActivityIconButton>& icon) {
        icon->setCallback(Callback<const MouseEvent&>::untied([&taps, at = icon.get()] { ++taps[at]; }));
        icons.push_back(icon);
        return icon;
    };
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5, 7}) {
        counted(show(type))->restartByNewTime(600);
    }
    advance(1100);
    // What the world shows beneath the strip takes the presses that reach it.
    int worldPresses = 0;
    const auto world = make<Sprite>();
    world->graphics().fillRect({0, 0, StageProxy::width(), StageProxy::height()});
    world->addEventListener(MouseEvent::MOUSE_DOWN, world.get(), [&worldPresses] { ++worldPresses; });
    LayerManager::sceneLayer()->addChild(world);
    std::vector<Rect> seen;
    for (const auto& icon : icons) {
        seen.push_back(icon->getTipDisplayObject()->stageBounds());
    }
    // So many more come that the strip lays itself out again at another size.
    for (const int type : {8, 10, 12, 13, 14, 15, 16}) {
        ActivityController::getInstance().addActivityIcon(
            counted(make<ActivityIconButton>(type, "assets/icon/activityIcon/10.png")));
    }
    advanceFrames(1);
    const auto uncovered = std::ranges::find_if(seen, [&](const Rect& place) {
        return world.get() == screen.stage().targetAt(place.center()).get();
    });
    ASSERT_NE(uncovered, seen.end()) << "no icon left the world in sight where it stood";
    const Point place = uncovered->center();
    screen.shot("hud-strip-moved-off-the-world");
    advance(300);
    player.tap(place);
    EXPECT_EQ(worldPresses, 0) << "the tap meant for the icon reached the world";
    // Once the move is seen, what stands there takes the tap: the world, or an icon that has come over it
    // as the strip went on settling.
    advance(1000);
    const Ref<InteractiveObject> there = screen.stage().targetAt(place);
    const auto icon =
        std::ranges::find_if(icons, [&there](const auto& each) { return each->contains(there); });
    player.tap(place);
    if (icon != icons.end()) {
        EXPECT_EQ(taps[icon->get()], 1) << describe(**icon) << " where it stands now";
    } else {
        EXPECT_EQ(worldPresses, 1) << "the world, once the move was seen";
    }
    world->removeFromParent();
}

// The strip keeps its order from one scene to the next: an icon that came at the free end of the lines keeps
// its place among the others, and they theirs, as the role goes into another scene and back, whatever size
// the scene's layout gives them.
TEST_F(ActivityStrip, TheIconsKeepTheirOrderFromOneSceneToTheNext) {
    advance(5000);
    std::vector<Ref<ActivityIconButton>> icons;
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5, 7, 8}) {
        icons.push_back(show(type));
        icons.back()->restartByNewTime(600);
    }
    advance(2100);
    icons.push_back(show(10));
    icons.back()->restartByNewTime(600);
    advance(2100);
    // The icons as a player reads them: line by line from the top, each from the left.
    const auto readingOrder = [&] {
        std::vector<std::pair<Rect, std::string>> placed;
        for (const auto& icon : icons) {
            placed.emplace_back(icon->getTipDisplayObject()->stageBounds(),
                                describe(*icon) + std::to_string(icon->iconType));
        }
        std::ranges::sort(placed, [](const auto& a, const auto& b) {
            const bool sameLine = std::abs(a.first.y - b.first.y) < a.first.height / 2;
            return sameLine ? a.first.x < b.first.x : a.first.y < b.first.y;
        });
        std::vector<std::string> order;
        for (const auto& [place, name] : placed) {
            order.push_back(name);
        }
        return order;
    };
    const std::vector<std::string> seen = readingOrder();
    screen.shot("hud-strip-before-the-scene");
    for (const auto& [scene, tile] : {std::pair{102, TilePoint{5, 22}}, {101, TilePoint{12, 22}}}) {
        SCOPED_TRACE(scene);
        enterScene(scene, tile);
        advance(6000);
        EXPECT_EQ(readingOrder(), seen) << "the icons changed places with the scene";
    }
    screen.shot("hud-strip-after-the-scenes");
}

// A window that the player opens just after entering a scene stands over part of the strip while the icons
// of the scene's activities are still coming in. The strip is not out of sight for that: the icons the
// player saw beside the window and under it stay where they stood, so that each is tapped as seen the moment
// the window has closed.
TEST_F(ActivityStrip, AnIconTappedJustAfterAWindowOverPartOfTheStripClosesOpens) {
    std::map<const DisplayObject*, int> taps;
    std::vector<Ref<ActivityIconButton>> icons;
    const auto counted = [&](const Ref<ActivityIconButton>& icon) {
        icon->setCallback(Callback<const MouseEvent&>::untied([&taps, at = icon.get()] { ++taps[at]; }));
        icons.push_back(icon);
        return icon;
    };
    GActivityPanelView::getInstance().onSetActivity(
        counted(make<ActivityIconButton>(ICON_entrance, "ArenaEntranceIcon")), 1);
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5, 7, 8, 10}) {
        counted(show(type))->restartByNewTime(600);
    }
    // Their times show, and the solo story's button comes a moment after entry; the others go aside for it.
    advance(2500);
    ASSERT_GT(icons.back()->stageBounds().y, icons.front()->stageBounds().bottom()) << "all on one line";
    std::vector<Rect> seen;
    for (const auto& icon : icons) {
        seen.push_back(icon->getTipDisplayObject()->stageBounds());
    }
    player.tap("barHandle");
    advance(500);
    player.tapText("背包");
    advance(500);
    ASSERT_TRUE(screen.has("OverBag"));
    ASSERT_TRUE(std::ranges::any_of(seen, [&](const Rect& place) {
        return screen.get("OverBag")->asContainer()->contains(screen.stage().targetAt(place.center()));
    })) << "the bag stands over no icon";
    ASSERT_TRUE(std::ranges::any_of(GActivityPanelView::getInstance().children(), [&](const auto& icon) {
        return !screen.get("OverBag")->asContainer()->contains(
            screen.stage().targetAt(icon->stageBounds().center()));
    })) << "the bag stands over the whole strip";
    // One more comes, for which the lines have room.
    counted(show(12))->restartByNewTime(600);
    advance(1000);
    screen.shot("hud-strip-under-a-window");
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Rect now = icons[i]->getTipDisplayObject()->stageBounds();
        EXPECT_TRUE(now == seen[i]) << fmt::format(
            "{} moved from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) under the window", describe(*icons[i]),
            seen[i].x, seen[i].y, now.x, now.y);
    }
    player.tap("OverBag/closeBtn");
    ASSERT_FALSE(screen.has("OverBag"));
    advanceFrames(1);
    advance(300);
    // First the icons that now stand where the player saw another before the window came, as 战场 where
    // 竞技场 stood: the player sees them there as the window goes.
    std::vector<Ref<ActivityIconButton>> inTurn = icons;
    const auto onAnothersPlace = [&](const Ref<ActivityIconButton>& icon) {
        const Point centre = icon->getTipDisplayObject()->stageBounds().center();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (icons[i] != icon && seen[i].contains(centre)) {
                return true;
            }
        }
        return false;
    };
    std::ranges::stable_partition(inTurn, onAnothersPlace);
    for (const auto& icon : inTurn) {
        const int before = taps[icon.get()];
        player.tap(icon->getTipDisplayObject()->stageBounds().center());
        EXPECT_EQ(taps[icon.get()], before + 1) << describe(*icon) << " did not take the tap where it stands";
        advance(100);
    }
}

// Icons that come while the player watches, where no line of the strip has room for them, make the others
// smaller alike by as little as gives a line room, and none goes to another line nor changes its place in the
// order: the player sees them draw together along their lines, the one that came at the free end.
TEST_F(ActivityStrip, IconsThatFindNoRoomMakeTheOthersSmallerAlongTheirLines) {
    advance(5000);
    // Laid out while the strip is hidden, at the size that fits them with room for one more.
    const auto panel = make<Sprite>();
    ActivityController::coverActivityRows(panel.get(), true);
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter, 5, 7, 8, 10, 12, 13, 14}) {
        show(type)->restartByNewTime(600);
    }
    advance(1100);
    ActivityController::coverActivityRows(panel.get(), false);
    advance(1100);
    ActivityPanelView& firstRow = ActivityPanelView::getInstance();
    const auto stripIcons = [&firstRow] {
        std::vector<Ref<DisplayObject>> all = firstRow.children();
        std::ranges::copy(GActivityPanelView::getInstance().children(), std::back_inserter(all));
        return all;
    };
    // Each icon's line, from the top, and its place along it, from the left.
    const auto where = [&stripIcons](const Ref<DisplayObject>& icon) {
        std::vector<double> tops;
        for (const Ref<DisplayObject>& each : stripIcons()) {
            tops.push_back(each->stageBounds().y);
        }
        std::ranges::sort(tops);
        tops.erase(
            std::unique(tops.begin(), tops.end(), [](double a, double b) { return std::abs(a - b) < 8; }),
            tops.end());
        const Rect box = icon->stageBounds();
        const auto line =
            std::ranges::find_if(tops, [&box](double top) { return std::abs(top - box.y) < 8; });
        return std::pair{line - tops.begin(), box.x};
    };
    const std::vector<Ref<DisplayObject>> before = stripIcons();
    std::map<const DisplayObject*, std::pair<std::ptrdiff_t, double>> seen;
    for (const Ref<DisplayObject>& icon : before) {
        seen[icon.get()] = where(icon);
    }
    const double size = firstRow.iconScale();
    ASSERT_LT(size, 1);
    screen.shot("hud-strip-before-no-room");
    std::vector<Ref<ActivityIconButton>> came;
    for (const int type : {ICON_battleground, ICON_beastFighting, Icon_sportenter}) {
        came.push_back(show(type));
        came.back()->restartByNewTime(600);
        advance(1100);
    }
    screen.shot("hud-strip-no-room");
    EXPECT_LT(firstRow.iconScale(), size) << "no icon found no room";
    EXPECT_GE(firstRow.iconScale(), size - 0.1) << "the icons grew much smaller";
    for (const Ref<DisplayObject>& icon : before) {
        const auto [line, x] = where(icon);
        EXPECT_EQ(line, seen[icon.get()].first)
            << fmt::format("{} went from line {} to line {}", describe(*icon), seen[icon.get()].first, line);
        for (const Ref<DisplayObject>& other : before) {
            const auto [otherLine, otherX] = where(other);
            if (otherLine == line && seen[other.get()].first == seen[icon.get()].first &&
                seen[other.get()].second < seen[icon.get()].second) {
                EXPECT_LT(otherX, x) << describe(*other) << " passed " << describe(*icon);
            }
        }
    }
    for (const auto& icon : came) {
        EXPECT_TRUE(player.canReach(icon->getTipDisplayObject()));
        EXPECT_LE(where(icon).first, 1) << describe(*icon) << " below the two lines";
    }
}

TEST_F(ActivityStrip, OnlyAPressOnTheIconCallsItWhenReleased) {
    int taps = 0;
    const auto icon = show(ICON_beastFighting);
    icon->setCallback(Callback<const MouseEvent&>::untied([&taps] { ++taps; }));
    // The press that closes a window lying over the icon ends over the icon.
    player.press(Point(1, 1)).moveTo(icon->getTipDisplayObject()).release();
    EXPECT_EQ(taps, 0);
    player.tap(icon->getTipDisplayObject());
    EXPECT_EQ(taps, 1);
}

TEST_F(ActivityStrip, APressOnACountdownCallsNothingAndDoesNotFallThrough) {
    int taps = 0;
    const auto icon = show(Icon_sportenter);
    icon->setCallback(Callback<const MouseEvent&>::untied([&taps] { ++taps; }));
    const Point onText = icon->localToGlobal({30, 70});
    EXPECT_FALSE(icon->contains(screen.stage().targetAt(onText))) << "an empty countdown holds nothing";
    icon->restartByNewTime(90);
    advance(1000);
    EXPECT_TRUE(icon->contains(screen.stage().targetAt(onText)));
    player.tap(onText);
    EXPECT_EQ(taps, 0);
    icon->setTimeTextVisible(false);
    EXPECT_FALSE(icon->contains(screen.stage().targetAt(onText)));
}

TEST_F(ActivityStrip, APanelOverTheStripHidesBothRowsUntilTheLastIsGone) {
    const auto first = make<Sprite>();
    const auto second = make<Sprite>();
    const auto rowsShown = [] {
        return ActivityPanelView::getInstance().visible() && GActivityPanelView::getInstance().visible();
    };
    ActivityController::coverActivityRows(first.get(), true);
    ActivityController::coverActivityRows(second.get(), true);
    ActivityController::showActivityRows(true);
    EXPECT_FALSE(rowsShown()) << "a scene that shows the strip does not uncover it";
    ActivityController::coverActivityRows(first.get(), false);
    EXPECT_FALSE(rowsShown());
    ActivityController::coverActivityRows(second.get(), false);
    EXPECT_TRUE(rowsShown());
    ActivityController::showActivityRows(false);
    ActivityController::coverActivityRows(first.get(), false);
    EXPECT_FALSE(rowsShown()) << "uncovering does not override the scene";
}

TEST_F(ActivityStrip, TooltipsFollowTheWarAndTheBattlefield) {
    const auto war = show(ICON_battleground);
    const auto battlefield = show(Icon_sportenter);
    war->restartByNewTime(61);
    battlefield->restartByNewTime(61);
    advance(1000);
    EXPECT_EQ(war->tips(), "剩余时间:01:00\n请前往帮派领地【茎荒使者】处进入帮战");
    EXPECT_TRUE(battlefield->tips().starts_with("报名剩余时间：01:00\n未报名\n亲爱的玩家请注意"));

    SceneManager::getInstance().currentId = 520;
    GymkhanaManager::getInstance().curState = 2;
    advance(1000);
    EXPECT_EQ(war->tips(), "剩余时间:00:59");
    EXPECT_EQ(battlefield->tips(), "战场准备剩余时间：00:59\n");
}

} // namespace
} // namespace korivan::test
