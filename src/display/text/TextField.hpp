/// A box of plain or marked-up text that can wrap, size itself, scroll, hold links and be edited.
#pragma once

#include "display/InteractiveObject.hpp"
#include "display/text/StyledText.hpp"

#include <memory>

namespace korivan {

class RasterCache;
class TextEditor;
class TextLayout;

/// Which edge stays put while a field fits itself to its text. A wrapping field keeps its width.
enum class TextFieldAutoSize : std::uint8_t { NONE, LEFT, CENTER, RIGHT };

enum class TextFieldType : std::uint8_t { DYNAMIC, INPUT };

struct TextEvent : EventFlow {
    /// A tap on an `event:` link; bubbles.
    static constexpr Event<TextEvent> LINK{"link"};

    /// The link's target without "event:".
    std::string text;
};

/// Positions count UTF-16 units and a line end reads as "\n". Setting `width` or `height` resizes the box,
/// which starts as 100 x 100, and never stretches the letters. Text is laid out when it is first measured or
/// drawn.
class TextField : public InteractiveObject {
public:
    /// The player changed the text.
    static constexpr Event<> CHANGE{"change"};
    /// `scrollV` or `maxScrollV` changed.
    static constexpr Event<> SCROLL{"textScroll"};
    /// The margin between each edge of the box and the text.
    static constexpr double kGutter = 2;

    TextField();
    ~TextField() override;

    std::string text() const;
    /// Replaces the content by plain text in the default format.
    void setText(std::string_view text);
    /// The markup last set or, after any other change, markup for the present content.
    std::string htmlText() const;
    /// Replaces the content by markup (see `markup.hpp`) on top of the default format.
    virtual void setHtmlText(std::string_view html);
    int length() const { return content_.length(); }
    /// New text takes the style of the text it replaces or follows. Neither is limited by `maxChars` or
    /// `restrict`.
    void appendText(std::string_view text);
    void replaceText(int begin, int end, std::string_view text);
    void replaceSelectedText(std::string_view text);
    const StyledText& content() const { return content_; }

    TextFormat defaultTextFormat() const { return defaultStyle_.toFormat(); }
    /// For text that is set from now on.
    void setDefaultTextFormat(const TextFormat& format);
    TextFormat getTextFormat(int index = 0) const;
    /// For the text that is there: all of it, or the characters from `begin` up to `end`.
    void setTextFormat(const TextFormat& format);
    void setTextFormat(const TextFormat& format, int begin, int end);
    /// For both the text that is there and the text to come.
    void applyFormat(const TextFormat& format);
    std::uint32_t textColor() const { return defaultStyle_.color; }
    void setTextColor(std::uint32_t color) { applyFormat({.color = color}); }
    /// For markup that is set from now on.
    bool condenseWhite() const { return condenseWhite_; }
    void setCondenseWhite(bool on) { condenseWhite_ = on; }

    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize mode);
    /// When off, a line that is too long shows beyond the box.
    void setClipsText(bool on);

    bool background() const { return background_; }
    void setBackground(bool on);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t color);
    bool border() const { return border_; }
    void setBorder(bool on);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t color);

    /// The text's own extent, without the gutters.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// Lines count from 0 here; -1 or "" for a position or line that does not exist.
    int getLineIndexOfChar(int index) const;
    std::string getLineText(int line) const;
    /// A character's box in the unscrolled field, visible or not; none for a line end and beyond the text.
    std::optional<Rect> getCharBoundaries(int index) const;
    /// The character shown at a point of the field, or -1.
    int getCharIndexAtPoint(Point point) const;
    /// The target, without "event:", of the link shown at a point of the field.
    std::optional<std::string> linkAt(Point point) const;

    /// The top visible line, counted from 1.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    /// Also lets a finger drag the text up and down.
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool on) { mouseWheelEnabled_ = on; }

    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    bool isEditable() const { return type_ == TextFieldType::INPUT; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    /// Whether the player can enter line ends. Those in a text that is set always show.
    bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    /// The most characters that the player can enter; 0 is no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }
    /// The characters that the player can enter, as "0-9" (see `CharacterFilter`); none allows all.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> pattern) { restrict_ = std::move(pattern); }

    int caretIndex() const { return caret_; }
    int selectionBeginIndex() const { return std::min(anchor_, caret_); }
    int selectionEndIndex() const { return std::max(anchor_, caret_); }
    /// The caret goes to `end`.
    void setSelection(int begin, int end);

    bool takesFocus() const override { return isEditable() || selectable_; }
    std::optional<CursorShape> cursorAt(Point local) const override;
    std::optional<Rect> textInputArea() const override;
    void handleKey(const KeyInput& input) override;
    void handleText(const TypedText& input) override;
    void handleComposition(const Composition& input) override;

protected:
    Rect contentBounds() const override;
    Rect contentPaintBounds() const override;
    bool contentContains(Point point) const override { return contentBounds().contains(point); }
    void paintContent(Painter& painter) override;
    void paintedIntoLayer() override;

private:
    friend class TextEditor;

    const TextLayout& layout() const;
    const TextStyle& insertionStyle(int begin, int end) const;
    /// Where the layout's origin lies in the field, scrolling included.
    Point textOrigin() const;
    /// What the visible lines cover.
    Rect inkBounds() const;
    TextEditor& editor();
    void replaceContent(StyledText content);
    void relayout();
    void repaint();
    void reportScroll();
    void scrollTo(int line, double left);
    void paintBorder(Painter& painter) const;
    void onPress(const MouseEvent& event);
    void onTap(const MouseEvent& event);
    void onWheel(const MouseEvent& event);
    void onFocusIn();

    StyledText content_;
    TextStyle defaultStyle_;
    std::optional<std::string> html_;
    std::optional<std::string> restrict_;
    mutable std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<RasterCache> raster_;
    /// Made when the player first presses the field or it gets the focus.
    Ref<TextEditor> editor_;
    double width_ = 100;
    double height_ = 100;
    double scrollH_ = 0;
    int scrollV_ = 1;
    std::pair<int, int> reportedScroll_{1, 1};
    int anchor_ = 0;
    int caret_ = 0;
    int maxChars_ = 0;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    std::uint32_t borderColor_ = 0x000000;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::NONE;
    TextFieldType type_ = TextFieldType::DYNAMIC;
    bool wordWrap_ = false;
    bool clipsText_ = true;
    bool multiline_ = false;
    bool condenseWhite_ = false;
    bool background_ = false;
    bool border_ = false;
    bool selectable_ = true;
    bool password_ = false;
    bool mouseWheelEnabled_ = true;
};

} // namespace korivan
