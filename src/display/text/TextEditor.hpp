/// What the player does to a text field: typing, the input method, the clipboard, selecting and dragging.
#pragma once

#include "base/Object.hpp"
#include "base/Ref.hpp"
#include "display/events.hpp"
#include "display/text/StyledText.hpp"
#include "platform/Input.hpp"

namespace korivan {

class Painter;
class Stage;
class TextField;

/// Owned by its field, and by nothing else.
class TextEditor : public Object {
public:
    explicit TextEditor(TextField& field);

    void beginEditing();
    void press(const MouseEvent& event);
    void pressKey(const KeyInput& input);
    /// Replaces the selection by as much of `typed` as the field accepts.
    void enter(std::string_view typed);
    void compose(const Composition& composition);
    /// Scrolls the caret into view and restarts its blinking.
    void showCaret();

    /// Whether the last press went on to scroll or select, and so was no tap.
    bool wasDragged() const { return dragged_; }
    /// While the input method is composing: the content with the unfinished text in place.
    std::optional<StyledText> composedText() const;
    Rect caretBox() const;
    void paintSelection(Painter& painter) const;
    void paintCaret(Painter& painter) const;

private:
    int shownCaret() const;
    int caretAt(Point local) const;
    int stepped(int index, int direction) const;
    int movedByLines(int lines) const;
    double column() const;
    int lineEdge(double x) const;
    std::optional<int> caretAfterKey(const KeyInput& input) const;
    std::u16string acceptedPart(std::string_view typed) const;
    bool hasSelection() const;
    void moveCaret(int index, bool extendSelection);
    void runShortcut(int keyCode);
    void erase(int direction);
    void replaceSelection(std::u16string_view units);
    void copySelection() const;
    void drag(const MouseEvent& event);
    void release();
    void blink();
    void endEditing();

    TextField& field_;
    std::u16string composition_;
    int compositionCaret_ = 0;
    Weak<Stage> dragStage_;
    /// Where the caret stood before it began to move by lines, so that a short line does not pull it aside.
    std::optional<double> column_;
    Point pressedAt_;
    int lineAtPress_ = 1;
    std::int64_t blinkStart_ = 0;
    bool dragScrolls_ = false;
    bool dragged_ = false;
    bool editing_ = false;
    bool caretOn_ = true;
};

} // namespace korivan
