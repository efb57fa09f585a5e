/// Shapes a styled text and breaks it into lines. All measures are logical pixels and hold at
/// any scale, so a stretched stage wraps and measures exactly like a plain one.
#pragma once

#include "base/geometry.hpp"
#include "display/text/TextFormat.hpp"

#include <memory>
#include <optional>
#include <vector>

struct _cairo; // NOLINT(bugprone-reserved-identifier)

namespace korivan {

class StyledText;

struct TextLayoutOptions {
    /// The width at which lines wrap; without one, only line feeds end a line.
    std::optional<double> wrapWidth{};
    /// Shows a star for each character.
    bool masked = false;
    /// Gives the place after a final line feed a line of its own, for a caret to stand on.
    bool keepEmptyLastLine = false;
};

/// One laid-out line, relative to the top left of the text.
struct TextLine {
    int begin = 0;
    /// Includes the line feed that ends the line, if there is one.
    int length = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double ascent = 0;
    double height = 0;
    double leading = 0;
};

class TextLayout {
public:
    /// `emptyStyle` gives an empty text its one line.
    TextLayout(const StyledText& text, const TextStyle& emptyStyle, const TextLayoutOptions& options);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// The height of a line of text of this font size.
    static double lineHeight(double size);

    /// Aligns the lines within a box of this width, without shaping them again.
    void alignWithin(double boxWidth);

    /// Never empty.
    const std::vector<TextLine>& lines() const { return lines_; }
    /// The longest line, with its margins.
    double width() const { return width_; }
    double height() const { return lines_.back().y + lines_.back().height; }

    int lineOfIndex(int index) const;
    /// The line nearest to `y`.
    int lineAt(double y) const;
    /// The box of a character; it has no width for a line feed and for the end of the text.
    Rect characterBox(int index) const;
    /// The character under a point, or -1.
    int characterAt(Point point) const;
    /// The caret position on `line` that is nearest to `x`.
    int caretAt(int line, double x) const;

    void draw(_cairo* cairo, int firstLine, int lastLine) const;

private:
    struct Paragraph;
    struct ShapedLine;

    void addParagraph(const StyledText& text, int begin, int end, const TextStyle& style,
                      const TextLayoutOptions& options);
    void addLines(const Paragraph& paragraph, const StyledText& text, const TextStyle& style);

    std::vector<std::unique_ptr<Paragraph>> paragraphs_;
    std::vector<ShapedLine> shaped_;
    std::vector<TextLine> lines_;
    double width_ = 0;
};

} // namespace korivan
