/// Bus events of the timed quiz.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

/// An answer, a tool's use, or both, for the question in hand.
struct QuizAnswer {
    int num = 0;
    int id = 0;
    int tool = 0;
    int otherId = 0;
    std::string answer;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_ANSWER{"showUIAnswer"};
/// 1 the icon has gone, 2 the window.
inline constexpr Event<int> ANSWER_DISPOSE{"answer_dispose"};
inline constexpr Event<> ANSWER_QUIT{"answer_quit"};
inline constexpr Event<QuizAnswer> ANSWER_SEND{"answer_send"};
} // namespace EventName

} // namespace korivan
