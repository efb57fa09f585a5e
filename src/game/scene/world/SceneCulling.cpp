#include "game/scene/world/SceneCulling.hpp"

#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "display/Tween.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/actors/ElementSprite.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/Follower.hpp"
#include "game/actors/GodEvilGold.hpp"
#include "game/actors/Item.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/actors/Player.hpp"
#include "game/actors/Table.hpp"
#include "game/actors/Treasure.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/world/FloorDrops.hpp"
#include "game/scene/world/GoldCoins.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/scene/world/hudPieces.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/BigMessage.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace korivan {
namespace {

// Milliseconds between two entries.
constexpr int kPlayerInterval = 80;
constexpr int kMonsterInterval = 110;
constexpr int kFollowerInterval = 170;

constexpr double kCoveredAlpha = 0.5;
/// Faint enough that the HUD's words over it read, and still there.
constexpr double kNameUnderTheHud = 0.2;

/// Between an NPC's bubble gone aside and the name that it keeps off.
constexpr double kBesideTheName = 4;
/// Between the wedding's lines at the top and the words of the groom or the bride let down below them.
constexpr double kBelowTheLines = 6;

/// A bubble over the head of `actor` that would lie over any of `areas` goes right or left by as little as
/// leaves them all clear, on the screen and clear of `besides`; where no such place is, it stays over the
/// head. `aside` is how far it stands aside now, in the actor's pixels, and `setAside` moves it.
template <class SetAside>
void keepTheBubbleOff(const DisplayObject& actor, const DisplayObject* bubble, double aside,
                      const SetAside& setAside, const std::vector<Rect>& areas,
                      const std::vector<Rect>& besides = {}) {
    if (bubble == nullptr || !bubble->isOnStage()) {
        return;
    }
    const Rect shown = bubble->stageBounds();
    const double scale = actor.localToGlobal({1, 0}).x - actor.localToGlobal().x;
    if (shown.isEmpty() || scale <= 0) {
        return;
    }
    // Where it would stand at its own place over the head.
    const Rect own = shown.translated(-aside * scale, 0);
    const auto meetsOne = [&areas](const Rect& box) {
        return std::ranges::any_of(areas, [&box](const Rect& area) { return area.intersects(box); });
    };
    if (!meetsOne(own)) {
        setAside(0);
        return;
    }
    std::vector<double> shifts;
    for (const Rect& area : areas) {
        shifts.push_back(area.right() + kBesideTheName - own.x);
        shifts.push_back(area.x - kBesideTheName - own.right());
    }
    std::ranges::sort(shifts, {}, [](double shift) { return std::abs(shift); });
    for (const double shift : shifts) {
        const Rect there = own.translated(shift, 0);
        const bool besideClear =
            std::ranges::none_of(besides, [&there](const Rect& each) { return each.intersects(there); });
        if (there.x >= 0 && there.right() <= StageProxy::width() && !meetsOne(there) && besideClear) {
            setAside(shift / scale);
            return;
        }
    }
    setAside(0);
}

/// An NPC's bubble that would lie over a player's name, as the matchmaker's over the groom's while she speaks
/// the ceremony's lines beside him, goes right or left by as little as leaves every name clear, on the
/// screen; where no such place is, it stays over the head, and fades there.
void keepTheBubbleOffTheNames(NPC& npc, const std::vector<Rect>& names) {
    keepTheBubbleOff(
        npc, npc.bubble().get(), npc.bubbleAside(), [&npc](double aside) { npc.setBubbleAside(aside); },
        names);
}

/// Through the wedding's ceremony, the groom's and the bride's words keep off the matchmaker who weds them,
/// his figure and his name, and off the other one's name: the groom's "Yes" beside him covered the
/// matchmaker from his head to his waist.
void keepTheCouplesWordsOffTheMatchmaker(const SceneActors& actors) {
    const MarryShow* const show = MarryShow::existing();
    const std::optional<std::pair<int, int>> couple = show != nullptr ? show->coupleInSight() : std::nullopt;
    const auto& npcs = actors.npcsByType();
    const auto matchmaker = npcs.find(MarryShow::kMatchmakerNpc);
    std::optional<std::vector<Rect>> hud;
    for (const auto& [id, player] : actors.players()) {
        const bool speaks = couple && (id == couple->first || id == couple->second);
        if (!speaks || matchmaker == npcs.end() || !matchmaker->second || !matchmaker->second->isOnStage()) {
            player->setBubbleAside(0);
            player->setBubbleDown(0);
            continue;
        }
        // Under the ceremony's lines, which stand over the world as the HUD does, the words would fade: where
        // over the head they would meet the lines, they stand just below them, over the speaker's own head.
        // On the groom's screen the bride's "I do" lay faded under them.
        double down = 0;
        if (const BigMessage* const lines = BigMessage::existing();
            lines != nullptr && player->chatLayer->isOnStage() && player->chatLayer->numChildren() > 0) {
            const Rect said = lines->drawnArea();
            const double scale = player->localToGlobal({0, 1}).y - player->localToGlobal().y;
            const Rect own =
                player->chatLayer->stageBounds().translated(0, -player->bubbleDown() * std::max(scale, 0.0));
            if (scale > 0 && !said.isEmpty() && !own.isEmpty() && own.intersects(said)) {
                down = (said.bottom() + kBelowTheLines - own.y) / scale;
            }
        }
        player->setBubbleDown(down);
        const NPC& him = *matchmaker->second;
        std::vector<Rect> areas;
        for (const Ref<DisplayObject>& piece : him.children()) {
            if (piece != him.bubble() && piece->isShown()) {
                std::ranges::copy(drawnPieces(*piece), std::back_inserter(areas));
            }
        }
        const int other = id == couple->first ? couple->second : couple->first;
        if (const auto spouse = actors.players().find(other); spouse != actors.players().end() &&
                                                              spouse->second && spouse->second->nameLayer &&
                                                              spouse->second->nameLayer->isShown()) {
            areas.push_back(spouse->second->nameLayer->stageBounds());
        }
        // Aside, not under the buttons down the screen's side; the ceremony's lines, which say the same, may
        // run across it.
        if (!hud) {
            hud = drawnHudPieces();
            if (const BigMessage* const lines = BigMessage::existing()) {
                const Rect words = lines->drawnArea();
                std::erase_if(*hud, [&words](const Rect& piece) { return piece.intersects(words); });
            }
        }
        Player& speaker = *player;
        keepTheBubbleOff(
            speaker, speaker.chatLayer.get(), speaker.bubbleAside(),
            [&speaker](double aside) { speaker.setBubbleAside(aside); }, areas, *hud);
    }
}

/// Where what a branch draws stands on the stage, a field's lines where its alignment puts them: the whole
/// of a wider field reached over a name beside its right-aligned words.
void addWordsDrawn(const DisplayObject& branch, std::vector<Rect>& words) {
    if (!branch.visible() || branch.alpha() <= 0) {
        return;
    }
    if (const auto* const field = dynamic_cast<const TextField*>(&branch)) {
        if (field->text().empty()) {
            return;
        }
        const double wide = std::min(field->textWidth(), field->width());
        const double high = std::min(field->textHeight(), field->height());
        const TextAlign align = field->defaultTextFormat().align.value_or(TextAlign::Left);
        const double left = align == TextAlign::Right    ? field->width() - wide
                            : align == TextAlign::Center ? (field->width() - wide) / 2
                                                         : 0;
        const Point from = field->localToGlobal({left, 0});
        const Point to = field->localToGlobal({left + wide, high});
        words.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
        return;
    }
    if (const auto* const container = dynamic_cast<const DisplayObjectContainer*>(&branch)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            addWordsDrawn(*child, words);
        }
    } else {
        std::ranges::copy(drawnPieces(branch), std::back_inserter(words));
    }
}

/// How far a drop's name at `name` over its chest must move, on the stage, for none of `panels` to meet it:
/// not at all where none does; else, the first that clears them, right off the ones that meet its start by
/// no more than its width, to end where the chest ends, under the chest, and under it ending there. Where
/// none clears them it stays.
Point placeBesideItsChest(const Rect& name, const Rect& chest, const std::vector<Rect>& panels) {
    const auto meets = [&panels](const Rect& there) {
        return std::ranges::any_of(panels, [&there](const Rect& panel) { return panel.intersects(there); });
    };
    if (!meets(name)) {
        return {};
    }
    double right = 0;
    for (const Rect& panel : panels) {
        if (panel.intersects(name) && panel.x <= name.x) {
            right = std::max(right, std::ceil(panel.right() - name.x) + 1);
        }
    }
    std::vector<Point> tries;
    if (right > 0 && right <= name.width) {
        tries.push_back({right, 0});
    }
    if (!chest.isEmpty()) {
        const double endWithIt = std::floor(chest.right() - name.right());
        const double under = std::ceil(chest.bottom() - name.y);
        tries.insert(tries.end(), {{endWithIt, 0}, {0, under}, {endWithIt, under}});
    }
    for (const Point& moved : tries) {
        if (!meets(name.translated(moved.x, moved.y))) {
            return moved;
        }
    }
    return {};
}

} // namespace

void SceneCulling::startStepTimer() {
    TimerManager& timers = TimerManager::getInstance();
    timers.add(kPlayerInterval, {this, &SceneCulling::addPlayerStep});
    timers.add(kFollowerInterval, {this, &SceneCulling::addPetStep});
    timers.add(kMonsterInterval, {this, &SceneCulling::addMonsterStep});
}

void SceneCulling::stopStepTimer() {
    TimerManager& timers = TimerManager::getInstance();
    timers.remove({this, &SceneCulling::addPlayerStep});
    timers.remove({this, &SceneCulling::addPetStep});
    timers.remove({this, &SceneCulling::addMonsterStep});
}

void SceneCulling::clearQueues() {
    waitingPlayers_.clear();
    waitingMonsters_.clear();
    waitingFollowers_.clear();
}

bool SceneCulling::isInSight(const IElement& element) {
    return model().checkInScreen(element.x(), element.y());
}

void SceneCulling::checkElementOnMask(IElement& element) {
    element.setAlpha(model().checkPixsPoint(element.position()) == TileValue::kCovered ? kCoveredAlpha : 1);
}

bool SceneCulling::showIfInSight(const Ref<IElement>& element) {
    if (isInSight(*element)) {
        return parts().layers->elements->addElement(element);
    }
    element->removeFromParent();
    return false;
}

bool SceneCulling::awaitsEntry(const Ref<LiveThing>& actor) {
    if (!isInSight(*actor)) {
        actor->removeFromParent();
        return false;
    }
    const bool isFadingIn = actor == role() && Tween::isTweening(actor);
    if (!isFadingIn) {
        checkElementOnMask(*actor);
    }
    const SceneLayers& layers = *parts().layers;
    if (actor->pose() == PoseState::DEAD) {
        layers.ground->addElement(actor);
        return false;
    }
    return !layers.elements->holds(*actor);
}

template <class Key, class Actor>
void SceneCulling::pass(const std::map<Key, Ref<Actor>>& actors, std::set<Key>& queue) {
    queue.clear();
    for (const auto& [key, actor] : actors) {
        if (awaitsEntry(actor)) {
            queue.insert(queue.end(), key);
        }
    }
}

template <class Key, class Actor>
void SceneCulling::letOneIn(const std::map<Key, Ref<Actor>>& actors, std::set<Key>& queue) {
    while (!queue.empty()) {
        const Ref<Actor> actor = heldUnder(actors, queue.extract(queue.begin()).value());
        if (actor && actor->pose() != PoseState::DEAD && parts().layers->elements->addElement(actor)) {
            return;
        }
    }
}

void SceneCulling::passPlayers() {
    pass(parts().actors->players(), waitingPlayers_);
}

void SceneCulling::passMonsters() {
    pass(parts().actors->monsters(), waitingMonsters_);
}

void SceneCulling::passFollowers() {
    pass(parts().followers->all(), waitingFollowers_);
}

void SceneCulling::addPlayerStep() {
    letOneIn(parts().actors->players(), waitingPlayers_);
}

void SceneCulling::addMonsterStep() {
    letOneIn(parts().actors->monsters(), waitingMonsters_);
}

void SceneCulling::addPetStep() {
    letOneIn(parts().followers->all(), waitingFollowers_);
}

void SceneCulling::passNamesUnderTheHud() {
    const std::vector<Rect>& hud = model().hudOverTheWorld();
    const auto meets = [](const std::vector<Rect>& areas, const Rect& box) {
        return std::ranges::any_of(areas, [&box](const Rect& area) { return area.intersects(box); });
    };
    // The big centred words of a story moment stand over the world as the HUD does: the wedding's lines
    // run across the matchmaker's name and the chamber door's.
    const BigMessage* const story = BigMessage::existing();
    const Rect caption = story != nullptr ? story->drawnArea() : Rect{};
    // So do the words that a feature stands over the middle of the world, as the holders of 冥王之灵.
    std::vector<Rect> words;
    for (const Ref<DisplayObject>& shown : model().wordsOverTheWorld()) {
        if (shown->isOnStage()) {
            addWordsDrawn(*shown, words);
        }
    }
    const auto fadeUnder = [&](DisplayObject* name) {
        if (name == nullptr || !name->isOnStage()) {
            return;
        }
        const Rect box = name->stageBounds();
        name->setAlpha(meets(hud, box) || caption.intersects(box) || meets(words, box) ? kNameUnderTheHud
                                                                                       : 1);
    };
    // A bubble of what people say is larger and dark, and meets the rest of the HUD as well: the chat, the
    // quest tracker, the bottom panel, the tray and its cards. It fades wherever any of them draws on it.
    std::optional<std::vector<Rect>> drawn;
    const auto fadeBubbleUnder = [&](DisplayObject* bubble, const std::vector<Rect>& names) {
        if (bubble == nullptr || !bubble->isOnStage()) {
            return;
        }
        const Rect box = bubble->stageBounds();
        if (box.isEmpty()) {
            return;
        }
        if (!drawn) {
            drawn = drawnHudPieces();
            // The windows and menus stand over the world too, and a menu's see-through ground would show a
            // bubble's dark box and words through its entries.
            // The ceremony's cover over them all draws nothing.
            const MarryShow* const show = MarryShow::existing();
            const DisplayObject* const cover = show != nullptr ? show->cover() : nullptr;
            if (const Ref<Sprite> windows = LayerManager::layer(Layer::Window)) {
                for (const Ref<DisplayObject>& window : windows->children()) {
                    if (window.get() == cover) {
                        continue;
                    }
                    const std::vector<Rect> pieces = drawnPieces(*window);
                    drawn->insert(drawn->end(), pieces.begin(), pieces.end());
                }
            }
        }
        // What it draws, not its box: the corners beside the tail are empty, and a panel's corner that
        // reaches into one leaves the bubble clear.
        std::vector<Rect> shape;
        const auto addShape = [&shape](const DisplayObject& each) {
            if (const auto* const chat = dynamic_cast<const NPCChat*>(&each)) {
                const std::vector<Rect> area = chat->drawnArea();
                shape.insert(shape.end(), area.begin(), area.end());
                return true;
            }
            return false;
        };
        if (!addShape(*bubble)) {
            if (const auto* const layer = dynamic_cast<const Sprite*>(bubble)) {
                for (const Ref<DisplayObject>& each : layer->children()) {
                    if (each->isShown() && !addShape(*each)) {
                        shape.push_back(each->stageBounds());
                    }
                }
            }
        }
        if (shape.empty()) {
            shape.push_back(box);
        }
        const bool under = std::ranges::any_of(shape, [&](const Rect& part) {
            return meets(hud, part) || meets(*drawn, part) || meets(names, part);
        });
        bubble->setAlpha(under ? kNameUnderTheHud : 1);
    };
    const SceneActors& actors = *parts().actors;
    // An NPC's bubble over a player's name fades too, as the matchmaker's does over the groom's beside him.
    std::vector<Rect> playersNames;
    for (const auto& [id, player] : actors.players()) {
        if (player->nameLayer && player->nameLayer->isShown()) {
            playersNames.push_back(player->nameLayer->stageBounds());
        }
    }
    // The bubbles of what people say and the quest marks as well: the world lies under the HUD.
    // The role's own name too: the camera keeps it clear of the icons, not of the chosen player's frame.
    keepTheCouplesWordsOffTheMatchmaker(actors);
    for (const auto& [id, player] : actors.players()) {
        fadeUnder(player->nameLayer.get());
        fadeBubbleUnder(player->chatLayer.get(), {});
    }
    for (const auto& [id, monster] : actors.monsters()) {
        fadeUnder(monster->nameLayer.get());
        fadeBubbleUnder(monster->chatLayer.get(), {});
    }
    for (const auto& [id, npc] : actors.npcs()) {
        fadeUnder(npc->nameLabel().get());
        fadeUnder(npc->headIcon().get());
        keepTheBubbleOffTheNames(*npc, playersNames);
        fadeBubbleUnder(npc->bubble().get(), playersNames);
    }
    for (const auto& [id, exit] : parts().objects->exits()) {
        fadeUnder(exit->nameLabel().get());
    }
    // A drop's name, which runs right from over its chest, goes where a panel of the HUD leaves it whole
    // beside the chest, as below the role at 800 x 480 提示 down the screen's left side cut the end of 小还丹
    // over a chest between it and the bottom bar's buttons.
    std::optional<std::vector<Rect>> panels;
    for (const auto& [id, item] : parts().drops->all()) {
        const Ref<DisplayObject>& label = item->nameLabel();
        if (!label || !label->isOnStage() || label->width() <= 0) {
            continue;
        }
        if (!panels) {
            panels = drawnHudPieces();
        }
        const Rect shown = label->stageBounds();
        const double scale = shown.width / label->width();
        const Point moved = item->labelOffset();
        const Rect home = shown.translated(-moved.x * scale, -moved.y * scale);
        const Point place = placeBesideItsChest(home, item->chestBounds(), *panels);
        item->setLabelOffset({place.x / scale, place.y / scale});
    }
    // A boss's drops, whose names would read between the icons and the presents' 可领取 as if on them.
    for (const auto& [id, item] : parts().drops->all()) {
        fadeUnder(item->nameLabel().get());
    }
}

void SceneCulling::passNpcs() {
    for (const auto& [id, npc] : parts().actors->npcs()) {
        showIfInSight(npc);
    }
}

void SceneCulling::passStatues() {
    for (const auto& [guid, statue] : parts().objects->statues()) {
        showIfInSight(statue);
    }
}

void SceneCulling::passSites() {
    const SceneObjects& objects = *parts().objects;
    for (const auto& [key, flag] : objects.flags()) {
        showIfInSight(flag);
    }
    for (const auto& [key, flag] : objects.droppedFlags()) {
        showIfInSight(flag);
    }
    for (const auto& [key, receiver] : objects.receivers()) {
        showIfInSight(receiver);
    }
    if (objects.treasure()) {
        showIfInSight(objects.treasure());
    }
}

void SceneCulling::passDecorations() {
    for (const Ref<ElementSprite>& decoration : parts().objects->decorations()) {
        if (showIfInSight(decoration)) {
            decoration->loadBody();
        }
    }
}

void SceneCulling::passTables() {
    for (const auto& [id, table] : parts().objects->tables()) {
        showIfInSight(table);
    }
}

void SceneCulling::passCoins() {
    for (const auto& [index, coin] : parts().coins->all()) {
        if (isInSight(*coin)) {
            parts().layers->elements->bringToTop(coin);
        } else {
            coin->removeFromParent();
        }
    }
}

void SceneCulling::passDrops() {
    for (const auto& [id, item] : parts().drops->all()) {
        checkElementOnMask(*item);
    }
}

} // namespace korivan
