/*
 * Makes the symbol under the pointer glow and reports the scene that is tapped. The constructor
 * adopts the sprites of worldMap_ as symbols, while the mouse listeners sit on worldMap_ itself
 * and find the symbol by the event's target. As symbols can overlap with transparent corners,
 * hovering tests real pixels and moves a symbol that is empty there behind its neighbours.
 */
#include "game/map/view/WorldOverview.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/BitmapData.hpp"
#include "display/text/TextField.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kNoviceVillage = 100;
constexpr int kBehindNeighbours = 2;
constexpr GlowFilter kGlow{.color = 0xFFFF00, .blurX = 10, .blurY = 10, .strength = 2, .quality = 2};

/// A symbol is named "m" and its scene's id. Any other name gives 0.
int sceneIdOf(const Sprite& symbol) {
    // "m101" splits into an empty part and "101", which gives 101. A name without an "m" stays in
    // one part and gives 0.
    const std::vector<std::string> parts = text::split(symbol.name(), "m");
    return parts.size() > 1 && parts.front().empty() ? number::parseInt(parts[1]) : 0;
}

} // namespace

bool WorldOverview::SceneSymbol::isOpaqueAtPointer() {
    if (!mask) {
        const Rect bounds = sprite->localBounds();
        // Sized from the symbol's origin to its right and bottom edges, so that the pointer's
        // local position is an index into it. An edge at 80.4 needs 81 pixels. The bitmap starts
        // out transparent, so a pixel other than 0 was drawn by the symbol.
        mask = make<BitmapData>(number::ceil(bounds.right()), number::ceil(bounds.bottom()), true, 0);
        mask->draw(*sprite);
    }
    return mask->getPixel32(number::floor(sprite->mouseX()), number::floor(sprite->mouseY())) != 0;
}

WorldOverview::WorldOverview() : worldMap_(placeSymbol<Sprite>(*this, "worldMap")) {
    setName("worldOverview");
    placeSymbol<Sprite>(*this, "map_bg_big")->setTouchable(false);
    // Child 0 is passed over and becomes no symbol.
    for (int index = 1; index < worldMap_->numChildren(); ++index) {
        if (const auto sprite = worldMap_->getChildAt(index).as<Sprite>()) {
            adopt(sprite);
        }
    }
    worldMap_->addEventListener(MouseEvent::MOUSE_MOVE, this, &WorldOverview::onHover);
    worldMap_->addEventListener(MouseEvent::ROLL_OUT, this, [this] { setGlowing(nullptr); });
    worldMap_->addEventListener(MouseEvent::CLICK, this, &WorldOverview::onTap);
}

WorldOverview::~WorldOverview() = default;

void WorldOverview::adopt(const Ref<Sprite>& sprite) {
    sprite->setFilters({});
    sprite->setButtonMode(true);
    // Makes the symbol itself the target of mouse events, which symbolOf() relies on.
    sprite->setMouseChildren(false);
    symbols_.push_back({sprite});

    // The data files have the last word on what a scene is called.
    const SceneEffectVo* const entry =
        SceneIntoEffectManager::getInstance().getSceneNameById(sceneIdOf(*sprite));
    if (const auto caption = sprite->findChild<TextField>("name_txt"); caption && entry != nullptr) {
        caption->setText(entry->name);
    }
}

WorldOverview::SceneSymbol* WorldOverview::symbolOf(const MouseEvent& event) {
    // The pointer returned leads into symbols_, which grows only during construction and so does
    // not move afterwards.
    const auto found = std::ranges::find_if(
        symbols_, [&](const SceneSymbol& symbol) { return symbol.sprite == event.targetAs<Sprite>(); });
    return found != symbols_.end() ? &*found : nullptr;
}

void WorldOverview::onHover(const MouseEvent& event) {
    SceneSymbol* const symbol = symbolOf(event);
    if (symbol != nullptr && symbol->isOpaqueAtPointer()) {
        setGlowing(symbol->sprite);
        return;
    }
    setGlowing(nullptr);
    if (symbol != nullptr) {
        // A neighbour under this empty corner can now be reached.
        worldMap_->setChildIndex(symbol->sprite, std::min(kBehindNeighbours, worldMap_->numChildren() - 1));
    }
}

void WorldOverview::setGlowing(const Ref<Sprite>& sprite) {
    // Mouse moves come in quick succession; the filters are touched only when the symbol changes.
    if (sprite == glowing_) {
        return;
    }
    if (glowing_) {
        glowing_->setFilters({});
    }
    glowing_ = sprite;
    if (glowing_) {
        glowing_->setFilters({kGlow});
    }
}

void WorldOverview::onTap(const MouseEvent& event) {
    const SceneSymbol* const symbol = symbolOf(event);
    // An id of 0 means no symbol, or one whose name carries no id. The novice village can glow but
    // not be chosen.
    if (const int id = symbol != nullptr ? sceneIdOf(*symbol->sprite) : 0; id != 0 && id != kNoviceVillage) {
        dispatchEvent(SCENE_CHOSEN, id);
    }
}

} // namespace korivan
