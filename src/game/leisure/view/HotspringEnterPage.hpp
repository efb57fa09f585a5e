/// The hot spring's entry page: its rules, and the buttons to go in or not.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class HotspringEnterPage : public PopContainer {
public:
    HotspringEnterPage();
};

} // namespace korivan
