/// The banquet hall's rules and its five actions.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

struct TextEvent;

class ActionMarryView : public PopContainer {
public:
    ActionMarryView();

private:
    void onLink(const TextEvent& event);
};

} // namespace korivan
