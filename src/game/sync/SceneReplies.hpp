/// The listeners of the scene and fight broadcasts, which are on only while a scene's map is in.
#pragma once

#include "net/ReplyListener.hpp"

#include <vector>

namespace korivan {

/// What is broadcast while they are off is lost; the scene's contents then give the whole state.
class SceneReplies : public Object {
public:
    /// Adds to the set, before it is first started.
    template <class Receiver, class Function>
    void on(int command, Receiver* receiver, Function function) {
        entries_.push_back({command, ReplyListener(receiver, std::move(function))});
    }

    void start();
    void stop();
    bool isOn() const { return isOn_; }

private:
    struct Entry {
        int command;
        ReplyListener listener;
    };

    std::vector<Entry> entries_;
    bool isOn_ = false;
};

} // namespace korivan
