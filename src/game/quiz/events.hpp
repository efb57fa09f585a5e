/// Bus events of the timed quiz.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct QuizAnswer {
    int num = 0;
    int id = 0;
    int tool = 0;
    int otherId = 0;
    int answer = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_ANSWER{"showUIAnswer"};
inline constexpr Event<> ANSWER_DISPOSE{"answer_dispose"};
inline constexpr Event<> ANSWER_QUIT{"answer_quit"};
inline constexpr Event<QuizAnswer> ANSWER_SEND{"answer_send"};
} // namespace EventName

} // namespace korivan
