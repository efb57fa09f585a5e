/// The system feed: the newest texts of the server and of other features, each with its time.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <deque>
#include <string>

namespace korivan {

struct SystemInfo {
    std::string time{};
    std::string content{};
};

class SystemMessageModel : public EventDispatcher, public Single<SystemMessageModel> {
public:
    static constexpr Event<SystemInfo> DATA_CHANGE{"dataChange"};
    static constexpr std::size_t MAX_COUNT = 200;

    /// Stamps the entry with the device's time. It shows no toast.
    void addData(SystemInfo info = {});
    /// Oldest first.
    std::deque<SystemInfo> messages() const { return messages_; }

private:
    std::deque<SystemInfo> messages_;
};

} // namespace korivan
