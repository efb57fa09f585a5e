/*
 * Lists the stage rectangles of what the HUD really draws, so that callers can test against single
 * pieces and not whole layers. The three public functions differ in where they start; all walk
 * down the display tree through addDrawnPieces, which appends to the caller's list. Pieces may
 * overlap, and they come in tree order.
 */
#include "game/scene/world/hudPieces.hpp"

#include "display/text/TextField.hpp"
#include "game/shell/tray/INotification.hpp"
#include "ui/LayerManager.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace korivan {
namespace {

constexpr std::array kHudLayers{Layer::Gift, Layer::UI, Layer::Guide, Layer::Msg};
/// The tray's row of requests, which stands on the message layer among the notices with its cards.
constexpr std::string_view kTrayRow = "notificationRow";

// A hidden or fully transparent object drops its whole branch. A container adds no box of its own,
// so the gaps between its children stay open; only texts with something in them and other leaves
// with a non-empty box count.
void addDrawnPieces(const DisplayObject& object, std::vector<Rect>& pieces) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (const auto* const text = dynamic_cast<const TextField*>(&object)) {
        if (!text->text().empty()) {
            pieces.push_back(text->stageBounds());
        }
    } else if (const auto* const container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        // A mask is not drawn: it only bounds what is, as a scrolled window does, and the chat's lines
        // scrolled up out of its window are not drawn either.
        const Ref<DisplayObject> mask = container->mask();
        // The children's pieces are gathered apart so that this container's bounds cut them alone,
        // not what the list already holds. Nested windows cut again on the way up: a piece from y
        // 0 to 40 under a mask from 30 to 100 leaves 30 to 40.
        std::vector<Rect> inside;
        for (const Ref<DisplayObject>& child : container->children()) {
            if (child != mask) {
                addDrawnPieces(*child, inside);
            }
        }
        std::optional<Rect> bounds;
        // A mask takes precedence: scrollRect is looked at only where there is none.
        if (mask) {
            bounds = mask->stageBounds();
        } else if (container->scrollRect()) {
            bounds = container->stageBounds();
        }
        for (const Rect& piece : inside) {
            if (!bounds) {
                pieces.push_back(piece);
            } else if (const Rect shown = piece.intersection(*bounds); !shown.isEmpty()) {
                pieces.push_back(shown);
            }
        }
    } else if (const Rect box = object.stageBounds(); !box.isEmpty()) {
        pieces.push_back(box);
    }
}

} // namespace

std::vector<Rect> drawnHudPieces() {
    std::vector<Rect> pieces;
    for (const Layer layer : kHudLayers) {
        if (const Ref<Sprite> shown = LayerManager::layer(layer)) {
            addDrawnPieces(*shown, pieces);
        }
    }
    return pieces;
}

std::vector<Rect> drawnStandingHudPieces() {
    std::vector<Rect> pieces;
    for (const Layer layer : kHudLayers) {
        const Ref<Sprite> shown = LayerManager::layer(layer);
        if (!shown) {
            continue;
        }
        if (layer != Layer::Msg) {
            addDrawnPieces(*shown, pieces);
            continue;
        }
        // The layer's children are walked directly here, so the check that addDrawnPieces would
        // make on the layer itself has to be repeated.
        if (!shown->visible() || shown->alpha() <= 0) {
            continue;
        }
        for (const Ref<DisplayObject>& child : shown->children()) {
            // Only the tray's row and notification cards directly on the message layer count as
            // standing; its other children are left out.
            if (child->name() == kTrayRow || dynamic_cast<const INotification*>(child.get()) != nullptr) {
                addDrawnPieces(*child, pieces);
            }
        }
    }
    return pieces;
}

// The branch's own visibility counts, but its parents are not looked at: neither their visibility
// nor their masks change the result.
std::vector<Rect> drawnPieces(const DisplayObject& branch) {
    std::vector<Rect> pieces;
    addDrawnPieces(branch, pieces);
    return pieces;
}

} // namespace korivan
