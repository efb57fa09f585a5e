#include "harness/hudCover.hpp"

#include "base/text.hpp"
#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/achievements/view/AchievementFrame.hpp"
#include "game/chat/view/ChatSystem.hpp"
#include "game/shell/tray/INotification.hpp"
#include "harness/Screen.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>

namespace korivan::test {
namespace {

/// Points this far apart are compared.
constexpr double kStep = 4;
/// Fewer changed points than this are an edge's shadow or a glow, not a part standing over a window.
constexpr int kLeastCover = 6;

constexpr std::array kHudLayers{Layer::Gift, Layer::UI, Layer::Guide, Layer::Msg};
/// Windows, item details and dialogs stand on these.
constexpr std::array kOpenedLayers{Layer::Arena, Layer::Window, Layer::GoodsInfo};

/// The pieces of the UI layer that stand on the screen whatever the player does, by class: the bottom panel
/// with the portrait, the bar and the target frame; the chat; the activity strip; the buffs; the quest
/// tracker; the rings of the mail and mentoring icons. The target frame is the bottom panel's, which places
/// it, though it stands on the layer by itself.
constexpr std::array<std::string_view, 7> kStandingHud{"ButtomView",    "ChatSystem",     "ActivityPanel",
                                                       "BuffContainer", "TaskFollowView", "BitmapMovieClip",
                                                       "PhaseView"};

/// The demon tower's panel stands at the bottom of the HUD, under the chat that the player may open over it,
/// as the quest tracker does outside the tower.
constexpr std::string_view kUnderTheHud = "DemonTowerPanel";

std::string typeOf(const DisplayObject& object) {
    return text::replaceAll(className(typeid(object)), "(anonymous namespace)::", "");
}

bool isStandingHud(const Ref<DisplayObject>& object, Layer layer) {
    if (object.as<INotification>() || object->name() == "notificationRow") {
        return true;
    }
    if (layer == Layer::Gift || layer == Layer::Guide) {
        return true;
    }
    if (layer == Layer::Msg) {
        return false;
    }
    const std::string type = typeOf(*object);
    return std::ranges::any_of(kStandingHud,
                               [&](std::string_view hud) { return type.find(hud) != std::string::npos; });
}

/// A feature's own board or panel on a layer of the HUD; toasts and notices on the message layer are neither.
bool isBoard(const Ref<DisplayObject>& object, Layer layer) {
    return layer == Layer::UI && !isStandingHud(object, layer);
}

bool standsUnderTheHud(const Ref<DisplayObject>& object) {
    return typeOf(*object).find(kUnderTheHud) != std::string::npos;
}

bool isShown(const Ref<DisplayObject>& object) {
    return object->isShown() && object->alpha() > 0;
}

std::vector<Ref<DisplayObject>> shownChildren(Layer layer) {
    std::vector<Ref<DisplayObject>> found;
    if (const Ref<Sprite> container = LayerManager::layer(layer)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            if (isShown(child)) {
                found.push_back(child);
            }
        }
    }
    return found;
}

void collectWindows(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& found) {
    if (!object->visible()) {
        return;
    }
    if (object.as<PopContainer>() || object.as<Alert>()) {
        found.push_back(object);
        return;
    }
    if (DisplayObjectContainer* const container = object->asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            collectWindows(child, found);
        }
    }
}

/// The order in which the stage draws every object.
std::map<const DisplayObject*, int> drawingOrder(Stage& stage) {
    std::map<const DisplayObject*, int> order;
    std::vector<DisplayObject*> todo{&stage};
    while (!todo.empty()) {
        DisplayObject* const object = todo.back();
        todo.pop_back();
        order.emplace(object, static_cast<int>(order.size()));
        if (DisplayObjectContainer* const container = object->asContainer()) {
            const std::vector<Ref<DisplayObject>> children = container->children();
            for (const Ref<DisplayObject>& child : children | std::views::reverse) {
                todo.push_back(child.get());
            }
        }
    }
    return order;
}

bool contains(const DisplayObject& branch, const DisplayObject& object) {
    for (const DisplayObject* each = &object; each != nullptr; each = each->parent().get()) {
        if (each == &branch) {
            return true;
        }
    }
    return false;
}

Rect onScreen(const Rect& box, const Stage& stage) {
    const double right = std::min(box.right(), static_cast<double>(stage.stageWidth()));
    const double bottom = std::min(box.bottom(), static_cast<double>(stage.stageHeight()));
    const double x = std::max(box.x, 0.0);
    const double y = std::max(box.y, 0.0);
    return {x, y, std::max(0.0, right - x), std::max(0.0, bottom - y)};
}

/// The colours at the points of a box, as the screen shows them now.
std::vector<std::uint32_t> sample(const Screen& screen, const Rect& box) {
    const Ref<BitmapData> picture = screen.picture();
    std::vector<std::uint32_t> colors;
    for (double x = box.x + kStep / 2; x < box.right(); x += kStep) {
        for (double y = box.y + kStep / 2; y < box.bottom(); y += kStep) {
            const Point pixel = screen.stage().stageToWindow({x, y});
            colors.push_back(picture->getPixel(static_cast<int>(std::floor(pixel.x)),
                                               static_cast<int>(std::floor(pixel.y))));
        }
    }
    return colors;
}

void wordsWithin(const DisplayObject& object, const Rect& area, std::vector<std::string>& words) {
    if (!object.visible()) {
        return;
    }
    if (const auto* const field = dynamic_cast<const TextField*>(&object)) {
        if (!field->text().empty() && field->stageBounds().intersects(area)) {
            words.push_back(field->text());
        }
    }
    if (const auto* const container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            wordsWithin(*child, area, words);
        }
    }
}

struct Part {
    Ref<DisplayObject> object;
    int order = 0;
};

struct Overlap {
    int points = 0;
    /// Round the points, on the stage.
    Rect area;
};

/// The points of a box, sampled as `sample` does, where the lower of two objects draws (the picture without
/// it differs from the bare one, which lacks the upper) and the upper draws over it (the picture with it
/// differs from the bare one).
Overlap overlapOf(const Rect& box, const std::vector<std::uint32_t>& without,
                  const std::vector<std::uint32_t>& bare, const std::vector<std::uint32_t>& with) {
    Overlap overlap;
    std::size_t index = 0;
    for (double x = box.x + kStep / 2; x < box.right(); x += kStep) {
        for (double y = box.y + kStep / 2; y < box.bottom(); y += kStep, ++index) {
            if (bare[index] != without[index] && with[index] != bare[index]) {
                ++overlap.points;
                const Rect point{x - kStep / 2, y - kStep / 2, kStep, kStep};
                overlap.area = overlap.area.width > 0 ? overlap.area.united(point) : point;
            }
        }
    }
    return overlap;
}

} // namespace

std::string describe(const Covering& covering) {
    return fmt::format("{} [{}] draws over {} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", covering.hudPart,
                       covering.words, covering.opened, covering.area.x, covering.area.y,
                       covering.area.right(), covering.area.bottom());
}

std::vector<Ref<DisplayObject>> openedThings(const Screen&) {
    std::vector<Ref<DisplayObject>> found;
    for (const Layer layer : kHudLayers) {
        for (const Ref<DisplayObject>& child : shownChildren(layer)) {
            if (isBoard(child, layer)) {
                found.push_back(child);
            } else {
                collectWindows(child, found);
            }
        }
    }
    for (const Layer layer : kOpenedLayers) {
        for (const Ref<DisplayObject>& child : shownChildren(layer)) {
            found.push_back(child);
        }
    }
    for (const Ref<DisplayObject>& child : shownChildren(Layer::Top)) {
        collectWindows(child, found);
    }
    // The chat that the player opened to its large size is theirs as well.
    for (const Layer layer : kHudLayers) {
        for (const Ref<DisplayObject>& child : shownChildren(layer)) {
            if (const auto chat = child.as<ChatSystem>(); chat && chat->isOpened()) {
                found.push_back(child);
            }
        }
    }
    return found;
}

std::vector<Ref<DisplayObject>> hudParts(const Screen&) {
    std::vector<Ref<DisplayObject>> found;
    for (const Layer layer : kHudLayers) {
        for (const Ref<DisplayObject>& child : shownChildren(layer)) {
            if (isStandingHud(child, layer)) {
                found.push_back(child);
            }
        }
    }
    return found;
}

namespace {

/// The parts of the HUD among `parts` that are drawn after `target` and change pixels that it draws. They are
/// hidden by their alpha, which no object answers with behaviour of its own, and given back the alpha they
/// had.
void addCoverings(const Screen& screen, const Ref<DisplayObject>& target,
                  const std::vector<Ref<DisplayObject>>& parts,
                  const std::map<const DisplayObject*, int>& order, std::vector<Covering>& coverings) {
    const auto orderOf = [&](const Ref<DisplayObject>& object) {
        const auto found = order.find(object.get());
        return found == order.end() ? -1 : found->second;
    };
    const Rect box = onScreen(target->stageBounds(), screen.stage());
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    std::vector<Ref<DisplayObject>> above;
    for (const Ref<DisplayObject>& part : parts) {
        if (orderOf(part) > orderOf(target) && !contains(*part, *target) && !contains(*target, *part) &&
            part->stageBounds().intersects(box)) {
            above.push_back(part);
        }
    }
    if (above.empty()) {
        return;
    }
    std::vector<double> alphas;
    for (const Ref<DisplayObject>& part : above) {
        alphas.push_back(part->alpha());
        part->setAlpha(0);
    }
    const std::vector<std::uint32_t> bare = sample(screen, box);
    const double targetAlpha = target->alpha();
    target->setAlpha(0);
    const std::vector<std::uint32_t> without = sample(screen, box);
    target->setAlpha(targetAlpha);
    for (std::size_t which = 0; which < above.size(); ++which) {
        const Ref<DisplayObject>& part = above[which];
        part->setAlpha(alphas[which]);
        const std::vector<std::uint32_t> with = sample(screen, box);
        part->setAlpha(0);
        if (const Overlap overlap = overlapOf(box, without, bare, with); overlap.points >= kLeastCover) {
            std::vector<std::string> words;
            wordsWithin(*part, overlap.area, words);
            coverings.push_back({.hudPart = describe(*part),
                                 .opened = describe(*target),
                                 .area = overlap.area,
                                 .words = text::join(words, " ")});
        }
    }
    for (std::size_t which = 0; which < above.size(); ++which) {
        above[which]->setAlpha(alphas[which]);
    }
}

} // namespace

std::vector<Covering> hudCoverings(const Screen& screen) {
    const std::map<const DisplayObject*, int> order = drawingOrder(screen.stage());
    const std::vector<Ref<DisplayObject>> parts = hudParts(screen);
    std::vector<Covering> coverings;
    for (const Ref<DisplayObject>& opened : openedThings(screen)) {
        if (!standsUnderTheHud(opened)) {
            addCoverings(screen, opened, parts, order, coverings);
        }
    }
    return coverings;
}

std::string describe(const PanelOver& over) {
    return fmt::format("{} draws over {} [{}] at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", over.panel,
                       over.hudPart, over.words, over.area.x, over.area.y, over.area.right(),
                       over.area.bottom());
}

namespace {

/// Where a standing part of the HUD counts: all of it, but the chat only at its first size.
Rect standingArea(const Ref<DisplayObject>& part) {
    if (const auto chat = part.as<ChatSystem>()) {
        const Rect local = chat->firstSizeArea();
        const Point from = chat->localToGlobal(local.topLeft());
        const Point to = chat->localToGlobal({local.right(), local.bottom()});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    return part->stageBounds();
}

} // namespace

std::vector<PanelOver> panelsOverTheHud(const Screen& screen) {
    const std::map<const DisplayObject*, int> order = drawingOrder(screen.stage());
    const auto orderOf = [&](const Ref<DisplayObject>& object) {
        const auto found = order.find(object.get());
        return found == order.end() ? -1 : found->second;
    };
    std::vector<Ref<DisplayObject>> panels;
    for (const Ref<DisplayObject>& child : shownChildren(Layer::UI)) {
        if (isBoard(child, Layer::UI) || standsUnderTheHud(child)) {
            panels.push_back(child);
        }
    }
    std::vector<PanelOver> found;
    for (const Ref<DisplayObject>& part : hudParts(screen)) {
        for (const Ref<DisplayObject>& panel : panels) {
            const Rect box = onScreen(standingArea(part).intersection(panel->stageBounds()), screen.stage());
            if (box.isEmpty() || orderOf(panel) < orderOf(part) || contains(*part, *panel) ||
                contains(*panel, *part)) {
                continue;
            }
            const double panelAlpha = panel->alpha();
            const double partAlpha = part->alpha();
            const std::vector<std::uint32_t> with = sample(screen, box);
            panel->setAlpha(0);
            const std::vector<std::uint32_t> bare = sample(screen, box);
            part->setAlpha(0);
            const std::vector<std::uint32_t> without = sample(screen, box);
            panel->setAlpha(panelAlpha);
            part->setAlpha(partAlpha);
            if (const Overlap overlap = overlapOf(box, without, bare, with); overlap.points >= kLeastCover) {
                std::vector<std::string> words;
                wordsWithin(*part, overlap.area, words);
                found.push_back({.panel = describe(*panel),
                                 .hudPart = describe(*part),
                                 .area = overlap.area,
                                 .words = text::join(words, " ")});
            }
        }
    }
    return found;
}

std::vector<Covering> cardsOverTheOpened(const Screen& screen) {
    const std::map<const DisplayObject*, int> order = drawingOrder(screen.stage());
    std::vector<Ref<DisplayObject>> cards;
    for (const Layer layer : {Layer::Msg, Layer::Notice, Layer::Top}) {
        for (const Ref<DisplayObject>& child : shownChildren(layer)) {
            if (child.as<AchievementFrame>() || child.as<INotification>()) {
                cards.push_back(child);
            }
        }
    }
    std::vector<Covering> coverings;
    for (const Ref<DisplayObject>& opened : openedThings(screen)) {
        if (opened.as<PopContainer>() || opened.as<Alert>()) {
            addCoverings(screen, opened, cards, order, coverings);
        }
    }
    return coverings;
}

std::vector<Covering> hudPartsOver(const Screen& screen, const Ref<DisplayObject>& object) {
    const std::map<const DisplayObject*, int> order = drawingOrder(screen.stage());
    std::vector<Covering> coverings;
    addCoverings(screen, object, hudParts(screen), order, coverings);
    return coverings;
}

std::vector<Covering> partsOver(const Screen& screen, const Ref<DisplayObject>& object,
                                const std::vector<Ref<DisplayObject>>& parts) {
    const std::map<const DisplayObject*, int> order = drawingOrder(screen.stage());
    std::vector<Covering> coverings;
    addCoverings(screen, object, parts, order, coverings);
    return coverings;
}

} // namespace korivan::test
