/// Ends the optional pieces of an actor.
#pragma once

#include "base/Ref.hpp"

#include <utility>

namespace korivan {

/// Empty references are skipped; all are empty afterwards.
template <class... Pieces>
void disposeAndForget(Ref<Pieces>&... pieces) {
    const auto end = [](const auto& piece) {
        if (piece) {
            piece->dispose();
        }
    };
    (end(std::exchange(pieces, nullptr)), ...);
}

} // namespace korivan
