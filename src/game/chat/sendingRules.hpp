/// What the chat panel and the horn window both do to a text before it goes out.
#pragma once

#include "base/Ref.hpp"
#include "game/chat/ChatString.hpp"

namespace korivan {

class Timer;

/// From this score on a text is shown to its sender alone.
inline constexpr double kSpamScore = 1;

/// The points of the trade phrases in the text. The adding stops at `kSpamScore`.
double spamScore(std::string_view text);
/// With a star for each block word, if the configuration asks for that.
std::string withoutBlockWords(std::string_view text);
/// The line with which a sender is shown a text that has not been sent.
ChatString ownEcho(int channel, std::string content, std::string color);

/// The whole seconds that must pass between two sends.
class SendCoolDown {
public:
    explicit SendCoolDown(int seconds);

    void start();
    bool running() const;
    /// While it runs: tells the player how long to wait, and gives true.
    bool refuses() const;

private:
    Ref<Timer> timer_;
};

} // namespace korivan
