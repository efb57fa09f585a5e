/// The HUD's bottom bar, which starts folded.
#pragma once

#include "harness/HeadlessClient.hpp"

namespace korivan::test {

/// Raises the bar if it is folded, and taps one of its buttons.
inline void tapInMenu(HeadlessClient& client, const Aim& button) {
    constexpr int kRiseMs = 400;
    if (client.screen.has("barHandle")) {
        client.player.tap("barHandle");
        client.advance(kRiseMs);
    }
    client.player.tap(button);
}

} // namespace korivan::test
