/// The keys that open windows, pick up loot and start a chat line. Each raises a bus event.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

struct KeyboardEvent;

/// They rest while the role is dead, and while a text field or a pop-up has the focus.
class PanelKeys : public Controller, public Single<PanelKeys> {
protected:
    void init() override;

private:
    void keyDownHandler(const KeyboardEvent& event);
};

} // namespace korivan
