/*
 * Keeps a speaker's words in sight by moving the first child of its chat layer along y. That y is
 * also read back as the amount let down, so no separate state is kept and each pass measures from
 * the unmoved place.
 */
#include "game/scene/world/wordsInSight.hpp"

#include "game/actors/Player.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

DisplayObject* bubbleOf(const Player& player) {
    const Ref<Sprite>& layer = player.chatLayer;
    return layer && layer->numChildren() > 0 ? layer->getChildAt(0).get() : nullptr;
}

double stageScaleOf(const DisplayObject& layer) {
    return layer.localToGlobal({0, 1}).y - layer.localToGlobal({0, 0}).y;
}

} // namespace

double wordsLetDown(const Player& player) {
    const DisplayObject* const bubble = bubbleOf(player);
    return bubble != nullptr ? bubble->y() : 0;
}

Rect wordsOverTheHead(const Player& player) {
    const Rect shown = player.chatLayer->stageBounds();
    return shown.translated(0, -wordsLetDown(player) * stageScaleOf(*player.chatLayer));
}

void keepWordsUnderTheTop(const std::map<int, Ref<Player>>& players) {
    for (const auto& [id, player] : players) {
        DisplayObject* const bubble = player ? bubbleOf(*player) : nullptr;
        if (bubble == nullptr) {
            continue;
        }
        const double scale = stageScaleOf(*player->chatLayer);
        const double top = wordsOverTheHead(*player).y;
        // Rounding up brings the top wholly in: a top at -25 on a stage scale of 2 is 12.5 units,
        // so 13. Where there is room, 0 sends the words back up.
        const double down =
            player->chatLayer->isOnStage() && scale > 0 && top < 0 ? std::ceil(-top / scale) : 0;
        if (bubble->y() != down) {
            bubble->setY(down);
        }
    }
}

} // namespace korivan
