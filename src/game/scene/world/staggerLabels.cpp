#include "game/scene/world/staggerLabels.hpp"

#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"

#include <algorithm>
#include <tuple>

namespace korivan {
namespace {

/// Between two labels, one over the other.
constexpr double kLabelGap = 1;

} // namespace

std::vector<double> staggerLabels(const std::vector<Rect>& boxes) {
    std::vector<Rect> placed;
    placed.reserve(boxes.size());
    std::vector<double> lifts;
    lifts.reserve(boxes.size());
    for (const Rect& box : boxes) {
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
        placed.push_back(at);
    }
    return lifts;
}

void staggerStandingNames(const std::map<int, Ref<Player>>& players,
                          const std::map<int, Ref<Monster>>& monsters, const Player* own) {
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
    boxes.reserve(standing.size());
    for (const Player* player : standing) {
        boxes.push_back(player->unliftedHeadBox().translated(player->x(), player->y()));
    }
    const std::vector<double> lifts = staggerLabels(boxes);
    for (std::size_t index = 0; index < standing.size(); ++index) {
        standing[index]->setHeadLift(lifts[index]);
        boxes[index].y -= lifts[index];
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
