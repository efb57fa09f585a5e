/*
 * Turns what a test's player does into input for the client's window. Most acts find a stage point
 * for their aim, convert it to window coordinates and hand the input to the window's sink, after
 * which the client settles. The modifiers and the touch setting live in the player between acts.
 * Acts return the player itself, so they chain in the order in which they happen.
 */
#include "harness/Player.hpp"

#include "base/text.hpp"
#include "display/Stage.hpp"
#include "harness/HeadlessClient.hpp"
#include "harness/aiming.hpp"

namespace korivan::test {
namespace {

constexpr int kSlideFrames = 6;
// Milliseconds that the pointer lies still before a drag lets go; a swipe leaves this rest out,
// and that is the whole difference between the two.
constexpr int kRestBeforeDrop = 250;

} // namespace

// The copy takes along the touch setting and the modifiers held now. Keys pressed through it later
// are not known to the player it came from.
Player Player::within(const Ref<DisplayObject>& branch) const {
    Player narrowed = *this;
    narrowed.screen_ = screen_.within(branch);
    return narrowed;
}

Player& Player::useTouch(bool isTouch) {
    isTouch_ = isTouch;
    return *this;
}

bool Player::canReach(const Aim& aim) const {
    return takeAim(screen_, aim).point.has_value();
}

// Settles first, so that the aim is taken at the screen as it has come to rest. A miss throws, so
// the point is there when it is read.
Point Player::locate(const Aim& aim) const {
    screen_.client().settle();
    const AimResult result = takeAim(screen_, aim);
    if (!result.point) {
        screen_.fail(result.obstacle);
    }
    return *result.point;
}

Player& Player::send(const std::function<void(InputSink&)>& input) {
    HeadlessClient& client = screen_.client();
    client.run([&] { input(*client.deviceWindow.sink()); });
    client.settle();
    return *this;
}

Player& Player::point(PointerInput::Kind kind, Point place, int wheelDelta) {
    const PointerInput input{.kind = kind,
                             .position = screen_.stage().stageToWindow(place),
                             .wheelDelta = wheelDelta,
                             .isTouch = isTouch_,
                             .modifiers = modifiers_};
    return send([&](InputSink& sink) { sink.onPointer(input); });
}

Player& Player::press(const Aim& aim) {
    const Point place = locate(aim);
    // A mouse comes to the place before it presses, so the target sees it hover; a finger just
    // lands.
    if (!isTouch_) {
        point(PointerInput::Kind::Move, place);
    }
    return point(PointerInput::Kind::Press, place);
}

Player& Player::moveTo(const Aim& aim) {
    return point(PointerInput::Kind::Move, locate(aim));
}

Player& Player::jumpAndClick(const Aim& aim) {
    PointerInput input{.kind = PointerInput::Kind::Move,
                       .position = screen_.stage().stageToWindow(locate(aim)),
                       .modifiers = modifiers_};
    // All three inputs go in within one send, so the client does not settle between the move and
    // the press as it does in a tap.
    return send([&](InputSink& sink) {
        for (const PointerInput::Kind kind :
             {PointerInput::Kind::Move, PointerInput::Kind::Press, PointerInput::Kind::Release}) {
            input.kind = kind;
            sink.onPointer(input);
        }
    });
}

// Lets go wherever the stage last had the pointer, so it needs no aim and fits after a press as
// after a slide.
Player& Player::release() {
    return point(PointerInput::Kind::Release, screen_.stage().pointer());
}

Player& Player::tap(const Aim& aim) {
    return press(aim).release();
}

Player& Player::doubleTap(const Aim& aim) {
    // The point is found once, so the second tap goes to the same spot even if the first one moved
    // the object.
    const Point place = locate(aim);
    return tap(place).tap(place);
}

Player& Player::hold(const Aim& aim, int milliseconds) {
    press(aim);
    screen_.client().advance(milliseconds);
    return release();
}

// Time goes on by one frame before each move, and the last move ends on the target. From x 100 to
// x 160 the six moves go to 110, 120, 130, 140, 150 and 160.
void Player::slide(Point from, Point to) {
    press(from);
    for (int frame = 1; frame <= kSlideFrames; ++frame) {
        screen_.client().advanceFrames(1);
        moveTo(from + (to - from) * (static_cast<double>(frame) / kSlideFrames));
    }
}

Player& Player::drag(const Aim& from, const Aim& to) {
    // Both ends are found before the press, so the target must be reachable by then, and it is not
    // followed if it moves during the drag.
    const Point start = locate(from);
    return dragBy(start, locate(to) - start);
}

Player& Player::dragBy(const Aim& from, Point offset) {
    const Point start = locate(from);
    slide(start, start + offset);
    screen_.client().advance(kRestBeforeDrop);
    return release();
}

Player& Player::swipe(const Aim& from, Point offset) {
    const Point start = locate(from);
    slide(start, start + offset);
    return release();
}

Player& Player::wheel(const Aim& aim, int lines) {
    const Point place = locate(aim);
    return moveTo(place).point(PointerInput::Kind::Wheel, place, lines);
}

Player& Player::type(std::string_view words) {
    if (!screen_.client().run([] { return Stage::getInstance().windowTextInputArea(); })) {
        screen_.fail("no editable field has the focus");
    }
    return send([&](InputSink& sink) { sink.onText({std::string(words)}); });
}

Player& Player::fill(const Aim& field, std::string_view words) {
    // Control+A marks the old words, so typing replaces them. With no new words there is nothing
    // to type, and Backspace clears the field instead.
    tap(field).key('A', {.ctrl = true});
    return words.empty() ? key(KeyCode::BACKSPACE) : type(words);
}

Player& Player::compose(const std::string& words) {
    return send([&](InputSink& sink) { sink.onComposition({.text = words, .caret = text::length(words)}); });
}

// The modifiers change before the input is sent, so Control going down already carries `ctrl`, and
// going up no longer does. Other keys leave them as they are.
Player& Player::setKey(KeyInput::Kind kind, int keyCode) {
    const bool isDown = kind == KeyInput::Kind::Down;
    modifiers_.ctrl = keyCode == KeyCode::CONTROL ? isDown : modifiers_.ctrl;
    modifiers_.shift = keyCode == KeyCode::SHIFT ? isDown : modifiers_.shift;
    modifiers_.alt = keyCode == KeyCode::ALT ? isDown : modifiers_.alt;
    return send(
        [&](InputSink& sink) { sink.onKey({.kind = kind, .keyCode = keyCode, .modifiers = modifiers_}); });
}

Player& Player::keyDown(int keyCode) {
    return setKey(KeyInput::Kind::Down, keyCode);
}

Player& Player::keyUp(int keyCode) {
    return setKey(KeyInput::Kind::Up, keyCode);
}

// Three repeats make five inputs: a plain key down, three downs marked as repeats, and one key up.
Player& Player::holdKey(int keyCode, int repeats) {
    keyDown(keyCode);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        send([&](InputSink& sink) {
            sink.onKey({.kind = KeyInput::Kind::Down,
                        .keyCode = keyCode,
                        .isRepeat = true,
                        .modifiers = modifiers_});
        });
    }
    return keyUp(keyCode);
}

// The given modifiers join those already held for this one key and are then taken back. With Shift
// held, a key with `ctrl` goes out with both, and Shift alone remains afterwards.
Player& Player::key(int keyCode, Modifiers modifiers) {
    const Modifiers held = modifiers_;
    modifiers_ = {held.ctrl || modifiers.ctrl, held.shift || modifiers.shift, held.alt || modifiers.alt};
    keyDown(keyCode).keyUp(keyCode);
    modifiers_ = held;
    return *this;
}

} // namespace korivan::test
