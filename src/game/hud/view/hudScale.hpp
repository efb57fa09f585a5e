/// The lengths of the HUD's 800 x 480 design on this screen.
#pragma once

#include "ui/AssetManagement.hpp"

namespace korivan::hudScale {

/// By the factor that the HUD's parts are enlarged with.
inline int uniform(double length) {
    return AssetManagement::getWidth(length, 1, false, AssetManagement::SHOW_ALL);
}

/// By the screen's own width or height.
inline int across(double length) {
    return AssetManagement::getWidth(length);
}

inline int down(double length) {
    return AssetManagement::getHeight(length);
}

} // namespace korivan::hudScale
