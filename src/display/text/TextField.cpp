/*
 * Lays out, scrolls and paints styled text, and hands what the player does to an editor created on
 * first use. Changes that affect the lines or their glyphs drop the layout, which is rebuilt when
 * next asked for. The drawn text is kept in a raster that repaint clears, while invalidate alone
 * serves for changes around the text. Scroll positions count lines from 1, the layout counts them
 * from 0. With automatic sizing the box is derived from the layout, so asking for its bounds can
 * build one.
 */
#include "display/text/TextField.hpp"

#include "base/text.hpp"
#include "display/render/Painter.hpp"
#include "display/render/RasterCache.hpp"
#include "display/text/TextEditor.hpp"
#include "display/text/TextLayout.hpp"
#include "display/text/markup.hpp"
#include "platform/Desktop.hpp"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace korivan {
namespace {

constexpr std::string_view kEventScheme = "event:";
constexpr double kGutters = 2 * TextField::kGutter;

/// A line shows as long as its baseline is within the box, so a box that is a little short cuts no letters
/// off.
bool fits(const TextLine& line, const TextLine& top, double boxHeight) {
    return TextField::kGutter + line.y - top.y + line.ascent <= boxHeight;
}

} // namespace

TextField::TextField() : raster_(std::make_unique<RasterCache>()) {
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TextField::onPress);
    addEventListener(MouseEvent::CLICK, this, &TextField::onTap);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &TextField::onWheel);
    addEventListener(FocusEvent::FOCUS_IN, this, &TextField::onFocusIn);
}

// Defined here, where RasterCache and TextLayout are complete types, as unique_ptr needs in order
// to delete them.
TextField::~TextField() = default;

std::string TextField::text() const {
    return text::fromUtf16(content_.units());
}

void TextField::setText(std::string_view text) {
    // The kept markup no longer applies, so htmlText writes it anew from the content.
    html_.reset();
    replaceContent(StyledText(text::toUtf16(text), defaultStyle_));
}

std::string TextField::htmlText() const {
    return html_ ? *html_ : markup::write(content_, defaultStyle_);
}

void TextField::setHtmlText(std::string_view html) {
    // Kept as given, so htmlText returns this very source until an edit or a change of format
    // discards it.
    html_ = std::string(html);
    replaceContent(markup::parse(*html_, defaultStyle_, condenseWhite_));
}

void TextField::replaceContent(StyledText content) {
    // Setting the same content again keeps the selection and scroll position.
    if (content == content_) {
        return;
    }
    content_ = std::move(content);
    scrollV_ = 1;
    scrollH_ = 0;
    anchor_ = caret_ = length();
    relayout();
}

void TextField::appendText(std::string_view text) {
    replaceText(length(), length(), text);
}

void TextField::replaceText(int begin, int end, std::string_view text) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    // The new end is measured back from the tail, because line ends may shrink on insertion.
    // Replacing 2 to 5 of 10 units by "\r\n" leaves 2 + 1 + 5 = 8, so newEnd is 3. A caret at 7
    // moves to 7 + 3 - 5 = 5, and one at 4, inside the replaced part, falls back to 2.
    const int tail = length() - end;
    content_.replace(begin, end, text::toUtf16(text), insertionStyle(begin, end));
    const int newEnd = length() - tail;
    for (int* position : {&anchor_, &caret_}) {
        *position = *position >= end ? *position + newEnd - end : std::min(*position, begin);
    }
    html_.reset();
    relayout();
}

void TextField::replaceSelectedText(std::string_view text) {
    const int begin = selectionBeginIndex();
    // With both at the end of the selection, replaceText carries them behind the new text:
    // replacing 3 to 6 by "ab" puts them at 5.
    anchor_ = caret_ = selectionEndIndex();
    replaceText(begin, caret_, text);
}

const TextStyle& TextField::insertionStyle(int begin, int end) const {
    // Replaced text takes the style of the first character it replaces, inserted text that of the
    // character before it. At the start of the text the index is -1, for which styleAt gives the
    // first style.
    const TextStyle* style = content_.styleAt(begin < end ? begin : begin - 1);
    return style != nullptr ? *style : defaultStyle_;
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultStyle_.apply(format);
    // Existing characters keep their own styles, so only an empty field looks different at once.
    if (content_.empty()) {
        relayout();
    }
}

TextFormat TextField::getTextFormat(int index) const {
    return insertionStyle(index, index + 1).toFormat();
}

void TextField::setTextFormat(const TextFormat& format) {
    setTextFormat(format, 0, length());
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    StyledText restyled = content_;
    restyled.apply(format, begin, end);
    // A format that changes nothing keeps the original markup and the layout.
    if (restyled != content_) {
        content_ = std::move(restyled);
        html_.reset();
        relayout();
    }
}

void TextField::applyFormat(const TextFormat& format) {
    setDefaultTextFormat(format);
    setTextFormat(format);
}

void TextField::setWidth(double width) {
    setSize(width, height_);
}

void TextField::setHeight(double height) {
    setSize(width_, height);
}

void TextField::setSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height) || (width == width_ && height == height_)) {
        return;
    }
    // Line breaks and alignment depend on the width alone; a new height changes only which lines
    // show.
    if (width != width_) {
        layout_.reset();
    }
    width_ = std::max(width, 0.0);
    height_ = std::max(height, 0.0);
    repaint();
    reportScroll();
}

void TextField::setWordWrap(bool on) {
    if (std::exchange(wordWrap_, on) != on) {
        relayout();
    }
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    if (mode == autoSize_) {
        return;
    }
    if (autoSize_ != TextFieldAutoSize::NONE && !content_.empty()) {
        // Leaving an automatic mode freezes the fitted size as the field's own. It has to be read
        // before the mode changes, since contentBounds depends on the mode.
        const Rect fitted = contentBounds();
        width_ = fitted.width;
        height_ = fitted.height;
    }
    autoSize_ = mode;
    relayout();
}

void TextField::setClipsText(bool on) {
    clipsText_ = on;
    // Clipping changes the area drawn into the raster, so that must go too. Background and border
    // are painted outside it, and their setters only invalidate.
    repaint();
}

void TextField::setBackground(bool on) {
    background_ = on;
    invalidate();
}

void TextField::setBackgroundColor(std::uint32_t color) {
    backgroundColor_ = color;
    invalidate();
}

void TextField::setBorder(bool on) {
    border_ = on;
    invalidate();
}

void TextField::setBorderColor(std::uint32_t color) {
    borderColor_ = color;
    invalidate();
}

void TextField::setType(TextFieldType type) {
    // An editable field keeps an empty last line, so the type affects the layout.
    if (std::exchange(type_, type) != type) {
        relayout();
    }
}

void TextField::setDisplayAsPassword(bool on) {
    if (std::exchange(password_, on) != on) {
        relayout();
    }
}

void TextField::setSelection(int begin, int end) {
    anchor_ = std::clamp(begin, 0, length());
    caret_ = std::clamp(end, 0, length());
    if (editor_) {
        editor_->showCaret();
    }
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        TextLayoutOptions options{.masked = password_, .keepEmptyLastLine = isEditable()};
        if (wordWrap_) {
            options.wrapWidth = width_ - kGutters;
        }
        const std::optional<StyledText> composed = editor_ ? editor_->composedText() : std::nullopt;
        layout_ = std::make_unique<TextLayout>(composed ? *composed : content_, defaultStyle_, options);
        // layout_ must already be set here: with automatic sizing, contentBounds calls layout
        // again and would otherwise recurse without end.
        layout_->alignWithin(contentBounds().width - kGutters);
    }
    return *layout_;
}

void TextField::relayout() {
    layout_.reset();
    const bool movesWithItsText =
        autoSize_ == TextFieldAutoSize::CENTER || autoSize_ == TextFieldAutoSize::RIGHT;
    if (movesWithItsText && !wordWrap_ && !content_.empty()) {
        // Keeps the middle or the right edge in place. If the width falls from 100 to 60, shrunk
        // is 40 and x moves by 20 for CENTER or 40 for RIGHT, times the scale; growing text gives
        // a negative value and moves x the other way.
        const double shrunk = width_ - contentBounds().width;
        width_ -= shrunk;
        setX(x() + scaleX() * (autoSize_ == TextFieldAutoSize::CENTER ? shrunk / 2 : shrunk));
    }
    repaint();
    reportScroll();
}

void TextField::repaint() {
    raster_->clear();
    invalidate();
}

void TextField::reportScroll() {
    // Without a listener, the layout need not be built just to compare positions.
    if (!hasEventListener(SCROLL)) {
        return;
    }
    const std::pair now{scrollV(), maxScrollV()};
    if (std::exchange(reportedScroll_, now) != now) {
        dispatchEvent(SCROLL);
    }
}

double TextField::textWidth() const {
    return content_.empty() ? 0 : std::ceil(layout().width());
}

double TextField::textHeight() const {
    return content_.empty() ? 0 : layout().height();
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

int TextField::getLineIndexOfChar(int index) const {
    return index >= 0 && index < length() ? layout().lineOfIndex(index) : -1;
}

std::string TextField::getLineText(int line) const {
    if (line < 0 || line >= numLines()) {
        return {};
    }
    const TextLine& found = layout().lines()[line];
    return text::substr(text(), found.begin, found.length);
}

std::optional<Rect> TextField::getCharBoundaries(int index) const {
    if (index < 0 || index >= length() || content_.units()[index] == u'\n') {
        return std::nullopt;
    }
    // Adds the gutter but not the scroll position, so the result stays the same while the field
    // scrolls.
    return layout().characterBox(index).translated(kGutter, kGutter);
}

int TextField::getCharIndexAtPoint(Point point) const {
    const int index = layout().characterAt(point - textOrigin());
    // lineOfIndex counts from 0 and bottomScrollV from 1, so "less than" still admits the bottom
    // line.
    return index >= 0 && layout().lineOfIndex(index) < bottomScrollV() ? index : -1;
}

std::optional<std::string> TextField::linkAt(Point point) const {
    const int index = getCharIndexAtPoint(point);
    const TextStyle* style = index >= 0 ? content_.styleAt(index) : nullptr;
    if (style == nullptr || !style->url.starts_with(kEventScheme)) {
        return std::nullopt;
    }
    // A url of "event:jump" gives "jump".
    return style->url.substr(kEventScheme.size());
}

int TextField::scrollV() const {
    // The stored line can lie past the last position once the text shrinks or the box grows, so it
    // is limited on reading. At 1 no layout is needed.
    return scrollV_ > 1 ? std::min(scrollV_, maxScrollV()) : 1;
}

void TextField::setScrollV(int line) {
    scrollTo(line, scrollH_);
}

void TextField::scrollTo(int line, double left) {
    line = std::clamp(line, 1, maxScrollV());
    if (line != scrollV_ || left != scrollH_) {
        scrollV_ = line;
        scrollH_ = left;
        repaint();
        reportScroll();
    }
}

int TextField::maxScrollV() const {
    const std::vector<TextLine>& lines = layout().lines();
    const double height = contentBounds().height;
    std::size_t top = lines.size() - 1;
    while (top > 0 && fits(lines.back(), lines[top - 1], height)) {
        --top;
    }
    return static_cast<int>(top) + 1;
}

int TextField::bottomScrollV() const {
    const std::vector<TextLine>& lines = layout().lines();
    const double height = contentBounds().height;
    const std::size_t top = scrollV() - 1;
    // The top line counts as visible even in a box too short for it. The index after the last
    // visible line is also that line's number counted from 1.
    std::size_t end = top + 1;
    while (end < lines.size() && fits(lines[end], lines[top], height)) {
        ++end;
    }
    return static_cast<int>(end);
}

Point TextField::textOrigin() const {
    // Where the layout's own origin falls in the field; subtracting it turns a local point into
    // layout coordinates.
    return {kGutter - scrollH_, kGutter - layout().lines()[scrollV() - 1].y};
}

Rect TextField::contentBounds() const {
    if (autoSize_ == TextFieldAutoSize::NONE) {
        return {0, 0, width_, height_};
    }
    // An empty editable field keeps the height of its layout, while an empty read-only one shrinks
    // to its gutters.
    const double height = isEditable() ? layout().height() : textHeight();
    return {0, 0, wordWrap_ ? width_ : textWidth() + kGutters, height + kGutters};
}

Rect TextField::inkBounds() const {
    // With an editor there may be composed text to draw although the content is empty.
    if (content_.empty() && !editor_) {
        return {};
    }
    const Point origin = textOrigin();
    const int bottom = bottomScrollV();
    Rect ink;
    for (int i = scrollV() - 1; i < bottom; ++i) {
        const TextLine& line = layout().lines()[i];
        const Rect box(origin.x + line.x, origin.y + line.y, line.width, line.height);
        // The margin leaves room for glyphs that reach beyond their line box.
        ink = ink.united(box.inflated(kGutter, kGutter));
    }
    // The rectangle reaches down to the ink's own bottom, so clipping cuts the sides but not the
    // lower part of the last line.
    return clipsText_ ? ink.intersection({0, 0, contentBounds().width, ink.bottom()}) : ink;
}

Rect TextField::contentPaintBounds() const {
    // The caret can stand outside the ink, so having an editor claims the whole box.
    const bool usesWholeBox = background_ || border_ || editor_;
    return usesWholeBox ? inkBounds().united(contentBounds()) : inkBounds();
}

void TextField::paintContent(Painter& painter) {
    if (background_) {
        painter.fillRect(contentBounds(), backgroundColor_);
    }
    // The selection goes beneath the letters, the caret above them and the border over everything.
    if (editor_) {
        editor_->paintSelection(painter);
    }
    const Rect ink = inkBounds();
    if (!ink.isEmpty()) {
        raster_->paint(painter, ink, [this, &ink](cairo_t* cairo) {
            const Point origin = textOrigin();
            cairo_rectangle(cairo, ink.x, ink.y, ink.width, ink.height);
            cairo_clip(cairo);
            cairo_translate(cairo, origin.x, origin.y);
            layout().draw(cairo, scrollV() - 1, bottomScrollV() - 1);
        });
    }
    if (editor_) {
        editor_->paintCaret(painter);
    }
    if (border_) {
        paintBorder(painter);
    }
}

void TextField::paintedIntoLayer() {
    // An outlined label keeps its words inside its layer.
    raster_->clear();
}

void TextField::paintBorder(Painter& painter) const {
    const Rect box = contentBounds();
    for (const Rect& edge : {Rect(0, 0, box.width, 1), Rect(0, box.height - 1, box.width, 1),
                             Rect(0, 0, 1, box.height), Rect(box.width - 1, 0, 1, box.height)}) {
        painter.fillRect(edge, borderColor_);
    }
}

std::optional<CursorShape> TextField::cursorAt(Point local) const {
    // A link wins over the text cursor, even in a field that takes focus.
    if (linkAt(local)) {
        return CursorShape::Hand;
    }
    return takesFocus() ? std::optional(CursorShape::IBeam) : std::nullopt;
}

std::optional<Rect> TextField::textInputArea() const {
    return isEditable() && editor_ ? std::optional(editor_->caretBox()) : std::nullopt;
}

TextEditor& TextField::editor() {
    if (!editor_) {
        editor_ = make<TextEditor>(*this);
    }
    return *editor_;
}

void TextField::handleKey(const KeyInput& input) {
    editor().pressKey(input);
}

void TextField::handleText(const TypedText& input) {
    editor().enter(input.text);
}

void TextField::handleComposition(const Composition& input) {
    editor().compose(input);
}

void TextField::onFocusIn() {
    editor().beginEditing();
}

void TextField::onPress(const MouseEvent& event) {
    editor().press(event);
}

void TextField::onTap(const MouseEvent& event) {
    // The click that ends a scrolling or selecting drag must not follow a link.
    if (editor_ && editor_->wasDragged()) {
        return;
    }
    if (const auto target = linkAt(globalToLocal(event.stagePoint()))) {
        TextEvent link;
        link.text = *target;
        bubbleEvent(TextEvent::LINK, link);
    }
}

void TextField::onWheel(const MouseEvent& event) {
    if (mouseWheelEnabled_) {
        setScrollV(scrollV() - event.delta);
    }
}

} // namespace korivan
