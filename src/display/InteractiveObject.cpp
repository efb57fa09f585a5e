/*
 * Supplies the default behaviour of an interactive object: focus is read from the stage, if there
 * is one, the cursor choice is left open, and keyboard input is ignored until a subclass overrides
 * the handlers.
 */
#include "display/InteractiveObject.hpp"

#include "display/Stage.hpp"

namespace korivan {

bool InteractiveObject::hasFocus() const {
    const Stage* const stage = Stage::existing();
    return stage != nullptr && stage->focus().get() == this;
}

std::optional<CursorShape> InteractiveObject::cursorAt(Point /*local*/) const {
    return std::nullopt;
}

void InteractiveObject::handleKey(const KeyInput& /*input*/) {}

void InteractiveObject::handleText(const TypedText& /*input*/) {}

void InteractiveObject::handleComposition(const Composition& /*input*/) {}

} // namespace korivan
