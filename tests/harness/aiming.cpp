#include "harness/aiming.hpp"

#include "base/text.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/NPC.hpp"
#include "game/scene/world/ElementLayer.hpp"
#include "harness/HeadlessClient.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan::test {
namespace {

/// An object and the stage points to try on it, best first.
struct Candidate {
    Ref<DisplayObject> object;
    std::vector<Point> points;
};

bool isWithin(DisplayObject& object, const Ref<DisplayObject>& branch) {
    const auto ancestry = object.ancestry();
    return std::ranges::find(ancestry, branch) != ancestry.end();
}

/// The child indexes from the stage down, which order objects as they are drawn.
std::vector<int> drawingOrder(DisplayObject& object) {
    std::vector<int> indexes;
    for (const Ref<DisplayObject>& each : object.ancestry()) {
        if (const auto parent = each->parent()) {
            indexes.insert(indexes.begin(), parent->getChildIndex(each));
        }
    }
    return indexes;
}

/// Who hears of a press on an object when nothing is in the way.
Ref<DisplayObject> receiverOf(DisplayObject& object) {
    Ref<DisplayObject> receiver;
    for (const Ref<DisplayObject>& each : object.ancestry()) {
        if (each->asContainer() != nullptr && !each->asContainer()->mouseChildren()) {
            receiver = nullptr;
        }
        if (!receiver && each->asInteractive() != nullptr && each->asInteractive()->mouseEnabled()) {
            receiver = each;
        }
    }
    return receiver;
}

/// Why a press at a point would miss the object; empty if it would not. Pressing something that takes no
/// input is no miss: a player can do that, and the press goes on to what lies beneath.
std::string obstacleAt(Stage& stage, const Ref<DisplayObject>& object, Point point) {
    if (!Rect(0, 0, stage.stageWidth(), stage.stageHeight()).contains(point)) {
        return "is off the stage";
    }
    const Ref<DisplayObject> hit = stage.targetAt(point);
    if (isWithin(*hit, object)) {
        return {};
    }
    const auto under = stage.getObjectsUnderPoint(point);
    if (std::ranges::none_of(under,
                             [&](const Ref<DisplayObject>& each) { return isWithin(*each, object); })) {
        return "is clipped away, or has nothing to press";
    }
    if (isWithin(*object, hit)) {
        return hit == receiverOf(*object) ? "" : "is covered by " + describe(*under.back());
    }
    return drawingOrder(*hit) < drawingOrder(*object) ? "" : "is covered by " + describe(*hit);
}

/// The scene gives a tap to the NPCs first, front to back, wherever they stand: a tap on the figure of
/// someone drawn in front of one still reaches it. Off its figure, as by its name, the tap is the ground's.
/// Nothing when the object is no NPC on the map, and the stage decides as for anything else.
std::optional<std::string> obstacleOnTheMap(Stage& stage, const Ref<DisplayObject>& object, Point point) {
    const Ref<NPC> npc = object.as<NPC>();
    const Ref<ElementLayer> layer = npc ? npc->parent().as<ElementLayer>() : nullptr;
    if (!layer) {
        return std::nullopt;
    }
    const Point onMap = layer->globalToLocal(point);
    if (!npc->hitTest(onMap)) {
        return "has no figure there";
    }
    if (!isWithin(*stage.targetAt(point), layer)) {
        return std::nullopt;
    }
    for (const Ref<IElement>& element : layer->frontToBack()) {
        if (element.as<NPC>() && element->isInteractive() && element->hitTest(onMap)) {
            return element == npc ? "" : "is covered by " + describe(*element);
        }
    }
    return std::nullopt;
}

Candidate anywhereOn(const Ref<DisplayObject>& object, const Stage& stage) {
    const Rect whole = object->stageBounds();
    const Rect onStage = whole.intersection(Rect(0, 0, stage.stageWidth(), stage.stageHeight()));
    const Rect area = onStage.isEmpty() ? whole : onStage;
    constexpr std::array kFractions{0.5, 0.3, 0.7, 0.1, 0.9};
    Candidate candidate{.object = object};
    for (const double down : kFractions) {
        for (const double across : kFractions) {
            candidate.points.emplace_back(area.x + area.width * across, area.y + area.height * down);
        }
    }
    return candidate;
}

/// The middles of the characters from `begin` up to `end` that are scrolled into view.
std::vector<Point> characterPoints(const TextField& field, int begin, int end) {
    int topCharacter = 0;
    for (int line = 0; line + 1 < field.scrollV(); ++line) {
        topCharacter += text::length(field.getLineText(line));
    }
    const std::optional<Rect> top = field.getCharBoundaries(topCharacter);
    const Point scrolled(0, top && field.scrollV() > 1 ? top->y - TextField::kGutter : 0);
    std::vector<Point> points;
    for (int index = begin; index < end; ++index) {
        if (const std::optional<Rect> box = field.getCharBoundaries(index)) {
            points.push_back(field.localToGlobal(box->center() - scrolled));
        }
    }
    return points;
}

Candidate onWords(const Ref<DisplayObject>& object, const std::string& words, const Stage& stage) {
    const Ref<TextField> field = object.as<TextField>();
    if (!field) {
        return anywhereOn(object, stage);
    }
    const int begin = text::indexOf(field->text(), words);
    Candidate candidate{object, begin < 0 ? characterPoints(*field, 0, field->length())
                                          : characterPoints(*field, begin, begin + text::length(words))};
    std::ranges::rotate(candidate.points, candidate.points.begin() + std::ssize(candidate.points) / 2);
    return candidate;
}

Candidate onLink(const Ref<TextField>& field, const std::string& target) {
    Candidate candidate{field, characterPoints(*field, 0, field->length())};
    std::erase_if(candidate.points, [&](Point point) {
        const std::optional<std::string> link = field->linkAt(field->globalToLocal(point));
        return !link || !link->starts_with(target);
    });
    return candidate;
}

/// Topmost first.
std::vector<Candidate> candidatesFor(const Screen& screen, const Aim& aim) {
    std::vector<Candidate> candidates;
    if (aim.kind == Aim::Kind::Text) {
        for (const Ref<DisplayObject>& object : screen.findByText(aim.words)) {
            candidates.push_back(onWords(object, aim.words, screen.stage()));
        }
    } else if (aim.kind == Aim::Kind::Link) {
        for (const Ref<TextField>& field : screen.findAll<TextField>()) {
            candidates.push_back(onLink(field, aim.words));
        }
    } else if (aim.kind == Aim::Kind::Path) {
        for (const Ref<DisplayObject>& object : screen.findAll(aim.words)) {
            candidates.push_back(anywhereOn(object, screen.stage()));
        }
    } else if (aim.object && aim.object->isShown()) {
        candidates.push_back(anywhereOn(aim.object, screen.stage()));
    }
    std::erase_if(candidates, [](const Candidate& candidate) { return candidate.points.empty(); });
    std::ranges::reverse(candidates);
    return candidates;
}

std::string nameOf(const Aim& aim) {
    switch (aim.kind) {
    case Aim::Kind::Text: return fmt::format("the text \"{}\"", aim.words);
    case Aim::Kind::Link: return fmt::format("the link \"{}\"", aim.words);
    case Aim::Kind::Path: return fmt::format("the object \"{}\"", aim.words);
    default: return aim.object ? describe(*aim.object) : "an empty reference";
    }
}

} // namespace

AimResult takeAim(const Screen& screen, const Aim& aim) {
    if (aim.kind == Aim::Kind::Place) {
        return {.point = aim.point};
    }
    const Instances::Scope scope(screen.client().instances());
    std::optional<std::string> firstObstacle;
    for (const Candidate& candidate : candidatesFor(screen, aim)) {
        for (const Point point : candidate.points) {
            const std::optional<std::string> onTheMap =
                obstacleOnTheMap(screen.stage(), candidate.object, point);
            const std::string obstacle =
                onTheMap ? *onTheMap : obstacleAt(screen.stage(), candidate.object, point);
            if (obstacle.empty()) {
                return {.point = point};
            }
            firstObstacle = firstObstacle.value_or(obstacle);
        }
    }
    return {.obstacle = fmt::format("{} {}", nameOf(aim), firstObstacle.value_or("is not shown"))};
}

} // namespace korivan::test
