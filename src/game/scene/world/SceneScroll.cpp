#include "game/scene/world/SceneScroll.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/BattlegroundSite.hpp"
#include "game/actors/IElement.hpp"
#include "game/actors/LiveThing.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/daily/events.hpp"
#include "game/dialog/DialogController.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/scene/world/hudPieces.hpp"
#include "game/scene/world/wordsInSight.hpp"
#include "game/wars/events.hpp"
#include "platform/Clock.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/BigMessage.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>
#include <vector>

namespace korivan {
namespace {

/// The share of the remaining way that one frame covers.
constexpr double kEasing = 0.12;
constexpr double kCloseEnough = 20;
/// The same toward the place that shows a fight clear of the HUD: a foe felled with one blow is gone before
/// the usual pace gets there.
constexpr double kToTheFight = 0.4;
/// How far the figures of a couple stand off a panel down the screen's side.
constexpr double kBesidePanel = 4;
constexpr double kQuakeSize = 30;
constexpr double kQuakeSeconds = 0.4;
/// How far above the role, foot to foot, what it chose may stand for the camera to keep it in sight.
constexpr double kNearAbove = 300;
/// How far down the screen, as a share of its height, the role's feet may go for the NPC to clear the HUD.
constexpr double kLowestFeet = 0.75;
/// How far the role may step from where it began to talk before the camera lets the NPC go.
constexpr double kGoneOn = 60;
/// The steps by which the camera tries places aside for an NPC that the HUD would stand on.
constexpr double kAsideStep = 10;
/// The steps by which the camera tries places for the two who talk, where the HUD would stand on them.
constexpr double kTryStep = 20;
/// The finer steps by which the camera tries places between those, for the group of a wedding.
constexpr double kFineStep = 2;
/// Between the ceremony's lines at the top and the couple's names.
constexpr double kBelowTheLines = 6;
/// The room that what one of the ceremony's three says takes over the head, before it is said: a bubble of
/// three rows, as the longest of its lines is on every screen, and as wide as a bubble is.
constexpr double kWordsHigh = 80;
constexpr double kWordsWide = 187;
/// How long after the map's stone is asked for the camera waits for the role to be set down beside the NPC.
constexpr std::int64_t kStoneMilliseconds = 10'000;
/// Between the icons at the top and the name of the monster that the role fights below them, or the couple's.
constexpr double kBelowTheHud = 4;
/// The steps by which the camera takes back a drop that would put the role on the HUD along the bottom.
constexpr double kDownStep = 4;
/// The share of the screen's height, from its top, where the HUD that a boss above the role comes in from
/// under begins: the portrait, its bars and the buttons beside it, not those down the sides.
constexpr double kTopOfTheHud = 0.25;
/// How much lower than shows a boss above clear the role may stand past its room's side, for its own name to
/// come out from under what the room keeps it off there, as 下一波.
constexpr double kLowerPastTheRoom = 60;
/// The share of the role's figure, from its top, that keeps off the HUD along the bottom as the camera takes
/// it down for a boss above: its feet may go in under a button.
constexpr double kAboveTheFeet = 0.75;

/// How far from where the role comes into a scene, across and up or down, an NPC stands beside it there.
constexpr double kCameInAcross = 200;
constexpr double kCameInUpOrDown = 100;
/// How long after the role comes in the HUD may still come over that NPC, as the strip's icons come.
constexpr std::int64_t kCameInMilliseconds = 2'000;
/// How near the role a monster that it fights stands once he has come up to it, across and up or down.
constexpr Point kBesideTheRole{1.5 * TileUtil::tileWidth, 2.5 * TileUtil::tileHeight};

/// The area of a figure under the HUD, in square pixels, that is not worth the camera's going further.
constexpr double kSliver = 100;
/// How much more of the two figures, in square pixels, may come under the HUD at the place held for a fight
/// before the camera looks again: a blow's sweep or a step's stride reaches that far for a moment, and the
/// screen that went after each of them moved three or four times in as many seconds.
constexpr double kStrideUnderTheHud = 2000;

/// Never outwards at the map's left or top edge.
double quakeAlong(double offset) {
    return offset > -kQuakeSize ? -kQuakeSize : kQuakeSize;
}

/// What the role walks up to and stays beside, to be seen with it: an NPC it talks to, and a flag or a
/// stronghold of the guild war that it opens, occupies or hands in at.
bool isStayedBeside(const IElement* chosen) {
    return dynamic_cast<const NPC*>(chosen) != nullptr ||
           dynamic_cast<const BattlegroundSite*>(chosen) != nullptr;
}

/// Its name, which an NPC draws on a layer of its own.
const DisplayObject* nameOf(const IElement& beside) {
    if (const auto* npc = dynamic_cast<const NPC*>(&beside)) {
        return npc->nameLabel().get();
    }
    if (const auto* thing = dynamic_cast<const LiveThing*>(&beside)) {
        return thing->nameLayer.get();
    }
    return nullptr;
}

} // namespace

void SceneScroll::init() {
    model().addEventListener(SceneManager::FOCUS_POS_CHANGE, this, [this] { isEasing_ = true; });
    bus().addWeakEventListener(EventName::SCREEN_QUAKE, this, &SceneScroll::screenQuake);
    bus().addWeakEventListener(EventName::TASK_DAILY_TRANSMIT, this, &SceneScroll::onStone);
    // The world map's own page of a place sends its teleport to an NPC there by a road of its own.
    bus().addWeakEventListener(EventName::WORLD_TRANSFER, this, [this](const WorldTransfer& order) {
        onStone({.type = order.type, .id = order.id, .moneyType = order.moneyType});
    });
    // A talk opens where the role already stood beside the NPC as well, with no walk to him chosen first.
    scene().addEventListener(MapEvent::TRIGGER_NPC, this, [this](const MapEvent& talk) {
        if (const Ref<NPC> npc = parts().actors->npc(talk.clickId)) {
            npc_ = npc;
            talkingAt_ = model().rolePos();
        }
    });
    // So does the guild war's flag or stronghold that the role already stood within reach of as it was
    // chosen, with no walk to it on which the camera could note it, as its bar comes up over it.
    for (const auto& reached :
         {EventName::BATTLEGROUND_TAKE, EventName::BATTLEGROUND_OCCUPY, EventName::BATTLEGROUND_TURN_IN}) {
        bus().addWeakEventListener(reached, this, &SceneScroll::onSiteReached);
    }
}

void SceneScroll::onSiteReached(const Ref<DisplayObject>& site) {
    const Ref<BattlegroundSite> reached = site.as<BattlegroundSite>();
    if (!reached) {
        return;
    }
    npc_ = reached;
    talkingAt_ = model().rolePos();
    const std::tuple tile{reached->xx, reached->yy};
    strongholdTile_ = reached.as<BattlegroundFlagReceiver>() ? std::optional(tile) : std::nullopt;
    flagTile_ = reached.as<BattlegroundFlag>() ? std::optional(tile) : std::nullopt;
}

double SceneScroll::roomForTheTarget(Point goal) const {
    const Ref<Player> own = role();
    const Ref<IElement> chosen = scene().clickTarget();
    // Once the walk to an NPC has let go of him, the role talks to him until it goes on.
    const Ref<IElement> talking = chosen ? Ref<IElement>() : npc_.lock();
    const IElement* const shown = chosen ? chosen.get() : talking.get();
    // A player chosen leaves the world where it stands, as his frame comes and goes.
    if (!own || shown == nullptr || !shown->isOnStage() || !model().roleRoom() || chosen.as<Player>()) {
        return 0;
    }
    // What the role has chosen near it and faces above it: a monster it fights, an NPC it talks to.
    const Rect target = shown->stageBounds();
    const Rect self = own->stageBounds();
    const double across = std::abs(target.center().x - self.center().x);
    const double up = self.bottom() - target.bottom();
    if (across > model().roleRoom()->width / 2 || up <= 0 || up > kNearAbove) {
        return 0;
    }
    const Point shift = (Point() - goal) - offset_;
    // A monster the role fights has a place of his own (`placeForTheFought`).
    if (chosen.as<LiveThing>()) {
        return 0;
    }
    const auto underTheHud = [&](const Rect& piece) {
        const Rect there{piece.x + shift.x, piece.y + shift.y, piece.width, piece.height};
        return std::ranges::any_of(model().lastingHudOverTheWorld(),
                                   [&there](const Rect& hud) { return hud.intersects(there); });
    };
    // The NPC the role has walked up to and talks to is there to be read: his name counts with his figure.
    std::vector<Rect> pieces = drawnPieces(*shown);
    // An NPC's name is drawn on a layer of its own, over the figures.
    if (const auto* npc = dynamic_cast<const NPC*>(shown);
        npc != nullptr && npc->nameLabel()->parent() != npc && npc->nameLabel()->isOnStage()) {
        std::ranges::copy(drawnPieces(*npc->nameLabel()), std::back_inserter(pieces));
    }
    if (std::ranges::none_of(pieces, underTheHud)) {
        return 0;
    }
    // The room keeps the role's name clear, not the cart that rides over it to the NPC it talks to.
    const double top = talking && own->nameLayer->isOnStage() ? own->nameLayer->stageBounds().y : self.y;
    return std::max(0.0, top - target.y);
}

std::optional<Point> SceneScroll::placeForTheFought(Point goal) {
    const Ref<Player> own = role();
    const Ref<LiveThing> fought = scene().clickTarget().as<LiveThing>();
    // The foe felled at a blow is thrown back and fades where he fell for a second, no longer chosen: the
    // screen stays where the fight was until his body has gone, unless the role goes on first. Going back at
    // that blow took him further up with his throw, to the top edge.
    if (fought_ && own && !own->isMoving() && (!fought || fought.get() == fought_->who)) {
        if (const Ref<LiveThing> felled = fought_->foe.lock();
            felled && felled->pose() == PoseState::DEAD && felled->isOnStage()) {
            return fought_->focus;
        }
    }
    if (!own || !fought || fought.as<Player>() || !fought->isOnStage() || fought->pose() == PoseState::DEAD ||
        !model().roleRoom()) {
        fought_.reset();
        return std::nullopt;
    }
    // A foe within a screen across and a few rows up or down, who stands between the screen's top and bottom
    // edges: one the role fights or is about to. One further up or down comes into sight as the role goes to
    // him.
    const Point feet = own->localToGlobal();
    const Point hisFeet = fought->localToGlobal();
    if (std::abs(hisFeet.x - feet.x) > StageProxy::width() || std::abs(hisFeet.y - feet.y) > kNearAbove ||
        hisFeet.y < 0 || hisFeet.y > StageProxy::height()) {
        fought_.reset();
        return std::nullopt;
    }
    // What the two show on the stage as the screen stands now: the role's figure, bar and name, and the
    // foe's figure and name.
    const auto piecesOf = [](std::initializer_list<const Ref<Sprite>*> layers) {
        std::vector<Rect> pieces;
        for (const Ref<Sprite>* layer : layers) {
            if (*layer && (*layer)->isOnStage() && (*layer)->visible()) {
                std::ranges::copy(drawnPieces(**layer), std::back_inserter(pieces));
            }
        }
        return pieces;
    };
    std::vector<Rect> pieces =
        piecesOf({&own->shadowLayer, &own->bodyLayer, &own->hpLayer, &own->nameLayer, &own->stateLayer});
    // Their names, which are there to be read, where they stand now.
    std::vector<Rect> names = piecesOf({&own->nameLayer, &fought->nameLayer});
    // A boss's words as the role strikes him, as 试炼守卫's, stand over his name for seconds: they count with
    // him.
    const auto* const monster = dynamic_cast<const Monster*>(fought.get());
    const bool says = monster != nullptr && monster->monsterVo && monster->monsterVo->isBoss() &&
                      fought->chatLayer && fought->chatLayer->numChildren() > 0;
    std::vector<Rect> his = says ? piecesOf({&fought->bodyLayer, &fought->nameLayer, &fought->chatLayer})
                                 : piecesOf({&fought->bodyLayer, &fought->nameLayer});
    const auto alsoAt = [](std::vector<Rect>& those, Point by) {
        const std::size_t standing = those.size();
        for (std::size_t each = 0; each < standing; ++each) {
            those.push_back(those[each].translated(by.x, by.y));
        }
    };
    // The role that walks up to him counts where its walk ends as well as where it stands.
    Point meets = feet;
    if (const Player::Path& path = own->getCurrentPath(); !path.empty()) {
        meets = feet + (path.back() - own->position());
        alsoAt(pieces, meets - feet);
    }
    // One further off walks up to the role, as a monster struck from afar does: he counts where he will
    // stand beside it as well as where he stands, so that the screen need not go after him on his way. One
    // who does not walk stays where he stands, and the role goes to him.
    const bool walks = fought->speed() > 0;
    if (walks && (std::abs(hisFeet.x - meets.x) > kBesideTheRole.x ||
                  std::abs(hisFeet.y - meets.y) > kBesideTheRole.y)) {
        alsoAt(his,
               meets + Point(hisFeet.x < meets.x ? -TileUtil::tileWidth : TileUtil::tileWidth, 0) - hisFeet);
    }
    // Either may step a row up or down as the fight goes on, the role and a foe who walks.
    std::vector<Rect> aRowOff;
    const auto stepping = [&aRowOff](const std::vector<Rect>& those) {
        for (const Rect& piece : those) {
            aRowOff.push_back(piece.translated(0, TileUtil::tileHeight));
            aRowOff.push_back(piece.translated(0, -TileUtil::tileHeight));
        }
    };
    stepping(pieces);
    if (walks) {
        stepping(his);
    }
    std::ranges::copy(his, std::back_inserter(pieces));
    if (pieces.empty()) {
        fought_.reset();
        return std::nullopt;
    }
    // What the HUD stands on the screen for good, and beyond the screen's edges, where a figure or a name is
    // as lost as under it; not the frame of the one chosen, which comes and goes with the choice, nor the
    // notices that go by themselves.
    const std::vector<Rect>& all = model().hudOverTheWorld();
    const std::vector<Rect> frame(all.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                    model().lastingHudOverTheWorld().size(), all.size())),
                                  all.end());
    std::vector<Rect> hud = drawnStandingHudPieces();
    std::erase_if(hud, [&frame](const Rect& piece) {
        return std::ranges::any_of(frame, [&piece](const Rect& each) { return each.intersects(piece); });
    });
    // Where a name fades, among the icons and their words, as well.
    std::ranges::copy(model().lastingHudOverTheWorld(), std::back_inserter(hud));
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    for (const Rect& beyond :
         {Rect{-width, -height, 3 * width, height}, Rect{-width, height, 3 * width, height},
          Rect{-width, 0, width, height}, Rect{width, 0, width, height}}) {
        hud.push_back(beyond);
    }
    // Only the HUD that the two could meet at a focus is weighed there.
    Rect reach = pieces.front();
    for (const std::vector<Rect>* those : {&pieces, &aRowOff}) {
        for (const Rect& piece : *those) {
            reach = reach.united(piece);
        }
    }
    std::vector<Rect> near;
    const auto covered = [&hud, &near, &reach](const std::vector<Rect>& those, Point moved) {
        near.clear();
        std::ranges::copy_if(hud, std::back_inserter(near), [&](const Rect& each) {
            return each.intersects(reach.translated(moved.x, moved.y));
        });
        double area = 0;
        for (const Rect& piece : those) {
            const Rect there = piece.translated(moved.x, moved.y);
            for (const Rect& each : near) {
                const Rect met = each.intersection(there);
                area += met.width * met.height;
            }
        }
        return area;
    };
    // How a focus does: first how much of the two it leaves under the HUD, then how much of them a row off.
    struct Place {
        Point focus;
        double lost = 0;
        double aRowOff = 0;
    };
    const auto placeAt = [&](Point focus) {
        const Point moved = (Point() - focus) - offset_;
        return Place{.focus = focus, .lost = covered(pieces, moved), .aRowOff = covered(aRowOff, moved)};
    };
    const auto namesLostAt = [&](Point focus) { return covered(names, (Point() - focus) - offset_); };
    // The place found holds while the two names leave no more under the HUD there than when it was found,
    // and the figures no more than a stride's worth: the figures move with each blow and each step of the
    // foe who comes up, and the screen stays.
    if (fought_ && fought_->who == fought.get() &&
        namesLostAt(fought_->focus) <= fought_->namesLost + kSliver &&
        placeAt(fought_->focus).lost <= fought_->lost + kStrideUnderTheHud) {
        return fought_->focus;
    }
    // Where the screen as it would go leaves both clear, a row off too, but for a sliver of a corner, it goes
    // there as for any walk.
    if (const Place there = placeAt(goal); there.lost <= kSliver && there.aRowOff <= kSliver) {
        fought_.reset();
        return std::nullopt;
    }
    // Else to the place that leaves the least of them under the HUD, then the least a row off, and of those
    // the nearest to where it stands, half a screen each way at most.
    const Point from = fought_ ? fought_->focus : goal;
    const double widest = std::max(0.0, model().width() - width);
    const double tallest = std::max(0.0, model().height() - height);
    std::vector<Place> places;
    // The place held is tried first, as the nearest: where it does as well as any, the screen stays.
    if (fought_ && fought_->who == fought.get()) {
        places.push_back(placeAt(fought_->focus));
    }
    for (double dx = -width / 2; dx <= width / 2; dx += kAsideStep) {
        for (double dy = -height / 2; dy <= height / 2; dy += kAsideStep) {
            places.push_back(placeAt({std::clamp(std::trunc(goal.x + dx), 0.0, widest),
                                      std::clamp(std::trunc(goal.y + dy), 0.0, tallest)}));
        }
    }
    const double least = std::ranges::min(places, {}, &Place::lost).lost;
    std::erase_if(places, [least](const Place& place) { return place.lost > least; });
    const double leastOff = std::ranges::min(places, {}, &Place::aRowOff).aRowOff;
    std::erase_if(places, [leastOff](const Place& place) { return place.aRowOff > leastOff + kSliver; });
    const Place found =
        std::ranges::min(places, {}, [&from](const Place& place) { return (place.focus - from).length(); });
    fought_ = Fought{.who = fought.get(),
                     .foe = fought,
                     .focus = found.focus,
                     .lost = found.lost,
                     .namesLost = namesLostAt(found.focus)};
    return fought_->focus;
}

SceneScroll::FoughtPlace SceneScroll::placeForTheBossAbove(Point goal) {
    const Ref<Player> own = role();
    if (!own || !model().roleRoom()) {
        bossAbove_.reset();
        return {};
    }
    // A boss waits where he stands, as 试炼守卫 at the top of the trial's court: the role that walked up to
    // him stood where the screen keeps a role that walks up, and he, his figure and his name, over the
    // screen's top edge until it struck him. The camera takes the role down for the nearest such boss above
    // it, within the screen's reach up and across, by as much as brings him in under the edge. Aside of the
    // role, or further up than one it would strike, he stood over the edge as well where it stopped after a
    // fight on the way.
    const Rect self = own->stageBounds();
    const Rect& room = *model().roleRoom();
    const Point shift = (Point() - goal) - offset_;
    const Monster* nearest = nullptr;
    double nearestUp = 0;
    bool nearestNear = false;
    for (const auto& [id, monster] : parts().actors->monsters()) {
        if (!monster || !monster->monsterVo || !monster->monsterVo->isBoss() || !monster->isOnStage() ||
            !monster->visible() || monster->pose() == PoseState::DEAD) {
            continue;
        }
        const Rect target = monster->stageBounds();
        const double up = self.bottom() - target.bottom();
        const double across = std::abs(target.center().x - self.center().x);
        if (across > StageProxy::width() / 2 || up <= 0 || up > StageProxy::height() ||
            (nearest != nullptr && up >= nearestUp)) {
            continue;
        }
        nearest = monster.get();
        nearestUp = up;
        nearestNear = across <= room.width / 2 && up <= kNearAbove;
    }
    if (nearest == nullptr) {
        bossAbove_.reset();
        return {};
    }
    std::vector<Rect> his;
    double top = std::numeric_limits<double>::infinity();
    for (const Ref<Sprite>* layer : {&nearest->bodyLayer, &nearest->nameLayer}) {
        if (*layer && (*layer)->isOnStage() && (*layer)->visible()) {
            for (const Rect& piece : drawnPieces(**layer)) {
                top = std::min(top, piece.y + shift.y);
                his.push_back(piece);
            }
        }
    }
    // Under the edge his name still lay under the portrait and its bars at the top left, where the strip is
    // hidden, as in a dungeon, and was not read; so may it under an icon or a button that stands at the top,
    // as 退出副本 there. He comes in from under what the HUD draws at the top as well, and from off the
    // screen's sides.
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    const std::vector<Rect> hud = drawnHudPieces();
    std::vector<Rect> over = model().lastingHudOverTheWorld();
    std::ranges::copy(model().iconsAloneOverTheWorld(), std::back_inserter(over));
    over.push_back({-width, -height, 3 * width, height});
    over.push_back({-width, 0, width, height});
    over.push_back({width, 0, width, height});
    std::ranges::copy_if(hud, std::back_inserter(over),
                         [height](const Rect& piece) { return piece.y < height * kTopOfTheHud; });
    // How far down he must go, with the screen `across` further right, to stand under each piece that his
    // figure or his name would meet; a piece cleared may bring them onto one further down.
    const auto needAt = [&](double across) {
        double need = 0;
        for (double more = 1; more > 0 && need <= height; need += more) {
            more = 0;
            for (const Rect& piece : his) {
                const Rect there = piece.translated(shift.x - across, shift.y + need);
                for (const Rect& each : over) {
                    if (each.intersects(there)) {
                        more = std::max(more, each.bottom() + kBelowTheHud - there.y);
                    }
                }
            }
        }
        return need;
    };
    // The role's name and figure, its feet aside, meet no more of what lies along the bottom, the chat, the
    // bar and the buttons, than where they stand.
    std::vector<Rect> mine;
    for (const Ref<Sprite>* layer : {&own->bodyLayer, &own->hpLayer, &own->nameLayer, &own->stateLayer}) {
        if (*layer && (*layer)->isOnStage() && (*layer)->visible()) {
            for (Rect piece : drawnPieces(**layer)) {
                piece.height *= layer == &own->bodyLayer ? kAboveTheFeet : 1;
                mine.push_back(piece);
            }
        }
    }
    const auto covered = [&](double across, double down) {
        double area = 0;
        for (const Rect& piece : mine) {
            const Rect there = piece.translated(shift.x - across, shift.y + down);
            for (const Rect& each : hud) {
                const Rect met = each.intersection(there);
                area += met.width * met.height;
            }
        }
        return area;
    };
    // Where the camera keeps the role in its room: its place in the scene, which its figure may stand a
    // few pixels off as it ends a walk.
    const std::optional<Point>& at = model().rolePos();
    const double feet = at ? at->y - goal.y : own->localToGlobal().y + shift.y;
    const double roleX = at ? at->x - goal.x : own->localToGlobal().x + shift.x;
    const double widest = std::max(0.0, model().width() - width);
    const auto withPlace = [&](FoughtPlace place) {
        place.lowerBy = place.drop > 0 ? std::max(0.0, feet + place.drop - room.y) : 0;
        bossAbove_ = BossAbove{.who = nearest, .goal = goal, .at = at, .place = place};
        return place;
    };
    // The place found holds while neither he, the role nor the goal moves and it still shows him clear, as
    // his figure moves while he waits.
    if (bossAbove_ && bossAbove_->who == nearest && bossAbove_->goal == goal && bossAbove_->at == at &&
        needAt(bossAbove_->place.across) <= bossAbove_->place.drop) {
        return bossAbove_->place;
    }
    if (needAt(0) <= 0) {
        return withPlace({});
    }
    // Straight down where that shows him clear, of the cards down the sides too; else aside, by as little as
    // does, the role staying in its room and, as far down as it goes, off what lies along the bottom no less
    // than before: beside the round buttons that the bar opens over the left, the role goes right of them.
    const auto showsHimClear = [&](double across, double drop) {
        return std::ranges::none_of(his, [&](const Rect& piece) {
            const Rect there = piece.translated(shift.x - across, shift.y + drop);
            return std::ranges::any_of(hud, [&there](const Rect& each) { return each.intersects(there); });
        });
    };
    // The room is kept off what stands beside the screen's middle from top to bottom, as 下一波 and its time
    // right of it in the trial's court: a role that stands lower than those may go past the room's side,
    // where its figure and its name, whole, meet none of the HUD nor the words under which names fade, and
    // stay on the screen. Up the court the role stood low at the room's right end, and his name under the
    // portrait, where a step further right showed both clear.
    std::vector<Rect> whole;
    for (const Ref<Sprite>* layer :
         {&own->shadowLayer, &own->bodyLayer, &own->hpLayer, &own->nameLayer, &own->stateLayer}) {
        if (*layer && (*layer)->isOnStage() && (*layer)->visible()) {
            std::ranges::copy(drawnPieces(**layer), std::back_inserter(whole));
        }
    }
    // A name fades where its box meets those words, not only where its letters do; the box keeps a few
    // pixels off them, which the screen may end up short of or past.
    const std::optional<Rect> nameBox =
        own->nameLayer && own->nameLayer->isOnStage()
            ? std::optional(own->nameLayer->stageBounds().inflated(kBelowTheHud, kBelowTheHud))
            : std::nullopt;
    const Rect screen{0, 0, width, height};
    const auto standsClear = [&](double across, double drop) {
        const auto clearOf = [&](const Rect& piece, const std::vector<Rect>& by) {
            const Rect there = piece.translated(shift.x - across, shift.y + drop);
            return screen.intersection(there) == there &&
                   std::ranges::none_of(by, [&there](const Rect& each) { return each.intersects(there); });
        };
        return std::ranges::all_of(whole, [&](const Rect& piece) { return clearOf(piece, hud); }) &&
               (!nameBox || clearOf(*nameBox, model().hudOverTheWorld()));
    };
    const double now = covered(0, 0);
    for (double aside = 0; aside <= width / 4; aside += kAsideStep) {
        for (const double across : {aside, -aside}) {
            if (aside > 0 || across >= 0) {
                const double least = needAt(across);
                double drop = least;
                const double x = goal.x + across;
                const double standsAt = roleX - across;
                const bool inItsRoom = standsAt >= room.x && standsAt <= room.right();
                // Past the room's side, a little lower where that takes the role's name from under 下一波.
                while (!inItsRoom && !standsClear(across, drop) && drop + kDownStep <= goal.y &&
                       feet + drop + kDownStep <= room.bottom() &&
                       drop + kDownStep <= least + kLowerPastTheRoom) {
                    drop += kDownStep;
                }
                if (x >= 0 && x <= widest && drop <= goal.y && feet + drop <= room.bottom() &&
                    covered(across, drop) <= now && showsHimClear(across, drop) &&
                    (inItsRoom || standsClear(across, drop))) {
                    FoughtPlace place{.across = across, .drop = drop};
                    if (!inItsRoom) {
                        const double left = std::min(room.x, standsAt);
                        const double right = std::max(room.right(), standsAt);
                        place.room = Rect{left, room.y, right - left, room.height};
                    }
                    return withPlace(place);
                }
            }
        }
    }
    // Where no place shows him clear: one near above the role as far down as the room goes, no further than
    // the feet may stand for an NPC; any within reach in under the edge, where the room leaves that.
    double drop = 0;
    if (nearestNear) {
        drop = std::min(needAt(0), std::max(0.0, std::min(room.bottom(), height * kLowestFeet) - feet));
    }
    if (const double underTheEdge = top < 0 ? kBelowTheHud - top : 0;
        drop < underTheEdge && underTheEdge <= room.bottom() - feet && covered(0, underTheEdge) <= now) {
        drop = underTheEdge;
    }
    return withPlace({.drop = drop});
}

double SceneScroll::roomForTheNameOverTheRole(Point goal) const {
    const Ref<Player> own = role();
    if (!own || !own->nameLayer || !own->nameLayer->isOnStage() || !model().roleRoom()) {
        return 0;
    }
    // A standing monster's name that the role in front of it has raised stands on the role's own, one over
    // the other, as the 龙柱's over a role that has walked up to strike it: the camera keeps the two clear of
    // the icons together, where the raised one faded under the strip's timers unread.
    const Rect name = own->nameLayer->stageBounds();
    const Point shift = (Point() - goal) - offset_;
    double room = 0;
    // `beside`: a name raised in the same stagger as the role's, over a name beside it rather than over the
    // role's own.
    const auto makeRoomFor = [&](const Rect& over, bool beside) {
        const bool above = over.y < name.y && over.bottom() <= name.y + kCloseEnough;
        const bool stacked = above && (beside || (over.right() > name.x && over.x < name.right()));
        const Rect there = over.translated(shift.x, shift.y);
        // Above the screen's top edge it is as lost as under the icons.
        const auto underTheHud = [&there](const Rect& hud) { return hud.intersects(there); };
        if (stacked && (there.y < 0 || std::ranges::any_of(model().lastingHudOverTheWorld(), underTheHud))) {
            room = std::max(room, name.y - over.y);
        }
    };
    for (const auto& [id, monster] : parts().actors->monsters()) {
        if (monster && monster->headLift() > 0 && monster->nameLayer->isOnStage() &&
            monster->nameLayer->visible()) {
            makeRoomFor(monster->nameLayer->stageBounds(), false);
        }
    }
    // What the player says stands in its bubble over the role's name for half a minute: where the icons at
    // the top would stand on it, as under the strip's two lines in the city on a small screen, the camera
    // takes the role down by as much as the bubble stands over its name, until the words have gone. Where
    // the role's room reaches the screen's top, as in 财神试炼's court, that leaves a long line's bubble of
    // seven rows over the edge: the role then goes down as far as brings the bubble's top in under the edge
    // and under what it would meet at the top.
    if (own->chatLayer && own->chatLayer->numChildren() > 0 && own->chatLayer->isOnStage() &&
        own->chatLayer->visible()) {
        const Rect said = wordsOverTheHead(*own);
        makeRoomFor(said, true);
        const Rect there = said.translated(shift.x, shift.y);
        double clear = 0;
        for (const Rect& hud : model().lastingHudOverTheWorld()) {
            if (hud.intersects(there) && hud.y <= there.y) {
                clear = std::max(clear, hud.bottom());
            }
        }
        if (there.y < clear) {
            const double feet = own->localToGlobal().y + shift.y;
            room = std::max(room, feet + (clear - there.y) - model().roleRoom()->y);
        }
    }
    // In the wedding's rooms a guest who comes in where the couple stands raises their names over the
    // guest's own, up under the strip's captions: the couple is what the guest came to see. Elsewhere the
    // players who stand about do not move the world as they come and go.
    if (!MarryController::isWeddingScene(model().currentId)) {
        return room;
    }
    for (const auto& [id, other] : scene().PlayerDic()) {
        if (other && other != own && other->headLift() > 0 && other->nameLayer &&
            other->nameLayer->isOnStage() && other->nameLayer->visible()) {
            makeRoomFor(other->nameLayer->stageBounds(), true);
        }
    }
    return room;
}

void SceneScroll::onStone(const DailyTransmit& order) {
    if (order.type == FindVo::kNpc) {
        stone_ = Stone{.npcType = order.id,
                       .from = model().rolePos(),
                       .until = Clock::getInstance().now() + kStoneMilliseconds};
    }
}

void SceneScroll::forgetWhoIsBeside() {
    npc_.reset();
    strongholdTile_.reset();
    roomForTheSite_ = 0;
    flagTile_.reset();
}

double SceneScroll::acrossForTheNpc() {
    const Ref<Player> own = role();
    const Ref<IElement> chosen = scene().clickTarget();
    // The NPC the role goes to, and then talks to once the walk has let go of it, until the role goes on.
    const std::optional<Point>& at = model().rolePos();
    // Set down by the map's stone beside the NPC it was asked for, the role stands by him as after a walk
    // up to him, once he is in the scene.
    if (stone_ && (chosen || Clock::getInstance().now() > stone_->until)) {
        stone_.reset();
    } else if (stone_ && at && (!stone_->from || (*at - *stone_->from).length() > kGoneOn)) {
        const auto& npcs = parts().actors->npcsByType();
        if (const auto found = npcs.find(stone_->npcType);
            found != npcs.end() && found->second && found->second->isOnStage()) {
            npc_ = found->second;
            strongholdTile_.reset();
            flagTile_.reset();
            talkingAt_ = at;
            stone_.reset();
        }
    }
    if (isStayedBeside(chosen.get())) {
        npc_ = chosen;
        talkingAt_.reset();
        const auto* const stronghold = dynamic_cast<const BattlegroundFlagReceiver*>(chosen.get());
        strongholdTile_ =
            stronghold != nullptr ? std::optional(std::tuple{stronghold->xx, stronghold->yy}) : std::nullopt;
        const auto* const flag = dynamic_cast<const BattlegroundFlag*>(chosen.get());
        flagTile_ = flag != nullptr ? std::optional(std::tuple{flag->xx, flag->yy}) : std::nullopt;
    } else if (chosen) {
        forgetWhoIsBeside();
    } else {
        // A stronghold that a guild takes goes up again on its tile under the guild's name: the role that
        // took it stands beside that one. So does a flag that stands again where the role took one.
        if (const Ref<IElement> was = npc_.lock();
            (strongholdTile_ || flagTile_) && (!was || !was->isOnStage())) {
            if (strongholdTile_) {
                const auto& strongholds = parts().objects->receivers();
                if (const auto found = strongholds.find(*strongholdTile_);
                    found != strongholds.end() && found->second && found->second->isOnStage()) {
                    npc_ = found->second;
                }
            }
            for (const auto& [key, flag] : parts().objects->flags()) {
                if (flagTile_ && flag && flag->isOnStage() && std::tuple{flag->xx, flag->yy} == *flagTile_) {
                    npc_ = flag;
                }
            }
        }
        if ((npc_ || flagTile_) && at) {
            if (!talkingAt_) {
                talkingAt_ = at;
            } else if ((*at - *talkingAt_).length() > kGoneOn) {
                forgetWhoIsBeside();
            }
        }
    }
    const Ref<IElement> shown = npc_.lock();
    if (!own || !shown || !shown->isOnStage()) {
        return 0;
    }
    // A few steps off, the screen shows the two either side of its middle, where the panels down the
    // screen's sides leave them both in sight; further off the role goes its own way.
    const Rect target = shown->stageBounds();
    const Rect self = own->stageBounds();
    const double screenWidth = StageProxy::width();
    const double between = target.center().x - self.center().x;
    if (std::abs(between) > screenWidth / 2 || std::abs(self.bottom() - target.bottom()) > kNearAbove) {
        forgetWhoIsBeside();
        return 0;
    }
    const double across = (target.center().x + self.center().x) / 2 - screenWidth / 2;
    // Where an icon or a head along the bottom, or another part of the HUD, would then stand on the NPC, the
    // two go aside from the middle by as little as leaves him clear, both still on the screen.
    // His name and the role's own, besides, keep off the icons and words under which names fade: a step
    // aside that cleared him must not put the role's name under the presents down the right.
    const std::vector<Rect> hud = drawnHudPieces();
    std::vector<Rect> names;
    for (const DisplayObject* label :
         {nameOf(*shown), static_cast<const DisplayObject*>(own->nameLayer.get())}) {
        if (label != nullptr && label->isOnStage() && label->visible()) {
            names.push_back(label->stageBounds());
        }
    }
    const auto clearAt = [&](double shift) {
        const Rect there{target.x - shift, target.y, target.width, target.height};
        const Rect role{self.x - shift, self.y, self.width, self.height};
        const auto meets = [](const Rect& box) {
            return [&box](const Rect& piece) { return piece.intersects(box); };
        };
        for (const Rect& name : names) {
            const Rect label{name.x - shift, name.y, name.width, name.height};
            if (std::ranges::any_of(model().hudOverTheWorld(), meets(label)) ||
                std::ranges::any_of(hud, meets(label))) {
                return false;
            }
        }
        return there.x >= 0 && there.right() <= screenWidth && role.x >= 0 && role.right() <= screenWidth &&
               std::ranges::none_of(hud, meets(there));
    };
    if (clearAt(across)) {
        return across;
    }
    for (double aside = kAsideStep; aside <= screenWidth / 2; aside += kAsideStep) {
        for (const double shift : {across + aside, across - aside}) {
            if (clearAt(shift)) {
                return shift;
            }
        }
    }
    return across;
}

Ref<Player> SceneScroll::partnerBeside() const {
    // Wherever the two stand together, in the wedding's rooms or in the city after, the spouse is to be seen
    // with the role, its name clear of the icons as the role's own.
    const Ref<Player> own = role();
    if (!own) {
        return nullptr;
    }
    const std::string& partner = ownRole().peiou();
    if (partner.empty()) {
        return nullptr;
    }
    const Rect self = own->stageBounds();
    for (const auto& [id, other] : scene().PlayerDic()) {
        if (!other || other == own || !other->playerVo || other->playerVo->name() != partner ||
            !other->isOnStage()) {
            continue;
        }
        const Rect target = other->stageBounds();
        if (std::abs(target.center().x - self.center().x) > StageProxy::width() / 2 ||
            std::abs(self.bottom() - target.bottom()) > kNearAbove) {
            return nullptr;
        }
        return other;
    }
    return nullptr;
}

double SceneScroll::acrossForThePartner() const {
    const Ref<Player> own = role();
    const Ref<Player> other = partnerBeside();
    if (!own || !other) {
        return 0;
    }
    // The spouse a few steps off: the two stand either side of the screen's middle, where the panels down
    // its sides and the icons at its top corners leave both in sight on a small screen too.
    const double screenWidth = StageProxy::width();
    const Rect self = own->stageBounds();
    const Rect target = other->stageBounds();
    double across = (target.center().x + self.center().x) / 2 - screenWidth / 2;
    // Where the portrait at the top left or the icons at the top right still reach one of them, the two
    // go the other way, by as much and what the easing stops short by, as far as both stay on the screen.
    std::vector<Rect> boxes{self, target};
    for (const Ref<Player>& each : {own, other}) {
        if (each->nameLayer && each->nameLayer->isOnStage()) {
            boxes.push_back(each->nameLayer->stageBounds());
        }
    }
    // In the wedding's rooms the name of the matchmaker who stands beside them as well, which reaches highest
    // of him.
    const auto& npcs = parts().actors->npcsByType();
    if (const auto matchmaker = npcs.find(MarryShow::kMatchmakerNpc);
        MarryController::isWeddingScene(model().currentId) && matchmaker != npcs.end() &&
        matchmaker->second && matchmaker->second->isOnStage()) {
        const Rect name = matchmaker->second->nameLabel()->stageBounds();
        if (std::abs(name.center().x - self.center().x) <= screenWidth / 2 &&
            std::abs(name.bottom() - self.y) <= kNearAbove) {
            boxes.push_back(name);
        }
    }
    double leftwards = 0;
    double rightwards = 0;
    double leftmost = std::numeric_limits<double>::infinity();
    double rightmost = -std::numeric_limits<double>::infinity();
    for (const Rect& box : boxes) {
        const Rect there = Rect{box.x - across, box.y, box.width, box.height};
        leftmost = std::min(leftmost, there.x);
        rightmost = std::max(rightmost, there.right());
        const Rect spared = there.inflated(2 * kCloseEnough, 0);
        for (const Rect& hud : model().hudOverTheWorld()) {
            if (!hud.intersects(spared)) {
                continue;
            }
            if (hud.center().x > screenWidth / 2) {
                leftwards = std::max(leftwards, spared.right() - hud.x);
            } else {
                rightwards = std::max(rightwards, hud.right() - spared.x);
            }
        }
    }
    if (leftwards > 0 && rightwards > 0) {
        return across;
    }
    const double beside = across + std::min(leftwards, std::max(0.0, leftmost)) -
                          std::min(rightwards, std::max(0.0, screenWidth - rightmost));
    // The panels down the screen's sides, as the tray's card of 提示 over the chat, can still reach the
    // figure of the one who stands furthest out: the two go the other way, just as far as clears it, where
    // that leaves both, their names and the matchmaker's clear of the icons and the panels.
    const std::vector<Rect> panels = drawnHudPieces();
    std::vector<Rect> figures = drawnPieces(*own);
    std::ranges::copy(drawnPieces(*other), std::back_inserter(figures));
    const auto meet = [](const std::vector<Rect>& pieces, double shown, const std::vector<Rect>& hud) {
        return std::ranges::any_of(pieces, [&](const Rect& piece) {
            const Rect there{piece.x - shown, piece.y, piece.width, piece.height};
            return std::ranges::any_of(hud, [&there](const Rect& each) { return each.intersects(there); });
        });
    };
    double step = 0;
    for (const Rect& figure : figures) {
        const Rect there{figure.x - beside, figure.y, figure.width, figure.height};
        for (const Rect& hud : panels) {
            if (!hud.intersects(there)) {
                continue;
            }
            const double needed = hud.center().x > screenWidth / 2 ? there.right() - hud.x + kBesidePanel
                                                                   : -(hud.right() - there.x + kBesidePanel);
            if (std::abs(needed) > std::abs(step)) {
                step = needed;
            }
        }
    }
    if (step == 0) {
        return beside;
    }
    // As far again as the easing stops short by.
    const double moved = beside + step + (step > 0 ? kCloseEnough : -kCloseEnough);
    std::vector<Rect> names;
    for (const Rect& box : boxes) {
        if (box != self && box != target) {
            names.push_back(box);
        }
    }
    const bool onTheScreen = std::ranges::all_of(figures, [&](const Rect& piece) {
        return piece.x - moved >= 0 && piece.right() - moved <= screenWidth;
    });
    return onTheScreen && !meet(figures, moved, panels) && !meet(figures, moved, model().hudOverTheWorld()) &&
                   !meet(names, moved, model().hudOverTheWorld())
               ? moved
               : beside;
}

double SceneScroll::upForThePartner(Point goal) const {
    const Ref<Player> own = role();
    const Ref<Player> other = partnerBeside();
    if (!own || !other) {
        return 0;
    }
    // Where the two will stand once the easing is done.
    const Point shift = (Point() - goal) - offset_;
    std::vector<Rect> boxes;
    for (const Ref<Player>& each : {own, other}) {
        boxes.push_back(each->stageBounds());
        if (each->nameLayer && each->nameLayer->isOnStage()) {
            boxes.push_back(each->nameLayer->stageBounds());
        }
    }
    double up = 0;
    for (const Rect& box : boxes) {
        const Rect there = box.translated(shift.x, shift.y);
        for (const Rect& hud : model().hudOverTheWorld()) {
            if (hud.intersects(there)) {
                up = std::max(up, hud.bottom() + kBelowTheHud - there.y);
            }
        }
    }
    if (up <= 0) {
        return 0;
    }
    // As far again as the easing stops short by, and no lower than keeps the feet of both clear of the bar
    // and the chat along the bottom.
    const double feet = std::max(own->stageBounds().bottom(), other->stageBounds().bottom()) + shift.y;
    return std::clamp(std::min(up + kCloseEnough, StageProxy::height() * kLowestFeet - feet), 0.0, goal.y);
}

std::optional<Point> SceneScroll::focusOnTheCeremony() {
    const std::optional<std::pair<int, int>> couple = MarryShow::getInstance().coupleInSight();
    if (!couple) {
        captionFloor_ = 0;
        captionTop_ = 0;
        ceremonyTop_.reset();
        ceremonySought_.reset();
        return std::nullopt;
    }
    // Where the lines stand once risen in, before the first of them comes: the camera is there as it does.
    const auto takeTheLines = [this](const Rect& said) {
        if (!said.isEmpty()) {
            captionTop_ = captionFloor_ > 0 ? std::min(captionTop_, said.y) : said.y;
            captionFloor_ = std::max(captionFloor_, said.bottom());
        }
    };
    if (captionFloor_ <= 0) {
        takeTheLines(BigMessage::heldRow());
    }
    if (const BigMessage* const lines = BigMessage::existing()) {
        takeTheLines(lines->heldArea());
    }
    // The groom, the bride and the matchmaker who weds them, with their names and what they say.
    std::optional<Rect> together;
    double feet = -std::numeric_limits<double>::infinity();
    double names = std::numeric_limits<double>::infinity();
    // Over the heads of the three, the room that what each says takes, on the stage: where it stands while
    // it is said; and over the matchmaker's, who says all but two of the lines, where his would come while
    // none is said.
    std::vector<Rect> words;
    // Who of them says a line now, one bit each: the place found for one speaker's words holds for no other.
    unsigned speaking = 0;
    unsigned speaker = 1;
    const auto roomForWords = [&words, &speaking, &speaker](const DisplayObject* said, const Rect& head) {
        if (said != nullptr && said->isOnStage() && !said->stageBounds().isEmpty()) {
            words.push_back(said->stageBounds());
            speaking |= speaker;
        } else if (!head.isEmpty()) {
            words.push_back(
                {head.x + head.width / 2 - kWordsWide / 2, head.y - kWordsHigh, kWordsWide, kWordsHigh});
        }
    };
    const auto take = [&together](const DisplayObject& actor) {
        if (actor.isOnStage()) {
            const Rect part = actor.stageBounds();
            together = together ? together->united(part) : part;
        }
    };
    for (const int id : {couple->first, couple->second}) {
        const auto found = scene().PlayerDic().find(id);
        if (found != scene().PlayerDic().end() && found->second) {
            take(*found->second);
            feet = std::max(feet, found->second->localToGlobal().y);
            if (found->second->nameLayer && found->second->nameLayer->isOnStage()) {
                take(*found->second->nameLayer);
                names = std::min(names, found->second->nameLayer->stageBounds().y);
                const Player& spouse = *found->second;
                const Ref<DisplayObject> said = spouse.chatLayer && spouse.chatLayer->numChildren() > 0
                                                    ? spouse.chatLayer->getChildAt(0)
                                                    : nullptr;
                if (said && said->isShown()) {
                    roomForWords(said.get(), {});
                }
            }
        }
        speaker <<= 1;
    }
    const auto& npcs = parts().actors->npcsByType();
    if (const auto matchmaker = npcs.find(MarryShow::kMatchmakerNpc);
        matchmaker != npcs.end() && matchmaker->second) {
        take(*matchmaker->second);
        // One says a line at a time: while the groom or the bride says theirs, the room for the matchmaker's
        // next counts for nothing.
        const NPC& him = *matchmaker->second;
        if (him.bubble() || words.empty()) {
            roomForWords(him.bubble().get(), him.stageBounds());
        }
    }
    if (!together) {
        return std::nullopt;
    }
    // Their middle in the middle of the screen, but the couple's feet no lower than the role's room lets the
    // role's own stand clear of the HUD at the bottom, as far as the map allows.
    const Point shift = Point() - offset_ - displacement_;
    const Point middle = together->center() + shift;
    double top = middle.y - StageProxy::height() / 2;
    // Their names below the lines that the ceremony shows at the top, which would run across them.
    if (captionFloor_ > 0 && names != std::numeric_limits<double>::infinity()) {
        top = std::min(top, names + shift.y - captionFloor_ - kBelowTheLines);
    }
    if (const std::optional<Rect>& room = model().roleRoom(); room && !room->isEmpty()) {
        top = std::max(top, feet + shift.y - room->bottom());
    }
    const double widest = std::max(0.0, model().width() - StageProxy::width());
    const double highest = std::max(0.0, model().height() - StageProxy::height());
    const double left = std::clamp(std::trunc(middle.x - StageProxy::width() / 2), 0.0, widest);
    top = std::clamp(std::trunc(top), 0.0, highest);
    // Their figures and names clear of what the HUD still draws, the chat's lines along the bottom among it,
    // and their names clear of the ceremony's lines at the top: one of the two who stood a few steps down
    // the carpet lay under the chat through the ceremony. As little off the middle as does it, and where
    // it is found it holds while it stays clear, as the chat's lines come and go.
    std::vector<Rect> figures;
    std::vector<Rect> nameplates;
    for (Rect& room : words) {
        room = room.translated(shift.x, shift.y);
    }
    const auto piecesOf = [&shift](const DisplayObject& branch, std::vector<Rect>& into) {
        if (branch.isOnStage()) {
            for (const Rect& piece : drawnPieces(branch)) {
                into.push_back(piece.translated(shift.x, shift.y));
            }
        }
    };
    for (const int id : {couple->first, couple->second}) {
        const auto found = scene().PlayerDic().find(id);
        if (found == scene().PlayerDic().end() || !found->second) {
            continue;
        }
        const Player& spouse = *found->second;
        for (const Ref<Sprite>& layer :
             {spouse.shadowLayer, spouse.bodyLayer, spouse.hpLayer, spouse.stateLayer}) {
            if (layer) {
                piecesOf(*layer, figures);
            }
        }
        if (spouse.nameLayer) {
            piecesOf(*spouse.nameLayer, nameplates);
        }
    }
    if (const auto matchmaker = npcs.find(MarryShow::kMatchmakerNpc);
        matchmaker != npcs.end() && matchmaker->second) {
        const NPC& him = *matchmaker->second;
        for (const Ref<DisplayObject>& piece : him.children()) {
            if (piece != him.bubble() && piece != him.nameLabel()) {
                piecesOf(*piece, figures);
            }
        }
        piecesOf(*him.nameLabel(), nameplates);
    }
    // The ceremony's own lines at the top stand in the HUD's layer of messages; they count as the band that
    // they come down to, not where each one stands.
    std::vector<Rect> hud = drawnHudPieces();
    if (const BigMessage* const said = BigMessage::existing()) {
        const Rect words = said->drawnArea();
        std::erase_if(hud, [&words](const Rect& piece) { return piece.intersects(words); });
    }
    // The names may stand above the lines as well as below them: on a small screen a groom a row or two down
    // the carpet leaves the three no room between the lines and the chat, and the bride's name lay faded
    // under the lines through the whole ceremony.
    const Rect lines = captionFloor_ > 0 ? Rect{0, captionTop_ - kBelowTheLines, StageProxy::width(),
                                                captionFloor_ - captionTop_ + 2 * kBelowTheLines}
                                         : Rect{};
    const Rect screen{0, 0, StageProxy::width(), StageProxy::height()};
    // How much of the group the HUD would stand on, or the screen's edge leave out, with the camera at `at`;
    // then how much of their names the lines would run across; then how much of their figures; then how
    // much of what they say over their heads the lines, the HUD or the screen's edge would: there it fades,
    // or is cut.
    const auto covered = [&](Point at) {
        Covered area;
        const auto add = [](double& sum, const Rect& one, const Rect& other) {
            const Rect both = one.intersection(other);
            sum += both.width * both.height;
        };
        for (const std::vector<Rect>* pieces : {&figures, &nameplates}) {
            for (const Rect& piece : *pieces) {
                const Rect there = piece.translated(-at.x, -at.y);
                const Rect shown = there.intersection(screen);
                area.first += there.width * there.height - shown.width * shown.height;
                for (const Rect& each : hud) {
                    add(area.first, there, each);
                }
                add(pieces == &nameplates ? area.second : area.third, there, lines);
            }
        }
        for (const Rect& room : words) {
            const Rect there = room.translated(-at.x, -at.y);
            const Rect shown = there.intersection(screen);
            area.fourth += there.width * there.height - shown.width * shown.height;
            add(area.fourth, there, lines);
            for (const Rect& each : hud) {
                add(area.fourth, there, each);
            }
        }
        return area;
    };
    if (ceremonyTop_) {
        // Held while the same speak and nothing grows from how it stands now.
        if (const Covered now = covered(ceremonyTop_->at);
            ceremonyTop_->speaking == speaking && now.first <= 0 && now.second <= ceremonyTop_->lines &&
            now.third <= ceremonyTop_->figures && now.fourth <= ceremonyTop_->words) {
            ceremonyTop_->lines = now.second;
            ceremonyTop_->figures = now.third;
            ceremonyTop_->words = now.fourth;
            return ceremonyTop_->at;
        }
    }
    // Where nothing was found, nothing is looked for again until the group, the HUD or the middle moves.
    const Point middleOfThem{left, top};
    if (ceremonySought_ && ceremonySought_->middle == middleOfThem && ceremonySought_->figures == figures &&
        ceremonySought_->names == nameplates && ceremonySought_->words == words &&
        ceremonySought_->hud == hud) {
        return ceremonySought_->best;
    }
    // The HUD first, then the lines; then the shortest way from the middle of them.
    Point best = middleOfThem;
    Covered least = covered(best);
    const auto tryAround = [&](Point around, double reach, double step) {
        std::vector<Point> tries;
        for (double x = -reach; x <= reach; x += step) {
            for (double y = -reach; y <= reach; y += step) {
                const Point at{around.x + x, around.y + y};
                if (at.x >= 0 && at.x <= widest && at.y >= 0 && at.y <= highest &&
                    std::abs(at.x - left) <= StageProxy::width() / 3 &&
                    std::abs(at.y - top) <= StageProxy::height() / 3) {
                    tries.push_back(at);
                }
            }
        }
        std::ranges::sort(tries, {}, [&](Point at) { return (at - middleOfThem).length(); });
        for (const Point at : tries) {
            if (const Covered here = covered(at); here < least) {
                least = here;
                best = at;
                if (least.isClear()) {
                    return;
                }
            }
        }
    };
    const auto isClear = [&least] { return least.isClear(); };
    if (!isClear()) {
        tryAround(middleOfThem, StageProxy::width() / 3, kTryStep);
    }
    if (!isClear()) {
        tryAround(best, kTryStep, kFineStep);
    }
    ceremonyTop_ = least.first <= 0 ? std::optional(Held{.at = best,
                                                         .lines = least.second,
                                                         .figures = least.third,
                                                         .words = least.fourth,
                                                         .speaking = speaking})
                                    : std::nullopt;
    ceremonySought_ = Sought{.middle = middleOfThem,
                             .figures = std::move(figures),
                             .names = std::move(nameplates),
                             .words = std::move(words),
                             .hud = std::move(hud),
                             .best = best};
    return best;
}

double SceneScroll::upForTheNpc(Point goal) const {
    const Ref<Player> own = role();
    const Ref<IElement> shown = npc_.lock();
    if (!own || !shown || !shown->isOnStage()) {
        return 0;
    }
    // Where the two will stand once the easing is done.
    const Point shift = (Point() - goal) - offset_;
    double up = 0;
    std::vector<Rect> boxes{own->stageBounds(), shown->stageBounds()};
    if (own->nameLayer && own->nameLayer->isOnStage()) {
        boxes.push_back(own->nameLayer->stageBounds());
    }
    for (Rect box : boxes) {
        box.x += shift.x;
        box.y += shift.y;
        for (const Rect& hud : model().hudOverTheWorld()) {
            if (hud.intersects(box)) {
                up = std::max(up, hud.bottom() - box.y);
            }
        }
    }
    // No lower than keeps the role's feet clear of the bar and the chat along the bottom.
    const Rect self = own->stageBounds();
    const double feet = self.bottom() + shift.y;
    return std::clamp(std::min(up, StageProxy::height() * kLowestFeet - feet), 0.0, goal.y);
}

double SceneScroll::upForTheGuarded(Point goal) const {
    const std::optional<Point>& guarded = model().guardedPlace();
    const Ref<Player> own = role();
    // Near it only: further off the role goes its own way.
    if (!guarded || !own || !own->isOnStage() || (own->position() - *guarded).length() > kNearAbove) {
        return 0;
    }
    Ref<Monster> found;
    for (const auto& [id, monster] : parts().actors->monsters()) {
        if (monster && monster->isOnStage() && (monster->position() - *guarded).length() <= kCloseEnough) {
            found = monster;
        }
    }
    if (!found) {
        return 0;
    }
    const Point shift = (Point() - goal) - offset_;
    const auto piecesOf = [](std::initializer_list<Ref<Sprite>> layers) {
        std::vector<Rect> pieces;
        for (const Ref<Sprite>& layer : layers) {
            if (layer && layer->isOnStage() && layer->visible()) {
                std::ranges::copy(drawnPieces(*layer), std::back_inserter(pieces));
            }
        }
        return pieces;
    };
    const std::vector<Rect> his = piecesOf({found->bodyLayer, found->nameLayer});
    const std::vector<Rect> mine = piecesOf({own->bodyLayer, own->hpLayer, own->nameLayer});
    if (his.empty() || mine.empty()) {
        return 0;
    }
    // Up by as little as brings each of his pieces over every piece of the HUD that it meets; a piece cleared
    // may bring them onto one further up.
    const std::vector<Rect> hud = drawnHudPieces();
    double up = 0;
    for (double more = 1; more > 0 && up <= StageProxy::height(); up += more) {
        more = 0;
        for (const Rect& piece : his) {
            const Rect there = piece.translated(shift.x, shift.y - up);
            for (const Rect& each : hud) {
                if (each.intersects(there)) {
                    more = std::max(more, there.bottom() - each.y + kBelowTheHud);
                }
            }
        }
    }
    // No further than keeps the role's own name and figure on the screen and off the HUD, nor past the map.
    const auto mineMeets = [&](double by) {
        return std::ranges::any_of(mine, [&](const Rect& piece) {
            const Rect there = piece.translated(shift.x, shift.y - by);
            return there.y < 0 ||
                   std::ranges::any_of(hud, [&there](const Rect& each) { return each.intersects(there); });
        });
    };
    const double highest = std::max(0.0, model().height() - StageProxy::height());
    up = std::min(std::ceil(up), highest - goal.y);
    while (up > 0 && mineMeets(up) && !mineMeets(0)) {
        up -= kDownStep;
    }
    return up > 0 && !mineMeets(up) ? up : 0;
}

Ref<NPC> SceneScroll::npcWhereTheRoleCameIn() {
    const Ref<Player> own = role();
    const std::optional<Point>& at = model().rolePos();
    // Only an NPC that the HUD stands on as the role comes in leads the camera, and only until the role goes
    // on.
    if (!cameInAt_ || !own || !at || (*at - *cameInAt_).length() > kGoneOn ||
        (!cameInLeads_ && Clock::getInstance().now() > cameInUntil_)) {
        cameInAt_.reset();
        return nullptr;
    }
    // One who stands there alone: among several, as on the city's square, showing one clear could put the
    // others under the HUD, and the square is laid out for where one comes in.
    Ref<NPC> beside;
    for (const auto& [id, npc] : parts().actors->npcs()) {
        if (!npc || !npc->isOnStage() || !npc->visible()) {
            continue;
        }
        const Point way = npc->position() - *at;
        if (std::abs(way.x) <= kCameInAcross && std::abs(way.y) <= kCameInUpOrDown) {
            if (beside) {
                return nullptr;
            }
            beside = npc;
        }
    }
    return beside;
}

Point SceneScroll::clearOfTheHud(Point goal) {
    const Ref<Player> own = role();
    Ref<IElement> shown = npc_.lock();
    if (shown && !shown->isOnStage()) {
        shown = nullptr;
    }
    // Who comes in beside an NPC, as 战场使者 by the battlefield's way in, sees him with it, his name clear
    // of the icons, wherever the others who came in first leave it a tile aside, until it goes on.
    const bool cameIn = !shown && !flagTile_;
    if (cameIn) {
        shown = npcWhereTheRoleCameIn();
    }
    // Once the flag that it stood beside has left its place, taken, the role stays in sight where it stands,
    // with the flag that it carries over its head now, until it goes on.
    const bool alone = !shown && flagTile_ && talkingAt_;
    // The spouse a few steps off is to be seen with the role, and in the wedding's rooms the matchmaker who
    // weds them beside them, whether the role talks to him or not.
    const Ref<Player> partner = partnerBeside();
    if (!own || (!shown && !alone && !partner) || !own->isOnStage() || own->isMoving()) {
        cleared_.reset();
        return goal;
    }
    // While the spouse walks the place is looked for again once she stands.
    if (partner && partner->isMoving()) {
        return cleared_ && cleared_->found ? cleared_->focus : goal;
    }
    const std::optional<Point> partnerAt =
        partner ? std::optional(Point{partner->x(), partner->y()}) : std::nullopt;
    // The windows in front, the talk's own among them: the two stand beside them where they can, while the
    // talk is shown. Once it is left, a window the player opens from the HUD leaves the world where it
    // stands: the world moving under the tap read as the role walking off.
    std::vector<Rect> windows;
    const DialogController* const talks = DialogController::existing();
    const bool isTalking = talks != nullptr && talks->shownTalk();
    for (const Layer layer : isTalking ? std::vector{Layer::Dialog, Layer::Window} : std::vector<Layer>{}) {
        if (const Ref<Sprite> shown = LayerManager::layer(layer)) {
            for (const Ref<DisplayObject>& window : shown->children()) {
                if (window->visible() && window->alpha() > 0) {
                    windows.push_back(window->stageBounds());
                }
            }
        }
    }
    // Beside the NPC by where it came in, with no talk, what the role says stands in sight with it: the
    // place is looked for again as its words come and go.
    const bool besideWhereItCameIn = cameIn && shown;
    const bool says = besideWhereItCameIn && own->chatLayer && own->chatLayer->visible() &&
                      own->chatLayer->numChildren() > 0;
    // Where nothing was found, the goal is followed, and looked at again once it has gone on or the windows
    // have changed.
    if (cleared_ && !cleared_->found && cleared_->npc == shown.get() && cleared_->windows == windows &&
        cleared_->partnerAt == partnerAt && cleared_->says == says &&
        (cleared_->goal - goal).length() <= kCloseEnough) {
        return goal;
    }
    // Both figures and both names, with the NPC's quest mark; what either says comes and goes.
    std::vector<Rect> pair;
    const auto take = [&pair](const DisplayObject& branch) {
        if (branch.isOnStage()) {
            std::ranges::copy(drawnPieces(branch), std::back_inserter(pair));
        }
    };
    for (const Ref<Sprite>& layer :
         {own->shadowLayer, own->bodyLayer, own->hpLayer, own->nameLayer, own->stateLayer}) {
        take(*layer);
    }
    if (says) {
        take(*own->chatLayer);
    }
    const auto* const npc = dynamic_cast<const NPC*>(shown.get());
    const Ref<DisplayObject> saying = npc != nullptr ? npc->bubble() : Ref<DisplayObject>();
    for (const Ref<DisplayObject>& piece : shown ? shown->children() : std::vector<Ref<DisplayObject>>{}) {
        if (piece != saying) {
            take(*piece);
        }
    }
    if (npc != nullptr && npc->nameLabel()->parent() != npc) {
        take(*npc->nameLabel());
    }
    // The two names fade where the icons' words stand over them, clear of what those draw or not.
    std::vector<Rect> names;
    for (const DisplayObject* label :
         {shown ? nameOf(*shown) : nullptr, static_cast<const DisplayObject*>(own->nameLayer.get())}) {
        if (label != nullptr && label->isOnStage() && label->visible()) {
            std::ranges::copy(drawnPieces(*label), std::back_inserter(names));
        }
    }
    std::vector<Rect> hud = drawnHudPieces();
    if (partner) {
        for (const Ref<Sprite>& layer : {partner->shadowLayer, partner->bodyLayer, partner->hpLayer,
                                         partner->nameLayer, partner->stateLayer}) {
            if (layer) {
                take(*layer);
            }
        }
        // The matchmaker beside them in the wedding's rooms, his figure and his name, unless the role talks
        // to him already.
        const auto& npcs = parts().actors->npcsByType();
        if (const auto matchmaker = npcs.find(MarryShow::kMatchmakerNpc);
            MarryController::isWeddingScene(model().currentId) && matchmaker != npcs.end() &&
            matchmaker->second && matchmaker->second.get() != shown.get() &&
            matchmaker->second->isOnStage()) {
            const NPC& him = *matchmaker->second;
            const Rect self = own->stageBounds();
            const Rect there = him.stageBounds();
            if (std::abs(there.center().x - self.center().x) <= StageProxy::width() / 2 &&
                std::abs(there.bottom() - self.bottom()) <= kNearAbove) {
                for (const Ref<DisplayObject>& piece : him.children()) {
                    if (piece != him.bubble()) {
                        take(*piece);
                    }
                }
                if (him.nameLabel()->parent() != matchmaker->second) {
                    take(*him.nameLabel());
                }
            }
        }
        // Their names fade under the icons' captions and times as well.
        std::ranges::copy(model().hudOverTheWorld(), std::back_inserter(hud));
    }
    const Rect screen{0, 0, StageProxy::width(), StageProxy::height()};
    // How much of the two the HUD would stand on, or the screen's edge leave out, with the focus at `focus`;
    // then how much of them the windows would hide.
    const auto covered = [&](Point focus) {
        const Point shift = (Point() - focus) - offset_;
        std::pair<double, double> area;
        const auto add = [](double& sum, const Rect& part) { sum += part.width * part.height; };
        for (const Rect& piece : pair) {
            const Rect there = piece.translated(shift.x, shift.y);
            add(area.first, there);
            area.first -= there.intersection(screen).width * there.intersection(screen).height;
            for (const Rect& each : hud) {
                add(area.first, each.intersection(there));
            }
            for (const Rect& each : windows) {
                add(area.second, each.intersection(there));
            }
        }
        if (!partner) {
            for (const Rect& name : names) {
                const Rect there = name.translated(shift.x, shift.y);
                for (const Rect& each : model().hudOverTheWorld()) {
                    add(area.first, each.intersection(there));
                }
            }
        }
        return area;
    };
    // A place found holds for the whole talk while it stays clear: the goal itself moves as the camera does.
    // The place found for the role beside its flag holds once the flag has gone, where the role stands clear.
    if (cleared_ && cleared_->found && (cleared_->npc == shown.get() || alone) &&
        cleared_->at == talkingAt_ && cleared_->partnerAt == partnerAt && cleared_->windows == windows &&
        cleared_->says == says && covered(cleared_->focus).first <= 0) {
        cleared_->npc = shown.get();
        return cleared_->focus;
    }
    Point best = goal;
    std::pair<double, double> least = covered(goal);
    if (least.first > 0 || least.second > 0) {
        // Where the map's edge, or the HUD down the screen's sides, leaves them no room either side of the
        // middle, the screen goes up or down, and aside, by as little as leaves both clear, as far as the map
        // goes and the role keeps to its room; else by as little as leaves the least of them covered.
        const double widest = std::max(0.0, model().width() - StageProxy::width());
        const double highest = std::max(0.0, model().height() - StageProxy::height());
        // Only where no place on the map leaves them clear does the screen go past its edge, by as little as
        // does, and no further than a third of the screen: the talk is worth the strip of nothing beside it
        // or above it. An NPC beside where the role came in is not: the screen keeps to the map for him.
        const double beyond = besideWhereItCameIn ? 0 : std::trunc(screen.width / 3);
        const double above = besideWhereItCameIn ? 0 : std::trunc(screen.height / 3);
        const auto onTheMap = [&](Point focus) {
            return focus.x >= 0 && focus.x <= widest && focus.y >= 0 && focus.y <= highest;
        };
        // The role's room, the band of the screen that it keeps to as it walks, does not hold beside a talk
        // in front: by a map's edge the talk in the screen's middle would hide both wherever the band lets
        // the role stand, as 丁香 and the role who walked up to her at 800x480.
        const bool talkInFront = !windows.empty() && !partner;
        std::vector<Point> tries;
        for (double x = -beyond; x <= widest + beyond + kTryStep; x += kTryStep) {
            for (double y = -above; y <= highest + above + kTryStep; y += kTryStep) {
                const Point focus{std::min(x, widest + beyond), std::min(y, highest + above)};
                if (std::abs(focus.x - goal.x) <= screen.width / 2 &&
                    std::abs(focus.y - goal.y) <= screen.height / 2 &&
                    (!onTheMap(focus) || talkInFront || model().keepRoleInRoom(focus) == focus)) {
                    tries.push_back(focus);
                }
            }
        }
        std::ranges::sort(tries, {},
                          [&](Point focus) { return std::pair(!onTheMap(focus), (focus - goal).length()); });
        // The HUD first; past the edge only for the HUD's sake; then the windows; then the shortest way.
        const auto worse = [&](Point focus, const std::pair<double, double>& area) {
            return std::tuple(area.first, !onTheMap(focus), area.second);
        };
        std::tuple<double, bool, double> bestSoFar = worse(goal, least);
        for (const Point focus : tries) {
            const std::pair<double, double> area = covered(focus);
            if (const auto here = worse(focus, area); here < bestSoFar) {
                bestSoFar = here;
                best = focus;
                if (area.first <= 0 && area.second <= 0) {
                    break;
                }
            }
        }
        // Between the steps tried, where the best of them still leaves a corner of the HUD on the group of
        // the wedding, which stands wider than the two who talk.
        if (partner && std::get<0>(bestSoFar) > 0) {
            const Point around = best;
            for (double x = -kTryStep; x <= kTryStep; x += kFineStep) {
                for (double y = -kTryStep; y <= kTryStep; y += kFineStep) {
                    const Point focus{around.x + x, around.y + y};
                    if (std::abs(focus.x - goal.x) > screen.width / 2 ||
                        std::abs(focus.y - goal.y) > screen.height / 2 ||
                        (onTheMap(focus) && model().keepRoleInRoom(focus) != focus)) {
                        continue;
                    }
                    if (const auto here = worse(focus, covered(focus)); here < bestSoFar) {
                        bestSoFar = here;
                        best = focus;
                    }
                }
            }
        }
    }
    // Only a place where the HUD leaves the two clear is worth leaving the goal for; and where the goal
    // itself leaves them clear, the camera comes all the way to it, where the gap that the easing stops
    // short by would leave them under the HUD.
    const bool found = covered(best).first <= 0 && (best != goal || covered(Point() - offset_).first > 0);
    cameInLeads_ = cameInLeads_ || (besideWhereItCameIn && found);
    cleared_ = Cleared{.goal = goal,
                       .focus = found ? best : goal,
                       .windows = std::move(windows),
                       .npc = shown.get(),
                       .at = talkingAt_,
                       .partnerAt = partnerAt,
                       .says = says,
                       .found = found};
    return cleared_->focus;
}

void SceneScroll::step() {
    const std::optional<Point>& stored = model().focusPos();
    if (!stored) {
        return;
    }
    // While the wedding is held the camera shows the couple and the matchmaker together, wherever the role
    // would stand otherwise.
    if (const std::optional<Point> ceremony = focusOnTheCeremony()) {
        if (*ceremony != goal_) {
            goal_ = *ceremony;
            isEasing_ = true;
        }
        if (isEasing_) {
            const Point eased = offset_ - (offset_ + goal_) * kEasing;
            offset_ = {std::trunc(eased.x), std::trunc(eased.y)};
            isEasing_ = (offset_ + goal_).length() > 2;
            scene().move(offset_ + displacement_);
        }
        return;
    }
    // Beside an NPC it chose, the two stand either side of the screen's middle.
    double across = acrossForTheNpc();
    // Beside the spouse, the same.
    bool besideThePartner = false;
    if (across == 0) {
        across = acrossForThePartner();
        besideThePartner = across != 0;
    }
    Point wanted = *stored;
    bool atTheEdge = false;
    if (across != 0) {
        const double widest = std::max(0.0, model().width() - StageProxy::width());
        const double x = std::trunc(-offset_.x + across);
        atTheEdge = x < 0 || x > widest;
        wanted = model().keepRoleInRoom({std::clamp(x, 0.0, widest), stored->y});
    }
    // While the role faces what it chose above it, or the NPC it talks to there, the camera eases the role
    // down its room by as much, so that the HUD at the top leaves both in sight.
    double forTheTarget = roomForTheTarget(wanted);
    // A stronghold that a guild takes goes up again on its tile a moment later, under the guild's name: the
    // role that took it stays where the screen showed the two meanwhile, rather than the screen going up
    // and coming down again as the new one stands, its raised name passing under the strip's captions.
    if (const Ref<IElement> beside = npc_.lock();
        strongholdTile_ && talkingAt_ && !scene().clickTarget() && (!beside || !beside->isOnStage())) {
        forTheTarget = std::max(forTheTarget, roomForTheSite_);
    } else {
        roomForTheSite_ = strongholdTile_ ? forTheTarget : 0;
    }
    double lowerBy = std::max(forTheTarget, roomForTheNameOverTheRole(wanted));
    // A monster the role fights above it, whose figure would stand up among the icons, the portrait or the
    // presents once the easing is done, takes the role down the screen by as little as brings his figure and
    // his name out from under them, however tall he stands over it, and aside only where what lies along the
    // bottom leaves the two no room one over the other. Where his figure stands clear, the world stays
    // where it is as he is chosen.
    const std::optional<Point> foughtsPlace = placeForTheFought(wanted);
    const bool toTheFoughtsPlace = foughtsPlace.has_value();
    bool toTheBossesPlace = false;
    // Where the role stands past its room's side for the boss above it, the room reaches there.
    std::optional<Rect> room;
    if (!foughtsPlace) {
        const FoughtPlace forTheBoss = placeForTheBossAbove(wanted);
        wanted.x += forTheBoss.across;
        lowerBy = std::max(lowerBy, forTheBoss.lowerBy);
        toTheBossesPlace = forTheBoss.across != 0;
        room = forTheBoss.room;
    }
    const auto keepInRoom = [&](Point focus, double by) {
        return room ? model().keepRoleInRoom(focus, by, *room) : model().keepRoleInRoom(focus, by);
    };
    Point goal = foughtsPlace ? *foughtsPlace : lowerBy > 0 ? keepInRoom(wanted, lowerBy) : wanted;
    // Where the map's edge keeps the two from the screen's middle, they go down from under the icons instead.
    if (atTheEdge) {
        goal.y -= std::trunc(besideThePartner ? upForThePartner(goal) : upForTheNpc(goal));
    }
    // What the role guards where it comes in, as the demon tower's rope below it, comes out from under the
    // HUD along the bottom.
    const double upForTheRope = upForTheGuarded(goal);
    goal.y += upForTheRope;
    // Where the HUD would still stand on the two as they talk, the camera looks for a place that shows them.
    const Point clear = clearOfTheHud(goal);
    // From the fight's place the camera comes all the way back, where the role's walk would have left it.
    backFromTheFight_ = !toTheFoughtsPlace && (backFromTheFight_ || wasAtTheFight_);
    wasAtTheFight_ = toTheFoughtsPlace;
    toTheClearFocus_ = clear != goal || toTheFoughtsPlace || toTheBossesPlace || upForTheRope > 0 ||
                       backFromTheFight_ || (cleared_ && cleared_->found);
    goal = clear;
    // A place that shows the two clear is come to all the way, from where the easing stopped short too.
    if (goal != goal_ || (toTheClearFocus_ && offset_ + goal != Point())) {
        goal_ = goal;
        isEasing_ = true;
    }
    const Point* const focus = &goal_;
    const Point before = offset_;
    const bool wasEasing = isEasing_;
    if (wasEasing) {
        const Point eased = offset_ - (offset_ + *focus) * (toTheFoughtsPlace ? kToTheFight : kEasing);
        offset_ = {std::trunc(eased.x), std::trunc(eased.y)};
        isEasing_ = (offset_ + *focus).length() > kCloseEnough;
        // The place found for a talk is kept exactly: the gap it stops short by would let the HUD back on.
        if (!isEasing_ && toTheClearFocus_) {
            offset_ = Point() - *focus;
            backFromTheFight_ = false;
        }
    }
    // The easing trails a walking role and stops short of the focus; the role keeps to its room all the same.
    const bool pastTheEdge =
        toTheClearFocus_ && (goal_.x < 0 || goal_.x > std::max(0.0, model().width() - StageProxy::width()) ||
                             goal_.y < 0 || goal_.y > std::max(0.0, model().height() - StageProxy::height()));
    // Nor does it beside the talk, at the place found for the two.
    const bool besideTheTalk =
        cleared_ && cleared_->found && !cleared_->windows.empty() && !cleared_->partnerAt;
    if (model().roleRoom() && !pastTheEdge && !toTheFoughtsPlace && !besideTheTalk) {
        offset_ = Point() - keepInRoom(Point() - offset_, 0);
        if (lowerBy > 0 && !isEasing_ && !toTheClearFocus_) {
            offset_ = Point() - keepInRoom(Point() - offset_, lowerBy);
        }
    }
    if (wasEasing || offset_ != before) {
        scene().move(offset_ + displacement_);
    }
}

void SceneScroll::jumpToFocus() {
    cameInAt_ = model().rolePos();
    cameInUntil_ = Clock::getInstance().now() + kCameInMilliseconds;
    cameInLeads_ = false;
    offset_ = Point() - model().focusPos().value_or(Point());
    scene().move(offset_ + displacement_);
}

void SceneScroll::screenQuake() {
    if (quake_.isActive()) {
        return;
    }
    const Point jolt(quakeAlong(offset_.x), quakeAlong(offset_.y));
    shake(jolt);
    quake_ = Tween::value(1, 0, kQuakeSeconds, {this, [this, jolt](double share) { shake(jolt * share); }},
                          {.ease = Ease::bounceOut});
}

void SceneScroll::shake(Point displacement) {
    displacement_ = displacement;
    scene().move(offset_ + displacement_);
}

void SceneScroll::reset() {
    quake_.cancel();
    isEasing_ = false;
    forgetWhoIsBeside();
    talkingAt_.reset();
    cameInAt_.reset();
    cleared_.reset();
    fought_.reset();
    bossAbove_.reset();
    wasAtTheFight_ = false;
    backFromTheFight_ = false;
    toTheClearFocus_ = false;
    offset_ = {};
    shake({});
}

} // namespace korivan
