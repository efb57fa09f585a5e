/*
 * Turns focus, mouse, key and input method events into changes of the field's selection, scroll
 * position and text. Gaining focus starts a frame listener that blinks the caret, and losing it
 * drops an unfinished composition. Typed and pasted text goes through enter, which filters it and
 * replaces the selection; deletions share that last step, which announces the change. Composed
 * text stays apart from the field's content and is merged only into a copy for layout. The anchor
 * and caret live in the field, and showCaret brings view and blinking back in step after they
 * change.
 */
#include "display/text/TextEditor.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Stage.hpp"
#include "display/render/Painter.hpp"
#include "display/text/CharacterFilter.hpp"
#include "display/text/TextField.hpp"
#include "display/text/TextLayout.hpp"
#include "platform/Clock.hpp"
#include "platform/Desktop.hpp"
#include "platform/Loop.hpp"

#include <algorithm>
#include <limits>

namespace korivan {
namespace {

constexpr std::int64_t kBlinkMilliseconds = 500;
constexpr double kDragThreshold = 6;
constexpr double kFarAway = std::numeric_limits<double>::max();
constexpr std::uint32_t kSelectionColor = 0x3D8FD1;
constexpr double kSelectionAlpha = 0.6;

// Trail surrogates run from 0xDC00 to 0xDFFF; the mask drops the ten payload bits, so 0xDE00
// becomes 0xDC00 and matches.
bool isTrailSurrogate(char16_t unit) {
    return (unit & 0xFC00U) == 0xDC00U;
}

bool movesByLines(int keyCode) {
    return keyCode == KeyCode::UP || keyCode == KeyCode::DOWN || keyCode == KeyCode::PAGE_UP ||
           keyCode == KeyCode::PAGE_DOWN;
}

} // namespace

TextEditor::TextEditor(TextField& field) : field_(field) {
    field_.addEventListener(FocusEvent::FOCUS_OUT, this, &TextEditor::endEditing);
}

void TextEditor::beginEditing() {
    editing_ = true;
    Loop::getInstance().addEventListener(Loop::FRAME, this, &TextEditor::blink);
    blinkStart_ = Clock::getInstance().now();
    field_.invalidate();
}

void TextEditor::endEditing() {
    // Cleared first, so that the showCaret call inside compose does not scroll to the caret.
    editing_ = false;
    Loop::getInstance().removeEventListener(Loop::FRAME, this, &TextEditor::blink);
    compose({});
    field_.scrollTo(field_.scrollV(), 0);
    field_.invalidate();
}

void TextEditor::blink() {
    // 0 to 499 ms divide to 0 and show the caret, 500 to 999 divide to 1 and hide it. The field is
    // redrawn only when this state flips, not on each frame.
    const bool on = (Clock::getInstance().now() - blinkStart_) / kBlinkMilliseconds % 2 == 0;
    if (std::exchange(caretOn_, on) != on && field_.isEditable()) {
        field_.invalidate();
    }
}

void TextEditor::press(const MouseEvent& event) {
    pressedAt_ = field_.globalToLocal(event.stagePoint());
    lineAtPress_ = field_.scrollV();
    dragged_ = false;
    // A drag scrolls a read-only field that takes the wheel and has somewhere to scroll; elsewhere
    // it selects, if the field takes focus. A press that may scroll leaves the selection alone.
    dragScrolls_ = field_.mouseWheelEnabled() && !field_.isEditable() && field_.maxScrollV() > 1;
    if (field_.takesFocus() && !dragScrolls_ && composition_.empty()) {
        moveCaret(caretAt(pressedAt_), event.shiftKey);
    }
    // The stage reports moves and the release even when the pointer has left the field. It is
    // remembered so that release removes the listeners from the same stage.
    dragStage_ = field_.stage();
    if (dragStage_) {
        dragStage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &TextEditor::drag);
        dragStage_->addEventListener(MouseEvent::MOUSE_UP, this, &TextEditor::release);
    }
}

void TextEditor::drag(const MouseEvent& event) {
    // No button is down, so the release went unnoticed and the drag ends here.
    if (!event.buttonDown) {
        release();
        return;
    }
    // Scrolling dispatches an event whose listener may let go of the field, and with it this
    // editor; the reference holds both until the method returns.
    const Ref<TextField> keepAlive(&field_);
    const Point local = field_.globalToLocal(event.stagePoint());
    const bool selects = field_.takesFocus() && composition_.empty();
    // Once past the threshold the gesture stays a drag, even if the pointer comes back, so onTap
    // does not take it for a tap.
    dragged_ = dragged_ || ((dragScrolls_ || selects) && Point::distance(local, pressedAt_) > kDragThreshold);
    if (!dragged_) {
        return;
    }
    if (dragScrolls_) {
        const double lineHeight = field_.layout().height() / field_.numLines();
        field_.setScrollV(lineAtPress_ + number::round((pressedAt_.y - local.y) / lineHeight));
    } else if (selects) {
        moveCaret(caretAt(local), true);
    }
}

void TextEditor::release() {
    if (dragStage_) {
        dragStage_->removeEventListeners(this);
    }
}

int TextEditor::caretAt(Point local) const {
    const Point point = local - field_.textOrigin();
    return field_.layout().caretAt(field_.layout().lineAt(point.y), point.x);
}

int TextEditor::stepped(int index, int direction) const {
    const std::u16string& units = field_.content_.units();
    const int next = std::clamp(index + direction, 0, field_.length());
    // A position between the halves of a surrogate pair is skipped. In "a" followed by one pair, a
    // step right from 1 meets 2 and goes on to 3; a step left from 3 ends at 1.
    const bool withinPair = next > 0 && next < field_.length() && isTrailSurrogate(units[next]);
    return withinPair ? next + direction : next;
}

int TextEditor::movedByLines(int lines) const {
    const TextLayout& layout = field_.layout();
    const int line = std::clamp(layout.lineOfIndex(field_.caret_) + lines, 0, field_.numLines() - 1);
    return layout.caretAt(line, column());
}

double TextEditor::column() const {
    return column_.value_or(field_.layout().characterBox(field_.caret_).x);
}

int TextEditor::lineEdge(double x) const {
    return field_.layout().caretAt(field_.layout().lineOfIndex(field_.caret_), x);
}

bool TextEditor::hasSelection() const {
    return field_.anchor_ != field_.caret_;
}

std::optional<int> TextEditor::caretAfterKey(const KeyInput& input) const {
    // Left and Right without Shift go to an edge of the selection: with 3 to 7 selected, Left
    // gives 3 and Right 7, whichever end holds the caret.
    const bool collapses = hasSelection() && !input.modifiers.shift;
    const int page = field_.bottomScrollV() - field_.scrollV() + 1;
    switch (input.keyCode) {
    case KeyCode::LEFT: return collapses ? field_.selectionBeginIndex() : stepped(field_.caret_, -1);
    case KeyCode::RIGHT: return collapses ? field_.selectionEndIndex() : stepped(field_.caret_, 1);
    case KeyCode::UP: return movedByLines(-1);
    case KeyCode::DOWN: return movedByLines(1);
    case KeyCode::PAGE_UP: return movedByLines(-page);
    case KeyCode::PAGE_DOWN: return movedByLines(page);
    case KeyCode::HOME: return input.modifiers.ctrl ? 0 : lineEdge(-kFarAway);
    case KeyCode::END: return input.modifiers.ctrl ? field_.length() : lineEdge(kFarAway);
    default: return std::nullopt;
    }
}

void TextEditor::pressKey(const KeyInput& input) {
    // While it composes, the keys belong to the input method.
    if (input.kind != KeyInput::Kind::Down || !composition_.empty()) {
        return;
    }
    if (const std::optional<int> caret = caretAfterKey(input)) {
        const std::optional<double> kept =
            movesByLines(input.keyCode) ? std::optional(column()) : std::nullopt;
        moveCaret(*caret, input.modifiers.shift);
        column_ = kept;
    } else if (input.keyCode == KeyCode::BACKSPACE) {
        erase(-1);
    } else if (input.keyCode == KeyCode::DELETE) {
        erase(1);
    } else if (input.keyCode == KeyCode::ENTER) {
        enter("\n");
    } else if (input.modifiers.ctrl && !input.modifiers.alt) {
        runShortcut(input.keyCode);
    }
}

void TextEditor::runShortcut(int keyCode) {
    if (keyCode == 'A') {
        field_.setSelection(0, field_.length());
    } else if (keyCode == 'C') {
        copySelection();
    } else if (keyCode == 'X' && !field_.displayAsPassword()) {
        copySelection();
        // Direction 0 removes just the selection: with none, stepped returns the caret itself and
        // nothing is erased. A read-only field makes erase return at once, so there cutting only
        // copies.
        erase(0);
    } else if (const Clipboard* clipboard = Instances::service<Clipboard>();
               keyCode == 'V' && clipboard != nullptr) {
        enter(clipboard->text());
    }
}

void TextEditor::copySelection() const {
    Clipboard* clipboard = Instances::service<Clipboard>();
    if (clipboard != nullptr && hasSelection() && !field_.displayAsPassword()) {
        clipboard->setText(
            text::slice(field_.text(), field_.selectionBeginIndex(), field_.selectionEndIndex()));
    }
}

void TextEditor::moveCaret(int index, bool extendSelection) {
    field_.setSelection(extendSelection ? field_.anchor_ : index, index);
}

void TextEditor::erase(int direction) {
    if (!field_.isEditable()) {
        return;
    }
    if (!hasSelection()) {
        // Selects the neighbouring character by moving the anchor. Where there is none, as with
        // Backspace at index 0, the selection stays empty and no change is announced.
        field_.anchor_ = stepped(field_.caret_, direction);
    }
    if (hasSelection()) {
        replaceSelection({});
    }
}

std::u16string TextEditor::acceptedPart(std::string_view typed) const {
    // "^^" first allows everything and then switches back to allowing, so a field without a
    // restriction takes every character, whereas an empty pattern takes none.
    const CharacterFilter filter(text::toUtf16(field_.restrict().value_or("^^")));
    std::u16string accepted;
    for (const char16_t unit : text::toUtf16(typed)) {
        // Control characters are dropped, "\r" among them, so a pasted "\r\n" leaves one line
        // feed, and that only in a multiline field.
        const bool usable = unit == u'\n' ? field_.multiline() : unit >= u' ';
        if (const std::optional<char16_t> character = filter.accept(unit); usable && character) {
            accepted.push_back(*character);
        }
    }
    // The selected units are about to go and count as free: with maxChars 10, length 8 and 3
    // selected, 5 are kept and 5 more fit. A maxChars of 0 sets no limit.
    const int kept = field_.length() - (field_.selectionEndIndex() - field_.selectionBeginIndex());
    const auto room = static_cast<std::size_t>(std::max(field_.maxChars() - kept, 0));
    if (field_.maxChars() > 0 && accepted.size() > room) {
        // If the first unit cut off is a trail surrogate, its lead goes too, so no half pair is
        // stored.
        accepted.resize(room > 0 && isTrailSurrogate(accepted[room]) ? room - 1 : room);
    }
    return accepted;
}

void TextEditor::enter(std::string_view typed) {
    // Ends the composition first, so the finished text takes the place of the unfinished one.
    compose({});
    const std::u16string accepted = acceptedPart(typed);
    if (field_.isEditable() && !accepted.empty()) {
        replaceSelection(accepted);
    }
}

void TextEditor::replaceSelection(std::u16string_view units) {
    field_.replaceSelectedText(text::fromUtf16(units));
    showCaret();
    // Dispatched last, so that listeners find text, selection and scroll position up to date.
    field_.dispatchEvent(TextField::CHANGE);
}

void TextEditor::compose(const Composition& composition) {
    std::u16string units = field_.isEditable() ? text::toUtf16(composition.text) : std::u16string();
    // With nothing composed before or now, enter and endEditing can call this without forcing a
    // new layout.
    if (units.empty() && composition_.empty()) {
        return;
    }
    composition_ = std::move(units);
    compositionCaret_ = std::clamp(composition.caret, 0, static_cast<int>(composition_.size()));
    field_.relayout();
    showCaret();
}

std::optional<StyledText> TextEditor::composedText() const {
    if (composition_.empty()) {
        return std::nullopt;
    }
    const int begin = field_.selectionBeginIndex();
    const int end = field_.selectionEndIndex();
    TextStyle style = field_.insertionStyle(begin, end);
    style.underline = true;
    StyledText composed = field_.content_;
    composed.replace(begin, end, composition_, style);
    return composed;
}

int TextEditor::shownCaret() const {
    // The layout contains the composed text: with a selection starting at 4 and the composition
    // caret at 2, the caret shows at 6.
    return composition_.empty() ? field_.caret_ : field_.selectionBeginIndex() + compositionCaret_;
}

void TextEditor::showCaret() {
    column_.reset();
    blinkStart_ = Clock::getInstance().now();
    caretOn_ = true;
    field_.invalidate();
    if (!editing_) {
        return;
    }
    const int line = field_.layout().lineOfIndex(shownCaret()) + 1;
    const double x = field_.layout().characterBox(shownCaret()).x;
    const double room = field_.contentBounds().width - 2 * TextField::kGutter;
    // Scrolls no further than needed. With a room of 100, a caret at x 130 seen from scroll 0
    // gives 30, and one at 20 seen from scroll 50 gives 20.
    const double wanted = std::min(std::max(field_.scrollH_, x - room), x);
    const double overflow = field_.wordWrap() ? 0 : std::max(field_.layout().width() - room, 0.0);
    const int top = std::min(field_.scrollV(), line) + std::max(line - field_.bottomScrollV(), 0);
    field_.scrollTo(top, std::ceil(std::clamp(wanted, 0.0, overflow)));
}

Rect TextEditor::caretBox() const {
    const Rect box = field_.layout().characterBox(shownCaret());
    const Point origin = field_.textOrigin();
    return {origin.x + box.x, origin.y + box.y, 1, box.height};
}

void TextEditor::paintSelection(Painter& painter) const {
    // Selection indices refer to the stored content, which differs from the laid out text during
    // composition.
    if (!editing_ || !hasSelection() || !composition_.empty()) {
        return;
    }
    const TextLayout& layout = field_.layout();
    const Point origin = field_.textOrigin();
    for (int i = field_.scrollV() - 1; i < field_.bottomScrollV(); ++i) {
        const TextLine& line = layout.lines()[i];
        const int begin = std::max(field_.selectionBeginIndex(), line.begin);
        const int end = std::min(field_.selectionEndIndex(), line.begin + line.length);
        if (begin < end) {
            const double left = layout.characterBox(begin).x;
            const Rect band(origin.x + left, origin.y + line.y, layout.characterBox(end - 1).right() - left,
                            line.height);
            painter.fillRect(band.intersection(field_.contentBounds()), kSelectionColor, kSelectionAlpha);
        }
    }
}

void TextEditor::paintCaret(Painter& painter) const {
    const int line = field_.layout().lineOfIndex(shownCaret()) + 1;
    const bool inView = line >= field_.scrollV() && line <= field_.bottomScrollV();
    if (editing_ && caretOn_ && inView && field_.isEditable()) {
        // The caret takes the color of the character before it, or of the first one at the start
        // of the text.
        const std::uint32_t color = field_.insertionStyle(field_.caret_, field_.caret_).color;
        painter.fillRect(caretBox().intersection(field_.contentBounds()), color);
    }
}

} // namespace korivan
