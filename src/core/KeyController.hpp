/// Keeps the set of keys that are held down on one display object.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "platform/Input.hpp"

#include <vector>

namespace korivan {

struct KeyboardEvent;

/// The keys that the game names.
namespace CustomKey {
inline constexpr int LEFT = KeyCode::LEFT;
inline constexpr int UP = KeyCode::UP;
inline constexpr int RIGHT = KeyCode::RIGHT;
inline constexpr int DOWN = KeyCode::DOWN;
inline constexpr int CONTROL = KeyCode::CONTROL;
inline constexpr int SHIFT = KeyCode::SHIFT;
inline constexpr int W = 'W';
inline constexpr int A = 'A';
inline constexpr int S = 'S';
inline constexpr int D = 'D';
inline constexpr int FINDMONSTERKEY = KeyCode::BACKQUOTE;
inline constexpr int AUTOFIGHT = KeyCode::F10;
} // namespace CustomKey

class KeyController : public EventDispatcher, public Single<KeyController> {
public:
    /// The set of held keys may have changed.
    static constexpr Event<> CHANGE{"change"};
    static constexpr Event<> KEY_DOWN{"keyDown"};
    static constexpr Event<> KEY_UP{"keyUp"};

    static KeyController& getControl() { return getInstance(); }

    /// Starts with no key held and listens on `object`. An object given earlier is still heard.
    void init(const Ref<EventDispatcher>& object);
    /// Stops listening on the object given last.
    void stop();

    bool isDown(int code) const;
    void clear() { held_.clear(); }
    int size() const { return static_cast<int>(held_.size()); }

    /// While false, keys are ignored altogether.
    bool enabled = true;

protected:
    using EventDispatcher::init;

private:
    void onKeyDown(const KeyboardEvent& event);
    void onKeyUp(const KeyboardEvent& event);

    Weak<EventDispatcher> object_;
    std::vector<int> held_;
};

} // namespace korivan
