/// A person at the device. All they do goes in through the window and through real hit testing.
#pragma once

#include "harness/Screen.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace korivan::test {

/// Where to aim: a name or path (see `Screen`), an object, a stage point, `byText(...)` or `byLink(...)`.
struct Aim {
    enum class Kind { Path, Object, Place, Text, Link };

    Aim(const char* path) : Aim(Kind::Path, path) {}
    Aim(std::string path) : Aim(Kind::Path, std::move(path)) {}
    Aim(Point place) : kind(Kind::Place), point(place) {}
    Aim(double x, double y) : Aim(Point(x, y)) {}
    Aim(DisplayObject* target) : kind(Kind::Object), object(target) {}
    template <class T>
    Aim(const Ref<T>& target) : Aim(target.get()) {}
    Aim(Kind how, std::string what) : kind(how), words(std::move(what)) {}

    Kind kind;
    std::string words;
    Ref<DisplayObject> object;
    Point point;
};

inline Aim byText(std::string text) {
    return {Aim::Kind::Text, std::move(text)};
}
/// A link in a text whose target, without "event:", starts like this.
inline Aim byLink(std::string target) {
    return {Aim::Kind::Link, std::move(target)};
}

/// Of several matches the topmost that can be reached is taken. If none can (it is missing, off the stage,
/// clipped or covered) the test ends and says why. After each act the client settles; only `hold`, `drag`
/// and `swipe` take time, so two taps on one object are a double tap unless the test lets time pass.
class Player {
public:
    explicit Player(Screen screen) : screen_(std::move(screen)) {}

    /// A player who looks only at one branch: `player.within(row).tapText("购买")`.
    Player within(const Ref<DisplayObject>& branch) const;
    Player within(std::string_view path) const { return within(screen_.get(path)); }

    /// A finger in place of the mouse, which also hovers.
    Player& useTouch(bool isTouch = true);

    Player& tap(const Aim& aim);
    Player& tapText(std::string text) { return tap(byText(std::move(text))); }
    Player& tapLink(std::string target) { return tap(byLink(std::move(target))); }
    Player& doubleTap(const Aim& aim);
    Player& hold(const Aim& aim, int milliseconds);
    Player& press(const Aim& aim);
    Player& moveTo(const Aim& aim);
    /// A mouse that jumps there and clicks: the move, the press and the release come in one batch, as the
    /// device delivers them when they arrive together.
    Player& jumpAndClick(const Aim& aim);
    Player& release();
    /// Moves over a few frames, and rests before letting go.
    Player& drag(const Aim& from, const Aim& to);
    Player& dragBy(const Aim& from, Point offset);
    /// Lets go while still moving.
    Player& swipe(const Aim& from, Point offset);
    /// Positive is away from the player.
    Player& wheel(const Aim& aim, int lines);

    /// Taps an item's cell and waits the moment that its menu takes to open.
    Player& tapItem(const SampleItem& item);
    /// Holds an item's cell until it comes loose, and lets it go over the target.
    Player& dragItem(const SampleItem& item, const Aim& to);

    /// Types into whatever has the focus.
    Player& type(std::string_view text);
    /// Taps a field and types over all that it holds.
    Player& fill(const Aim& field, std::string_view text);
    Player& compose(const std::string& text);
    Player& key(int keyCode, Modifiers modifiers = {});
    /// Control, Shift and Alt modify all that follows until they go up.
    Player& keyDown(int keyCode);
    Player& keyUp(int keyCode);
    /// Holds a key down long enough for the device to repeat it that many times, then lets it go.
    Player& holdKey(int keyCode, int repeats);

    /// Whether `tap` would find a way.
    bool canReach(const Aim& aim) const;
    /// The stage point that `tap` would press.
    Point locate(const Aim& aim) const;

private:
    Player& send(const std::function<void(InputSink&)>& input);
    Player& point(PointerInput::Kind kind, Point place, int wheelDelta = 0);
    Player& setKey(KeyInput::Kind kind, int keyCode);
    void slide(Point from, Point to);

    Screen screen_;
    Modifiers modifiers_;
    bool isTouch_ = false;
};

} // namespace korivan::test
