/// The small box that asks whether to use the sect-leaving book, with three buttons.
#pragma once

#include "base/Callback.hpp"

#include <string_view>

namespace korivan {

class ShowUseBook {
public:
    /// Each button runs its action and closes the box. The number is not shown.
    static void show(std::string_view text, std::string_view title, int number, const Callback<>& use,
                     const Callback<>& close, const Callback<>& without, std::string_view useLabel,
                     std::string_view closeLabel, std::string_view withoutLabel);
};

} // namespace korivan
