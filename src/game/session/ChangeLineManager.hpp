/// The lines of the server, and the one that the player is on.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

/// One line.
struct ServerVo {
    static constexpr int kFull = 4;

    int id = 0;
    std::string ip{};
    int port = 0;
    /// Its load, from 0 to `kFull`.
    int state = 0;
    /// Its players.
    int count = 0;
};

class ChangeLineManager : public EventDispatcher, public Single<ChangeLineManager> {
public:
    static constexpr Event<> CHANGELIST{"changeList"};
    static constexpr Event<> CHANGELINE{"changeLine"};

    const std::vector<ServerVo>& list() const { return list_; }
    void setList(std::vector<ServerVo> lines) {
        list_ = std::move(lines);
        dispatchEvent(CHANGELIST);
    }

    /// -1 before the first choice.
    int currentLine() const { return currentLine_; }
    void setCurrentLine(int id) {
        currentLine_ = id;
        dispatchEvent(CHANGELINE);
    }

    /// The players on the first line of the last list, even if that list was refused.
    int pCount = 0;

private:
    std::vector<ServerVo> list_;
    int currentLine_ = -1;
};

} // namespace korivan
