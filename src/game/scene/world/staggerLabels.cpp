#include "game/scene/world/staggerLabels.hpp"

#include "display/text/TextField.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/scene/world/hudPieces.hpp"
#include "game/scene/world/wordsInSight.hpp"
#include "ui/StageProxy.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace korivan {
namespace {

/// Between two labels, one over the other.
constexpr double kLabelGap = 1;
/// How far apart, foot to foot, two players still stand on one spot.
constexpr double kOneSpot = 20;
/// Between an NPC's figure and his name beside it.
constexpr double kBesideGap = 4;
/// The seconds of walking that an NPC's moved name keeps ahead of a walking player's name: longer than
/// between two layouts of the names.
constexpr double kWalkersLead = 0.15;
/// How far up a name climbs over another's speech bubble at most, as over one of two rows: higher, it would
/// read as nobody's.
constexpr double kMostClimbOverABubble = 120;
/// How far a quest mark bobs up and down from its place as it plays.
constexpr double kMarkBob = 4;

/// Each piece over a player's head, his name, his bar or his team's flag, where his parent places him.
std::vector<Rect> namePieces(const Player& player) {
    std::vector<Rect> pieces;
    for (const Ref<Sprite>& layer : {player.hpLayer, player.nameLayer, player.stateLayer}) {
        if (layer->parent() != &player || !layer->visible()) {
            continue;
        }
        bool any = false;
        for (const Ref<DisplayObject>& piece : layer->children()) {
            if (piece->visible()) {
                pieces.push_back(piece->getBounds(player).translated(player.x(), player.y()));
                any = true;
            }
        }
        if (!any) {
            pieces.push_back(layer->getBounds(player).translated(player.x(), player.y()));
        }
    }
    std::erase_if(pieces, [](const Rect& box) { return box.isEmpty(); });
    return pieces;
}

/// The pictures that a player's figure shows, his body, his weapon, his mount and his glows, one by one,
/// where his parent places him.
std::vector<Rect> drawnFigure(const Player& player) {
    std::vector<Rect> pictures;
    if (!player.bodyLayer->visible()) {
        return pictures;
    }
    for (const Ref<DisplayObject>& piece : player.bodyLayer->children()) {
        const Ref<ArtClip> clip = piece.as<ArtClip>();
        if (clip && clip->visible() && clip->alpha() > 0 && !clip->pictureRect().isEmpty()) {
            pictures.push_back(clip->getBounds(player).translated(player.x(), player.y()));
        }
    }
    return pictures;
}

} // namespace

std::vector<double> staggerLabels(const std::vector<Rect>& boxes, const std::vector<Rect>& over,
                                  const std::function<bool(const Rect& from, const Rect& to)>& mayClimb) {
    std::vector<Rect> placed;
    std::vector<Rect> overPlaced;
    placed.reserve(boxes.size());
    overPlaced.reserve(boxes.size());
    std::vector<double> lifts;
    lifts.reserve(boxes.size());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const Rect& box = boxes[index];
        Rect at = box;
        // What stands over a box that this one may not climb, it stays under.
        std::vector<bool> underIt(placed.size(), false);
        const auto wholeOf = [&](std::size_t other) {
            return overPlaced[other].isEmpty() || underIt[other] ? placed[other]
                                                                 : placed[other].united(overPlaced[other]);
        };
        // Each move ends wholly above the box that was met, and the box only goes up, so no box is met twice;
        // a climb refused leaves the box where it is.
        for (std::size_t moves = 0; moves <= 2 * placed.size() && !at.isEmpty(); ++moves) {
            std::size_t met = 0;
            while (met < placed.size() && !wholeOf(met).intersects(at)) {
                ++met;
            }
            if (met == placed.size()) {
                break;
            }
            Rect above = at;
            above.y = wholeOf(met).y - at.height - kLabelGap;
            if (!overPlaced[met].isEmpty() && !underIt[met] && mayClimb && !mayClimb(box, above)) {
                underIt[met] = true;
                continue;
            }
            at = above;
        }
        lifts.push_back(box.y - at.y);
        // What stands over the box, as a speech bubble over a name, goes up with it and keeps later ones off.
        placed.push_back(at);
        overPlaced.push_back(
            index < over.size() && !over[index].isEmpty() ? over[index].translated(0, at.y - box.y) : Rect{});
    }
    return lifts;
}

void staggerStandingNames(const std::map<int, Ref<Player>>& players,
                          const std::map<int, Ref<Monster>>& monsters, const std::map<int, Ref<NPC>>& npcs,
                          const std::map<std::tuple<int, int>, Ref<BattlegroundFlagReceiver>>& strongholds,
                          const Player* own) {
    std::vector<Player*> standing;
    for (const auto& [id, player] : players) {
        if (player->isMoving() || !player->isShow || player->isHide()) {
            player->setHeadLift(0);
        } else {
            standing.push_back(player.get());
        }
    }
    std::ranges::sort(standing, [own](const Player* a, const Player* b) {
        return std::make_tuple(a != own, -a->y(), a->x(), a->id()) <
               std::make_tuple(b != own, -b->y(), b->x(), b->id());
    });
    std::vector<Rect> boxes;
    std::vector<Rect> figures;
    boxes.reserve(standing.size());
    figures.reserve(standing.size());
    for (const Player* player : standing) {
        boxes.push_back(player->unliftedHeadBox().translated(player->x(), player->y()));
        figures.push_back(player->bodyLayer->getBounds(*player).translated(player->x(), player->y()));
    }
    // On one spot with a taller figure, as a rider's, a name would cross its head: it goes over the figure
    // first, and then over the names it meets there.
    std::vector<Rect> raised = boxes;
    std::vector<Rect> bubbles;
    bubbles.reserve(standing.size());
    for (const Player* player : standing) {
        const bool says = player->chatLayer->parent() == player && player->chatLayer->visible() &&
                          player->chatLayer->numChildren() > 0;
        // Where they stand over the head, though they may have come down under the screen's top edge.
        bubbles.push_back(says ? player->chatLayer->getBounds(*player).translated(
                                     player->x(), player->y() + player->headLift() - wordsLetDown(*player))
                               : Rect{});
    }
    for (std::size_t index = 0; index < standing.size(); ++index) {
        for (std::size_t other = 0; other < standing.size(); ++other) {
            const Point apart = standing[index]->position() - standing[other]->position();
            const Rect& figure = figures[other];
            if (other != index && std::abs(apart.x) <= kOneSpot && std::abs(apart.y) <= kOneSpot &&
                !figure.isEmpty() && figure.intersects(raised[index]) && figure.y < raised[index].y) {
                raised[index].y = figure.y - raised[index].height - kLabelGap;
            }
        }
    }
    for (std::size_t index = 0; index < standing.size(); ++index) {
        if (!bubbles[index].isEmpty()) {
            bubbles[index] = bubbles[index].translated(0, raised[index].y - boxes[index].y);
        }
    }
    // Over a tall bubble, as a long line's, a name would stand far from its figure, under the HUD's icons or
    // off the screen: it climbs only a short way, to where it is in sight, and else stays under the bubble.
    std::optional<std::vector<Rect>> hudPieces;
    const Ref<DisplayObjectContainer> world = standing.empty() ? nullptr : standing.front()->parent();
    const auto mayClimb = [&](const Rect& from, const Rect& to) {
        if (from.y - to.y > kMostClimbOverABubble || world == nullptr) {
            return false;
        }
        const Point topLeft = world->localToGlobal({to.x, to.y});
        const Point bottomRight = world->localToGlobal({to.right(), to.bottom()});
        const Rect there{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        if (there.x < 0 || there.y < 0 || there.right() > StageProxy::width() ||
            there.bottom() > StageProxy::height()) {
            return false;
        }
        if (!hudPieces) {
            hudPieces = drawnHudPieces();
        }
        return std::ranges::none_of(*hudPieces,
                                    [&there](const Rect& piece) { return piece.intersects(there); });
    };
    const std::vector<double> lifts = staggerLabels(raised, bubbles, mayClimb);
    for (std::size_t index = 0; index < standing.size(); ++index) {
        const double lift = boxes[index].y - raised[index].y + lifts[index];
        standing[index]->setHeadLift(lift);
        boxes[index].y -= lift;
    }
    // An NPC's name stands at its own place over his head, unless it would lie there on another NPC's
    // figure, where a tap on the name would open the other's talk, or on the own role standing by him, its
    // figure or its name, where it would read as the role's or hide its waist. A figure is the pictures
    // drawn, not the box round them all. Other players who stand about, as those who stroll the square, do
    // not move it: it would jump as they come and go, and the camera that shows the NPC the role talks to
    // with his name would go with it.
    const auto mine = std::ranges::find(standing, own);
    std::vector<Rect> ownRole;
    if (mine != standing.end()) {
        ownRole = drawnFigure(*own);
        std::ranges::copy(namePieces(*own), std::back_inserter(ownRole));
    }
    std::vector<Rect> strangers;
    for (const Player* player : standing) {
        if (player != own) {
            std::ranges::copy(namePieces(*player), std::back_inserter(strangers));
        }
    }
    struct Shown {
        NPC* npc;
        Rect figure;
        Rect name;
    };
    std::vector<Shown> shown;
    for (const auto& [id, npc] : npcs) {
        if (!npc || !npc->isOnStage() || !npc->nameLabel()->visible()) {
            if (npc) {
                npc->setNameLift(0);
            }
            continue;
        }
        const Point origin = npc->position();
        shown.push_back({npc.get(), npc->figureBox().translated(origin.x, origin.y),
                         npc->unliftedNameBox().translated(origin.x, origin.y)});
    }
    const auto meets = [](const std::vector<Rect>& boxes, const Rect& at) {
        return std::ranges::any_of(boxes, [&at](const Rect& box) { return box.intersects(at); });
    };
    const auto onAFigure = [&](const NPC* npc, const Rect& at) {
        return meets(ownRole, at) || std::ranges::any_of(shown, [&](const Shown& other) {
                   return other.npc != npc && !other.figure.isEmpty() && other.figure.intersects(at);
               });
    };
    // A name moved from its own place keeps off a walking player's name as well, which would run across it
    // under the feet, and as far from it as he walks before names are laid again, so that he never reaches
    // it.
    std::vector<Rect> walking;
    std::vector<Rect> walkingAhead;
    for (const auto& [id, player] : players) {
        if (player->isMoving() && player->isShow && !player->isHide()) {
            const double ahead = player->speed() * kWalkersLead;
            for (const Rect& piece : namePieces(*player)) {
                walking.push_back(piece);
                walkingAhead.push_back(piece.inflated(ahead, ahead));
            }
        }
    }
    // A place the name is moved to lies on the screen and clear of the HUD, under which it would fade.
    std::optional<std::vector<Rect>> hud;
    const auto inSight = [&hud](const NPC& npc, const Rect& at) {
        if (npc.parent() == nullptr) {
            return false;
        }
        const Point from = npc.parent()->localToGlobal({at.x, at.y});
        const Point to = npc.parent()->localToGlobal({at.right(), at.bottom()});
        const Rect there{from.x, from.y, to.x - from.x, to.y - from.y};
        if (there.x < 0 || there.y < 0 || there.right() > StageProxy::width() ||
            there.bottom() > StageProxy::height()) {
            return false;
        }
        if (!hud) {
            hud = drawnHudPieces();
        }
        return std::ranges::none_of(*hud, [&there](const Rect& piece) { return piece.intersects(there); });
    };
    // The names at their own places are laid first; those moved keep off them and off each other.
    std::vector<Rect> names;
    std::vector<const Shown*> moved;
    for (const Shown& each : shown) {
        if (onAFigure(each.npc, each.name)) {
            moved.push_back(&each);
        } else {
            each.npc->setNameLift(0);
            names.push_back(each.name);
        }
    }
    // A moved name stands just under the feet, or beside the head, or lower beside the figure, by its own
    // figure still. It takes the first of those places that is the least amiss: lying on a figure or the role
    // is worse than meeting the name of a player standing there, that worse than fading under the HUD, that
    // worse than meeting a walking player's name or another NPC's, and that worse than lying in a walker's
    // way. Where each of them lies on a figure, it keeps its own place.
    constexpr int kOnAFigure = 16;
    constexpr int kOnAPlayersName = 8;
    constexpr int kOutOfSight = 4;
    constexpr int kOnAPassingName = 2;
    constexpr int kInAWalkersWay = 1;
    constexpr int kBesideSteps = 4;
    for (const Shown* each : moved) {
        NPC& npc = *each->npc;
        const Rect& name = each->name;
        const Rect& figure = each->figure;
        const Point origin = npc.position();
        std::vector<Rect> places{npc.nameBoxUnderTheFeet().translated(origin.x, origin.y)};
        const double lowest = std::max(0.0, figure.height - name.height);
        for (int step = 0; step <= kBesideSteps; ++step) {
            const double y = figure.y + std::floor(lowest * step / kBesideSteps);
            places.push_back({figure.right() + kBesideGap, y, name.width, name.height});
            places.push_back({figure.x - kBesideGap - name.width, y, name.width, name.height});
        }
        // The place it was moved to is kept while no figure, walker or other name comes onto it, whatever the
        // screen's move has put under the HUD since: the camera, which shows him and his name as the role
        // talks to him, goes by where they stand, and a name that went along with the camera would send it
        // off again. A place chosen while the screen moved, as it trails the role that has just come up to
        // him, is chosen once more when the screen has come to rest.
        const Point seen = npc.localToGlobal({0, 0});
        const bool still = seen == npc.nameSeenAt();
        npc.setNameSeenAt(seen);
        const int spot = npc.nameSpot();
        if (spot >= 0 && spot < std::ssize(places) && (npc.isNameSettled() || !still)) {
            const Rect& there = places[static_cast<std::size_t>(spot)];
            if (!onAFigure(&npc, there) && !meets(walkingAhead, there) && !meets(names, there)) {
                names.push_back(there);
                npc.setNameLift(name.y - there.y, there.x - name.x, spot, npc.isNameSettled());
                continue;
            }
        }
        const auto amiss = [&](const Rect& at) {
            return (onAFigure(&npc, at) ? kOnAFigure : 0) + (meets(strangers, at) ? kOnAPlayersName : 0) +
                   (inSight(npc, at) ? 0 : kOutOfSight) +
                   (meets(walking, at) || meets(names, at) ? kOnAPassingName : 0) +
                   (meets(walkingAhead, at) ? kInAWalkersWay : 0);
        };
        Rect at = name;
        int chosen = -1;
        int least = kOnAFigure;
        for (std::size_t index = 0; index < places.size(); ++index) {
            if (const int score = amiss(places[index]); score < least) {
                least = score;
                at = places[index];
                chosen = static_cast<int>(index);
            }
        }
        names.push_back(at);
        npc.setNameLift(name.y - at.y, at.x - name.x, chosen, still);
    }
    // A quest mark stands over the head. Where it would lie there on another NPC's figure or on the own
    // role, as 城主's on the head of 诛魔使者 three rows behind him, or on the face of the role between the
    // two, it reads as theirs: it stands beside the head instead, clear of the figures and the names, or
    // where least of that is amiss.
    for (const Shown& each : shown) {
        NPC& npc = *each.npc;
        const Point origin = npc.position();
        // The mark bobs a few pixels as it plays.
        const Rect own = npc.ownIconBox().inflated(0, kMarkBob).translated(origin.x, origin.y);
        if (own.isEmpty() || !onAFigure(&npc, own)) {
            npc.setIconShift({});
            continue;
        }
        const Rect& figure = each.figure;
        std::vector<Rect> places;
        for (const double y : {figure.y, figure.y + std::max(0.0, (figure.height - own.height) / 2)}) {
            places.push_back({figure.right() + kBesideGap, y, own.width, own.height});
            places.push_back({figure.x - kBesideGap - own.width, y, own.width, own.height});
        }
        const auto amiss = [&](const Rect& at) {
            return (onAFigure(&npc, at) ? kOnAFigure : 0) + (meets(names, at) ? kOnAPassingName : 0) +
                   (inSight(npc, at) ? 0 : kOutOfSight);
        };
        Rect at = own;
        int least = kOnAFigure;
        for (const Rect& place : places) {
            if (const int score = amiss(place); score < least) {
                least = score;
                at = place;
            }
        }
        npc.setIconShift({at.x - own.x, at.y - own.y});
    }
    // The NPCs' names are drawn over every player's. A player standing in front of an NPC whose name comes
    // up to the height of the NPC's, as a guildmate by 镖局掌柜, shows it over the NPC's instead, where both
    // read. The own role's is left to the NPCs' names, which keep off it.
    for (std::size_t index = 0; index < standing.size(); ++index) {
        if (standing[index] == own) {
            continue;
        }
        Rect at = boxes[index];
        for (std::size_t moves = 0; moves <= names.size(); ++moves) {
            const auto met =
                std::ranges::find_if(names, [&at](const Rect& name) { return name.intersects(at); });
            if (met == names.end()) {
                break;
            }
            at.y = met->y - at.height - kLabelGap;
        }
        if (at.y != boxes[index].y) {
            standing[index]->setHeadLift(standing[index]->headLift() + boxes[index].y - at.y);
            boxes[index] = at;
        }
    }
    for (const auto& [id, monster] : monsters) {
        if (monster->isMoving() || !monster->isShow || monster->pose() == PoseState::DEAD) {
            monster->setHeadLift(0);
            continue;
        }
        boxes.push_back(monster->unliftedHeadBox().translated(monster->x(), monster->y()));
        monster->setHeadLift(staggerLabels(boxes).back());
        boxes.pop_back();
    }
    // A stronghold's name over its pole stands as high as the name of a role at its foot behind it, and the
    // two read as one: "公用据点" ran across the role's guild line.
    for (const auto& [tile, stronghold] : strongholds) {
        const Rect name = stronghold ? stronghold->unliftedNameBox() : Rect{};
        if (name.isEmpty()) {
            if (stronghold) {
                stronghold->setNameLift(0);
            }
            continue;
        }
        boxes.push_back(name.translated(stronghold->x(), stronghold->y()));
        stronghold->setNameLift(staggerLabels(boxes).back());
        boxes.pop_back();
    }
}

} // namespace korivan
