#include "game/scene/world/staggerLabels.hpp"

#include "display/text/TextField.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace korivan {
namespace {

/// Between two labels, one over the other.
constexpr double kLabelGap = 1;
/// How far apart, foot to foot, two players still stand on one spot.
constexpr double kOneSpot = 20;

} // namespace

std::vector<double> staggerLabels(const std::vector<Rect>& boxes, const std::vector<Rect>& over) {
    std::vector<Rect> placed;
    placed.reserve(boxes.size());
    std::vector<double> lifts;
    lifts.reserve(boxes.size());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const Rect& box = boxes[index];
        Rect at = box;
        // Each move ends wholly above the box that was met, and the box only goes up, so no box is met twice.
        for (std::size_t moves = 0; moves <= placed.size() && !at.isEmpty(); ++moves) {
            const auto met =
                std::ranges::find_if(placed, [&at](const Rect& other) { return other.intersects(at); });
            if (met == placed.end()) {
                break;
            }
            at.y = met->y - at.height - kLabelGap;
        }
        lifts.push_back(box.y - at.y);
        // What stands over the box, as a speech bubble over a name, goes up with it and keeps later ones off.
        if (index < over.size() && !over[index].isEmpty()) {
            placed.push_back(at.united(over[index].translated(0, at.y - box.y)));
        } else {
            placed.push_back(at);
        }
    }
    return lifts;
}

void staggerStandingNames(const std::map<int, Ref<Player>>& players,
                          const std::map<int, Ref<Monster>>& monsters, const std::map<int, Ref<NPC>>& npcs,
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
        bubbles.push_back(says ? player->chatLayer->getBounds(*player).translated(
                                     player->x(), player->y() + player->headLift())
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
    const std::vector<double> lifts = staggerLabels(raised, bubbles);
    for (std::size_t index = 0; index < standing.size(); ++index) {
        const double lift = boxes[index].y - raised[index].y + lifts[index];
        standing[index]->setHeadLift(lift);
        boxes[index].y -= lift;
    }
    // An NPC's name keeps clear of the standing players' names. It goes over each piece over a player's head
    // that it meets, his name, his bar or his team's flag, not over the box of them all, where a flag beside
    // a name sent it far up the screen.
    std::vector<Rect> clear;
    for (const Player* player : standing) {
        for (const Ref<Sprite>& layer : {player->hpLayer, player->nameLayer, player->stateLayer}) {
            if (layer->parent() != player || !layer->visible()) {
                continue;
            }
            bool pieces = false;
            for (const Ref<DisplayObject>& piece : layer->children()) {
                if (piece->visible()) {
                    clear.push_back(piece->getBounds(*player).translated(player->x(), player->y()));
                    pieces = true;
                }
            }
            if (!pieces) {
                clear.push_back(layer->getBounds(*player).translated(player->x(), player->y()));
            }
        }
    }
    std::erase_if(clear, [](const Rect& box) { return box.isEmpty(); });
    // Over what it meets, then over what it meets there, which all keep their places.
    const auto over = [&clear](Rect at) {
        for (std::size_t moves = 0; moves <= clear.size(); ++moves) {
            const auto met =
                std::ranges::find_if(clear, [&at](const Rect& box) { return box.intersects(at); });
            if (met == clear.end()) {
                break;
            }
            at.y = met->y - at.height - kLabelGap;
        }
        return at;
    };
    // The own role a step behind the NPC, or in front, would have his name across its waist: it goes over the
    // role's figure and name, where that is all it meets. Over more, the names of others on the role's spot
    // or the cart over its head, it would go up among the icons, and it keeps to its place by the figure.
    const auto mine = std::ranges::find(standing, own);
    const Rect ownFigure = mine != standing.end() ? figures[mine - standing.begin()] : Rect{};
    const double ownNameTop = own != nullptr && own->nameLayer->parent() == own
                                  ? own->nameLayer->getBounds(*own).translated(own->x(), own->y()).y
                                  : 0;
    for (const auto& [id, npc] : npcs) {
        if (!npc || !npc->isOnStage() || !npc->nameLabel()->visible()) {
            if (npc) {
                npc->setNameLift(0);
            }
            continue;
        }
        const Rect name = npc->unliftedNameBox().translated(npc->x(), npc->y());
        Rect at = over(name);
        if (!ownFigure.isEmpty() && ownFigure.intersects(at) && ownFigure.y < at.y) {
            const Rect raised = over({at.x, ownFigure.y - at.height - kLabelGap, at.width, at.height});
            if (raised.y >= ownNameTop - raised.height - 2 * kLabelGap) {
                at = raised;
            }
        }
        npc->setNameLift(name.y - at.y);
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
}

} // namespace korivan
