/*
 * Reads a strict part of SVG into flat lists and draws them with Cairo at whatever size is asked
 * for. Reader walks the XML twice, first for gradients and then for groups and shapes, and leaves
 * a list of steps that point into shared lists of shapes, verbs, points and dashes. draw splits
 * the target into bands of rows, and each band runs through all the steps in order with a Cairo
 * context of its own. Drawing only reads the lists, which is what lets the bands share them. What
 * the reader does not know it refuses by throwing, so a picture is not drawn with parts left out
 * unnoticed.
 */
#include "display/render/VectorPicture.hpp"

#include "formats/Xml.hpp"
#include "platform/Workers.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>

namespace korivan {
namespace {

/// The art nests six deep and holds some 440 elements a file at most.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxElements = 100'000;
constexpr std::size_t kMaxPoints = 4'000'000;
/// Coordinates beyond this are not drawing but noise, and Cairo's fixed point would not hold them.
constexpr double kMaxMagnitude = 1e6;
constexpr double kDefaultMiterLimit = 4;
/// Each translucent group is drawn on a layer the size of the picture; the art puts no group in another.
constexpr int kMaxGroupDepth = 4;
/// A dash pattern finer than this along its path is drawn as a plain line, which is what it looks like.
constexpr double kMaxDashes = 100'000;

using Unsupported = VectorPicture::Unsupported;

// Ends the reading with Unsupported, which names what was met and quotes the text if there is any.
// The limits on elements, points and nesting throw FormatError instead, so a caller can tell the
// two apart.
[[noreturn]] void refuse(std::string_view what, std::string_view value = {}) {
    throw Unsupported(value.empty() ? std::string(what) : fmt::format("{} '{}'", what, value));
}

// The blanks of XML, compared by hand so that the locale has no say.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// Reads numbers as SVG writes them: "-1.5e2", ".5.5" (two numbers), "+3", separated by blanks or a comma.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() {
        skipBlanks();
        return text_.empty();
    }
    // Gives '\0' at the end, which equals no command, sign or digit, so callers can compare
    // without asking for the end first.
    char peek() {
        skipBlanks();
        return text_.empty() ? '\0' : text_.front();
    }
    // Needs a character to be there; the callers have just seen one through peek, which also
    // removed the blanks before it.
    void skip() { text_.remove_prefix(1); }
    /// A comma may stand between numbers.
    void skipSeparator() {
        skipBlanks();
        if (!text_.empty() && text_.front() == ',') {
            text_.remove_prefix(1);
        }
    }
    // Looks at one character only. A lone "-" passes here and is then refused by number.
    bool startsNumber() {
        const char c = peek();
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    }

    // Finds the end of the number by hand and lets from_chars convert just that stretch. When no
    // digit is found it returns nothing and leaves the sign unread. In ".5.5" the second point
    // ends the first number, so two calls give 0.5 twice.
    std::optional<double> tryNumber() {
        skipBlanks();
        std::size_t at = 0;
        const auto digits = [&] {
            const std::size_t from = at;
            while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9') {
                ++at;
            }
            return at - from;
        };
        // The sign is kept apart because from_chars does not accept a leading '+'.
        const bool isNegative = at < text_.size() && text_[at] == '-';
        if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) {
            ++at;
        }
        const std::size_t mantissaFrom = at;
        std::size_t count = digits();
        if (at < text_.size() && text_[at] == '.') {
            ++at;
            count += digits();
        }
        if (count == 0) {
            return std::nullopt;
        }
        // The 'e' belongs to the number only if a digit follows it, with or without a sign
        // between. In "2em" the number is 2 and "em" is left for the caller to refuse.
        if (at < text_.size() && (text_[at] == 'e' || text_[at] == 'E')) {
            std::size_t exponent = at + 1;
            if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) {
                ++exponent;
            }
            if (exponent < text_.size() && text_[exponent] >= '0' && text_[exponent] <= '9') {
                at = exponent;
                digits();
            }
        }
        double value = 0;
        const auto result = std::from_chars(text_.data() + mantissaFrom, text_.data() + at, value);
        // Every coordinate passes through here, so the limit holds for all numbers as written: 1e6
        // is taken and 1e7 is refused. Sums of relative steps and transforms can still go beyond
        // it.
        if (result.ec != std::errc() || !std::isfinite(value) || std::abs(value) > kMaxMagnitude) {
            refuse("a number out of range", text_.substr(0, at));
        }
        text_.remove_prefix(at);
        return isNegative ? -value : value;
    }

    double number() {
        const std::optional<double> value = tryNumber();
        if (!value) {
            // Only the first 20 characters are quoted, since a path can be very long.
            refuse("a number expected in", text_.substr(0, std::min<std::size_t>(text_.size(), 20)));
        }
        return *value;
    }

    /// An arc's flag is one digit, and may run straight into what follows.
    bool flag() {
        // Read by character because number would swallow too much: in "0110" the flags are 0 and 1
        // and the coordinate after them is 10.
        const char c = peek();
        if (c != '0' && c != '1') {
            refuse("an arc flag expected in", text_.substr(0, std::min<std::size_t>(text_.size(), 20)));
        }
        text_.remove_prefix(1);
        skipSeparator();
        return c == '1';
    }

    std::string_view rest() const { return text_; }

private:
    void skipBlanks() {
        while (!text_.empty() && isBlank(text_.front())) {
            text_.remove_prefix(1);
        }
    }

    std::string_view text_;
};

/// A plain number, or one in pixels.
double lengthOf(std::string_view text) {
    // Only "px" is taken off; any other unit is left over after the number and refused, as in
    // "10em". An empty text is refused as well, by number.
    text = trimmed(text);
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    Scanner scanner(text);
    const double value = scanner.number();
    if (!scanner.atEnd()) {
        refuse("a length", text);
    }
    return value;
}

/// For gradients in the shape's box: "50%" or "0.5".
double fractionOf(std::string_view text) {
    // "50%" and "0.5" both give 0.5. Nothing is clamped, since a gradient may well start or end
    // outside the shape's box.
    text = trimmed(text);
    if (text.ends_with('%')) {
        text.remove_suffix(1);
        return lengthOf(text) / 100;
    }
    return lengthOf(text);
}

double unitOf(std::string_view text) {
    // For opacities and stop offsets, where a value out of range is pulled in and not refused: 1.4
    // counts as 1.
    return std::clamp(fractionOf(text), 0.0, 1.0);
}

std::vector<double> numbersOf(std::string_view text) {
    // At most one comma is skipped after each number, so "1,,2" is refused at the second one. An
    // empty text gives an empty list.
    Scanner scanner(text);
    std::vector<double> numbers;
    while (!scanner.atEnd()) {
        numbers.push_back(scanner.number());
        scanner.skipSeparator();
    }
    return numbers;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    refuse("a colour with a digit", std::string_view(&c, 1));
}

/// `#rgb`, `#rrggbb` or `rgb(r, g, b)`, the last in 0 to 255 or in percent.
std::uint32_t colourOf(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('#') && (text.size() == 4 || text.size() == 7)) {
        std::uint32_t rgb = 0;
        for (const char c : text.substr(1)) {
            const auto digit = static_cast<std::uint32_t>(hexDigit(c));
            // A short colour doubles each digit: 'a' becomes 0xAA, which is 0xA times 0x11, so
            // "#fa0" equals "#ffaa00".
            rgb = text.size() == 4 ? (rgb << 8U) | (digit * 0x11U) : (rgb << 4U) | digit;
        }
        return rgb;
    }
    if (text.starts_with("rgb(") && text.ends_with(')')) {
        // Leaves out the four characters of "rgb(" and the closing bracket. Numbers and
        // percentages may be mixed, since each channel looks for its own '%'.
        Scanner scanner(text.substr(4, text.size() - 5));
        std::uint32_t rgb = 0;
        for (int channel = 0; channel < 3; ++channel) {
            double value = scanner.number();
            if (scanner.peek() == '%') {
                scanner.skip();
                value = value * 255 / 100;
            }
            // Clamped before it is shifted in, so that a value such as 300 cannot run over into
            // the channel above.
            rgb = (rgb << 8U) | static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
            scanner.skipSeparator();
        }
        if (!scanner.atEnd()) {
            refuse("a colour", text);
        }
        return rgb;
    }
    refuse("a colour", text);
}

double angleOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// A list such as "translate(3 4) rotate(45 10 10) scale(2)"; the last is applied first.
Matrix transformOf(std::string_view text) {
    Matrix result;
    Scanner scanner(text);
    while (!scanner.atEnd()) {
        std::string_view rest = scanner.rest();
        // Takes one "name(values)" from the front in each round. A closing bracket that comes
        // before the opening one is refused, since the length taken between them would be
        // negative.
        const std::size_t open = rest.find('(');
        const std::size_t close = rest.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            refuse("a transform", text);
        }
        const std::string_view name = trimmed(rest.substr(0, open));
        const std::vector<double> values = numbersOf(rest.substr(open + 1, close - open - 1));
        const std::size_t count = values.size();
        const auto arguments = [&](std::size_t least, std::size_t most) {
            if (count < least || count > most) {
                refuse("a transform", text);
            }
        };
        Matrix step;
        if (name == "translate") {
            arguments(1, 2);
            step = Matrix::translation(values[0], count > 1 ? values[1] : 0);
        } else if (name == "scale") {
            arguments(1, 2);
            step = Matrix::scaling(values[0], count > 1 ? values[1] : values[0]);
        } else if (name == "rotate") {
            // A rotation has one value or three; two would pass the range check below.
            if (count == 2) {
                refuse("a transform", text);
            }
            arguments(1, 3);
            step = Matrix::rotation(angleOf(values[0]));
            if (count == 3) {
                // Moves the centre to the origin, turns, and moves it back, so the given point
                // stays where it is.
                step = Matrix::translation(-values[1], -values[2])
                           .then(step)
                           .then(Matrix::translation(values[1], values[2]));
            }
        } else if (name == "skewX") {
            arguments(1, 1);
            step = {1, 0, std::tan(angleOf(values[0])), 1, 0, 0};
        } else if (name == "skewY") {
            arguments(1, 1);
            step = {1, std::tan(angleOf(values[0])), 0, 1, 0, 0};
        } else if (name == "matrix") {
            arguments(6, 6);
            step = {values[0], values[1], values[2], values[3], values[4], values[5]};
        } else {
            refuse("a transform", name);
        }
        // Each new step goes before those already read. For "translate(10) scale(2)", x = 1 is
        // first scaled to 2 and then moved to 12.
        result = step.then(result);
        // Goes on behind the closing bracket, where one comma may stand before the next transform.
        Scanner after(rest.substr(close + 1));
        after.skipSeparator();
        scanner = after;
    }
    return result;
}

/// Grows a box round points and curves.
class Bounds {
public:
    void add(Point point) {
        // The first point sets both corners. Starting from the origin instead would stretch each
        // box to include it.
        if (isEmpty_) {
            low_ = high_ = point;
            isEmpty_ = false;
            return;
        }
        low_ = {std::min(low_.x, point.x), std::min(low_.y, point.y)};
        high_ = {std::max(high_.x, point.x), std::max(high_.y, point.y)};
    }

    /// The curve's extremes, where its slope along an axis is nought.
    void addCurve(Point from, Point one, Point two, Point to) {
        // Only the end is added, so the start must be in the box already; it is, as it is where
        // the path's last step ended.
        add(to);
        const auto at = [&](double t) {
            const double u = 1 - t;
            return from * (u * u * u) + one * (3 * u * u * t) + two * (3 * u * t * t) + to * (t * t * t);
        };
        const auto extremes = [&](double p0, double p1, double p2, double p3) {
            // The derivative divided by 3: a t² + b t + c.
            const double a = -p0 + 3 * p1 - 3 * p2 + p3;
            const double b = 2 * (p0 - 2 * p1 + p2);
            const double c = p1 - p0;
            const auto consider = [&](double t) {
                if (t > 0 && t < 1) {
                    add(at(t));
                }
            };
            // Without its square term the slope is a straight line with one zero at most. For the
            // heights 0, 1, 1, 0 this gives a = 0, b = -2, c = 1, so t = 0.5 and a top of 0.75,
            // well below the control points at 1.
            if (std::abs(a) < 1e-12) {
                if (std::abs(b) > 1e-12) {
                    consider(-c / b);
                }
                return;
            }
            const double discriminant = b * b - 4 * a * c;
            // A negative value means that the curve does not turn back along this axis, so its
            // ends already bound it.
            if (discriminant >= 0) {
                const double root = std::sqrt(discriminant);
                consider((-b + root) / (2 * a));
                consider((-b - root) / (2 * a));
            }
        };
        // Each axis has its own turning points. The whole point at each is added, which does no
        // harm since it lies on the curve.
        extremes(from.x, one.x, two.x, to.x);
        extremes(from.y, one.y, two.y, to.y);
    }

    // The outline itself, without the stroke's width: gradients measured by the shape's box need
    // it so, and reachesBand adds the stroke on its own.
    Rect rect() const { return {low_.x, low_.y, high_.x - low_.x, high_.y - low_.y}; }

private:
    Point low_;
    Point high_;
    bool isEmpty_ = true;
};

/// What an element hands down to what it holds.
struct Style {
    // Read from an attribute but not yet tied to a shape. An inherited gradient is measured by
    // each shape that uses it, so resolve makes the final paint only once a shape's bounds are
    // known.
    struct PaintSource {
        enum class Kind : std::uint8_t { None, Colour, Gradient };
        Kind kind = Kind::None;
        std::uint32_t rgb = 0;
        int gradient = -1;
    };
    // The starting values are those of SVG: filled in black and not stroked. Each group and shape
    // changes a copy, so its siblings do not see what it set.
    PaintSource fill{.kind = PaintSource::Kind::Colour};
    PaintSource stroke;
    double fillOpacity = 1;
    double strokeOpacity = 1;
    double strokeWidth = 1;
    double miterLimit = kDefaultMiterLimit;
    std::uint8_t join = CAIRO_LINE_JOIN_MITER;
    std::uint8_t cap = CAIRO_LINE_CAP_BUTT;
    bool isEvenOdd = false;
    std::vector<double> dashes;
};

// Attributes that change nothing in the drawing. Others that the reader does not know are refused,
// so a new one must be added either here or where it is handled.
bool isIgnored(std::string_view attribute) {
    return attribute == "id" || attribute == "version" || attribute == "xmlns" ||
           attribute.starts_with("xmlns:");
}

bool isShape(std::string_view name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polygon" || name == "polyline";
}

bool isGradient(std::string_view name) {
    return name == "linearGradient" || name == "radialGradient";
}

/// Elements that say something about the picture and draw nothing.
bool isDescription(std::string_view name) {
    return name == "title" || name == "desc" || name == "metadata";
}

} // namespace

// Turns the XML into the picture's lists. It keeps what is needed only while reading: the
// gradients' names, the counts against the limits, and the path of the current shape.
class VectorPicture::Reader {
public:
    explicit Reader(VectorPicture& picture) : picture_(picture) {}

    void read(const Xml& root) {
        if (root.name() != "svg") {
            throw FormatError("not an SVG file");
        }
        // Has to be done before any style is read, since paintOf looks gradients up by name and
        // refuses one that it does not find.
        gatherGradients(root, 0);
        readSize(root);
        Style style;
        readGroup(root, style, Matrix(), 0);
    }

private:
    void count() {
        // One count serves both walks over the file. A shape is met by each of them and counts
        // twice, so the limit is on visits and not on elements.
        if (++elements_ > kMaxElements) {
            throw FormatError("the picture has too many elements");
        }
    }

    static void checkDepth(int depth) {
        // Bounds the recursion, and with it the stack, before a hostile or broken depth can
        // exhaust it. The root is at 0, and 64 is the last depth accepted.
        if (depth > kMaxDepth) {
            throw FormatError("the picture nests too deeply");
        }
    }

    void readSize(const Xml& root) {
        std::optional<double> width;
        std::optional<double> height;
        std::vector<double> viewBox;
        for (const auto& [key, value] : root.attributes()) {
            if (key == "width") {
                width = lengthOf(value);
            } else if (key == "height") {
                height = lengthOf(value);
            } else if (key == "viewBox") {
                viewBox = numbersOf(value);
                if (viewBox.size() != 4 || viewBox[2] <= 0 || viewBox[3] <= 0) {
                    refuse("a view box", value);
                }
            }
        }
        if (!viewBox.empty()) {
            // Without a size of its own the picture takes that of its view box. Width and height
            // are filled in apart, so giving one does not scale the other.
            picture_.width_ = width.value_or(viewBox[2]);
            picture_.height_ = height.value_or(viewBox[3]);
            // Fitted whole and centred, as a view box is by default.
            const double scale = std::min(picture_.width_ / viewBox[2], picture_.height_ / viewBox[3]);
            // A view box of 100 x 50 in a picture of 200 x 200 is scaled by the smaller of 2 and
            // 4, so it fills the width and is moved down by (200 - 100) / 2 = 50.
            picture_.view_ = Matrix::translation(-viewBox[0], -viewBox[1])
                                 .then(Matrix::scaling(scale, scale))
                                 .then(Matrix::translation((picture_.width_ - viewBox[2] * scale) / 2,
                                                           (picture_.height_ - viewBox[3] * scale) / 2));
        } else if (width && height) {
            picture_.width_ = *width;
            picture_.height_ = *height;
        } else {
            refuse("a picture without its size");
        }
        // Drawing divides by the size, so nought must not get through. A size given in the
        // attributes has not been checked until here.
        if (!(picture_.width_ > 0 && picture_.height_ > 0)) {
            refuse("a picture without its size");
        }
    }

    /// Gradients may be used before they are defined, and anywhere.
    void gatherGradients(const Xml& element, int depth) {
        checkDepth(depth);
        for (const Xml& child : element.children()) {
            count();
            const std::string name = child.name();
            // A gradient's children are its stops, which readGradient takes, so the walk does not
            // go into them.
            if (isGradient(name)) {
                readGradient(child, name == "radialGradient");
            } else if (!isDescription(name)) {
                gatherGradients(child, depth + 1);
            }
        }
    }

    void readGradient(const Xml& element, bool isRadial) {
        Gradient gradient{.isRadial = isRadial};
        std::string id;
        // Coordinates are kept as text until all attributes are read, since "gradientUnits" may
        // come after them and decides how they are to be understood.
        std::map<std::string, std::string, std::less<>> given;
        for (auto& [key, value] : element.attributes()) {
            if (key == "id") {
                id = value;
            } else if (key == "gradientUnits") {
                if (value != "userSpaceOnUse" && value != "objectBoundingBox") {
                    refuse("gradient units", value);
                }
                gradient.isInUserSpace = value == "userSpaceOnUse";
            } else if (key == "gradientTransform") {
                gradient.transform = transformOf(value);
            } else if (key == "spreadMethod") {
                if (value != "pad") {
                    refuse("a spread method", value);
                }
            } else if ((isRadial && (key == "cx" || key == "cy" || key == "r")) ||
                       (!isRadial && (key == "x1" || key == "y1" || key == "x2" || key == "y2"))) {
                given.emplace(key, value);
            } else if (!isIgnored(key)) {
                refuse("a gradient's attribute", key);
            }
        }
        // The defaults are percentages and go through the same checks as written values. A
        // gradient in user space must therefore give all its coordinates: a missing one falls back
        // to a percentage, which is refused there.
        const auto place = [&](std::string_view key, std::string_view ifMissing) {
            const auto found = given.find(key);
            const std::string_view text = found == given.end() ? ifMissing : std::string_view(found->second);
            if (gradient.isInUserSpace) {
                if (trimmed(text).ends_with('%')) {
                    refuse("a gradient in percent of the view", text);
                }
                return lengthOf(text);
            }
            return fractionOf(text);
        };
        if (isRadial) {
            gradient.place[0] = place("cx", "50%");
            gradient.place[1] = place("cy", "50%");
            gradient.place[2] = place("r", "50%");
            if (gradient.place[2] < 0) {
                refuse("a gradient's radius", given["r"]);
            }
        } else {
            gradient.place[0] = place("x1", "0%");
            gradient.place[1] = place("y1", "0%");
            gradient.place[2] = place("x2", "100%");
            gradient.place[3] = place("y2", "0%");
        }
        for (const Xml& stop : element.children()) {
            count();
            if (stop.name() != "stop") {
                refuse("a gradient holding", stop.name());
            }
            Stop read;
            for (const auto& [key, value] : stop.attributes()) {
                if (key == "offset") {
                    read.offset = static_cast<float>(unitOf(value));
                } else if (key == "stop-color") {
                    read.rgb = colourOf(value);
                } else if (key == "stop-opacity") {
                    read.alpha = static_cast<float>(unitOf(value));
                } else if (!isIgnored(key)) {
                    refuse("a stop's attribute", key);
                }
            }
            // Each stop lies at or after the one before.
            if (!gradient.stops.empty()) {
                // With the offsets 0.6 and then 0.4 the second becomes 0.6 as well, which makes a
                // hard edge. coarseGradient relies on this order when it subtracts neighbouring
                // offsets.
                read.offset = std::max(read.offset, gradient.stops.back().offset);
            }
            gradient.stops.push_back(read);
        }
        // The first gradient of a name wins. The number is the place that the gradient is about to
        // take, so it must be noted before the gradient is added.
        if (!id.empty() && !gradientIds_.contains(id)) {
            gradientIds_.emplace(id, static_cast<int>(picture_.gradients_.size()));
        }
        picture_.gradients_.push_back(std::move(gradient));
    }

    // Gives no paint for "none", a gradient's index for "url(#name)", and otherwise a colour.
    // Nothing may follow the bracket, so a fallback colour after it is refused.
    Style::PaintSource paintOf(std::string_view text) const {
        text = trimmed(text);
        if (text == "none") {
            return {};
        }
        if (text.starts_with("url(")) {
            const std::size_t close = text.find(')');
            // In "url(#a)" the bracket is at 6, so two characters are taken from 4 on. Without a
            // bracket the rest of the text is taken and the check below refuses it.
            std::string_view reference = trimmed(text.substr(4, close - 4));
            if (close != text.size() - 1 || !reference.starts_with('#')) {
                refuse("a paint", text);
            }
            reference.remove_prefix(1);
            const auto found = gradientIds_.find(reference);
            if (found == gradientIds_.end()) {
                refuse("a paint of a missing gradient", text);
            }
            return {.kind = Style::PaintSource::Kind::Gradient, .gradient = found->second};
        }
        return {.kind = Style::PaintSource::Kind::Colour, .rgb = colourOf(text)};
    }

    /// Reads one attribute into the style, if it is one of the inherited ones.
    bool readStyle(std::string_view key, std::string_view value, Style& style) const {
        // Bad values throw, while a name that is not a style gives false, so that readAttributes
        // can try it as something else. Each branch sets its whole value, replacing what was
        // inherited.
        if (key == "fill") {
            style.fill = paintOf(value);
        } else if (key == "stroke") {
            style.stroke = paintOf(value);
        } else if (key == "fill-opacity") {
            style.fillOpacity = unitOf(value);
        } else if (key == "stroke-opacity") {
            style.strokeOpacity = unitOf(value);
        } else if (key == "stroke-width") {
            style.strokeWidth = lengthOf(value);
            if (style.strokeWidth < 0) {
                refuse("a stroke width", value);
            }
        } else if (key == "stroke-linejoin") {
            if (value == "miter") {
                style.join = CAIRO_LINE_JOIN_MITER;
            } else if (value == "round") {
                style.join = CAIRO_LINE_JOIN_ROUND;
            } else if (value == "bevel") {
                style.join = CAIRO_LINE_JOIN_BEVEL;
            } else {
                refuse("a line join", value);
            }
        } else if (key == "stroke-linecap") {
            if (value == "butt") {
                style.cap = CAIRO_LINE_CAP_BUTT;
            } else if (value == "round") {
                style.cap = CAIRO_LINE_CAP_ROUND;
            } else if (value == "square") {
                style.cap = CAIRO_LINE_CAP_SQUARE;
            } else {
                refuse("a line cap", value);
            }
        } else if (key == "stroke-dasharray") {
            // The inherited pattern is dropped first, so "none" ends it for this element and what
            // it holds.
            style.dashes.clear();
            if (trimmed(value) != "none") {
                style.dashes = numbersOf(value);
            }
            // Negative or all nought, the line is drawn whole.
            if (std::ranges::any_of(style.dashes, [](double dash) { return dash < 0; }) ||
                std::ranges::all_of(style.dashes, [](double dash) { return dash == 0; })) {
                style.dashes.clear();
            }
        } else if (key == "fill-rule") {
            if (value != "evenodd" && value != "nonzero") {
                refuse("a fill rule", value);
            }
            style.isEvenOdd = value == "evenodd";
        } else {
            return false;
        }
        return true;
    }

    /// The attributes of a group or shape: its style, transform and opacity, and what only a shape has.
    struct Own {
        Matrix transform;
        double opacity = 1;
        std::map<std::string, std::string, std::less<>> geometry;
    };

    // Sorts each attribute into the style, which children inherit, or into Own, which they do not.
    // Opacity is in Own because it applies once to the finished group; inherited, it would fade
    // the children again.
    Own readAttributes(const Xml& element, Style& style, bool isShapeElement, bool isRoot) const {
        Own own;
        for (auto& [key, value] : element.attributes()) {
            if (readStyle(key, value, style) || isIgnored(key)) {
                continue;
            }
            // On the root a transform falls through to the refusal at the end.
            if (key == "transform" && !isRoot) {
                own.transform = transformOf(value);
            } else if (key == "opacity") {
                own.opacity = unitOf(value);
            } else if (isRoot && (key == "width" || key == "height" || key == "viewBox")) {
                // readSize has read these already.
                continue;
            } else if (isShapeElement && isGeometry(element.name(), key)) {
                own.geometry.emplace(key, std::move(value));
            } else {
                refuse(fmt::format("<{}> with the attribute", element.name()), key);
            }
        }
        return own;
    }

    static bool isGeometry(std::string_view shape, std::string_view key) {
        if (shape == "path") {
            return key == "d";
        }
        if (shape == "rect") {
            return key == "x" || key == "y" || key == "width" || key == "height" || key == "rx" ||
                   key == "ry";
        }
        if (shape == "circle") {
            return key == "cx" || key == "cy" || key == "r";
        }
        if (shape == "ellipse") {
            return key == "cx" || key == "cy" || key == "rx" || key == "ry";
        }
        if (shape == "line") {
            return key == "x1" || key == "y1" || key == "x2" || key == "y2";
        }
        return key == "points";
    }

    void readGroup(const Xml& element, const Style& inherited, const Matrix& parent, int depth) {
        checkDepth(depth);
        // A copy, so that what this group sets ends with it.
        Style style = inherited;
        const bool isRoot = depth == 0;
        const Own own = readAttributes(element, style, false, isRoot);
        const std::optional<Matrix> transform = placed(own.transform, parent);
        const bool isGroup = own.opacity < 1;
        if (isGroup) {
            if (++groupDepth_ > kMaxGroupDepth) {
                refuse("groups with opacity nested too deeply");
            }
            picture_.steps_.push_back(
                {.kind = Step::Kind::BeginGroup, .opacity = static_cast<float>(own.opacity)});
        }
        // Counted after the group's own beginning, so an unchanged number later means that nothing
        // was drawn inside.
        const std::size_t stepsBefore = picture_.steps_.size();
        for (const Xml& child : element.children()) {
            count();
            const std::string name = child.name();
            if (name == "g") {
                // With a flattened transform the children are read from the identity. Their steps
                // are thrown away below, so it only has to keep the reading going.
                readGroup(child, style, transform.value_or(Matrix()), depth + 1);
            } else if (isShape(name)) {
                readShape(child, name, style, transform.value_or(Matrix()));
            } else if (name == "defs") {
                checkDefinitions(child, depth + 1);
            } else if (!isGradient(name) && !isDescription(name)) {
                refuse("the element", fmt::format("<{}>", name));
            }
        }
        // What is flattened or invisible draws nothing, though it was read for faults all the same.
        if (!transform || own.opacity <= 0) {
            picture_.steps_.resize(stepsBefore);
        }
        if (isGroup) {
            --groupDepth_;
            // Takes the beginning back off, so that an empty group does not cost a layer at each
            // drawing.
            if (picture_.steps_.size() == stepsBefore) {
                picture_.steps_.pop_back();
            } else {
                picture_.steps_.push_back(
                    {.kind = Step::Kind::EndGroup, .opacity = static_cast<float>(own.opacity)});
            }
        }
    }

    /// Shapes in definitions are drawn only where they are used, which this reader does not do.
    void checkDefinitions(const Xml& element, int depth) {
        checkDepth(depth);
        for (const Xml& child : element.children()) {
            count();
            const std::string name = child.name();
            if (name == "g" || name == "defs") {
                checkDefinitions(child, depth + 1);
            } else if (!isGradient(name) && !isDescription(name)) {
                refuse("in definitions the element", fmt::format("<{}>", name));
            }
        }
    }

    static std::optional<Matrix> placed(const Matrix& own, const Matrix& parent) {
        // The element's transform comes first and the parent's after it. One that cannot be
        // inverted squeezes everything onto a line or a point, and the empty result tells the
        // caller to draw nothing.
        const Matrix transform = own.then(parent);
        if (!transform.inverted()) {
            return std::nullopt;
        }
        return transform;
    }

    // Builds the path in the reader's own buffers and adds it to the picture only when it would
    // show. The tests for visibility come after the parsing, so a hidden shape with bad data is
    // refused like any other.
    void readShape(const Xml& element, std::string_view name, const Style& inherited, const Matrix& parent) {
        Style style = inherited;
        const Own own = readAttributes(element, style, true, false);
        const auto number = [&](std::string_view key) {
            const auto found = own.geometry.find(key);
            return found == own.geometry.end() ? 0.0 : lengthOf(found->second);
        };
        const auto has = [&](std::string_view key) { return own.geometry.contains(key); };

        // The buffers are shared by all shapes and keep their memory. All of them must be reset,
        // the current point included, since a path that opens with a relative move counts from it.
        path_.clear();
        pathPoints_.clear();
        bounds_ = {};
        current_ = start_ = {};
        if (name == "path") {
            const auto found = own.geometry.find("d");
            readPath(found == own.geometry.end() ? std::string_view() : std::string_view(found->second));
        } else if (name == "rect") {
            const double width = number("width");
            const double height = number("height");
            // Each radius stands in for the other when only one is given, and then each is held to
            // half its side. With rx = 10 alone, a rectangle of 12 x 40 gets the radii 6 and 10.
            double rx = has("rx") ? number("rx") : number("ry");
            double ry = has("ry") ? number("ry") : rx;
            if (width < 0 || height < 0 || rx < 0 || ry < 0) {
                refuse("a rectangle of a negative size");
            }
            // A side of nought is allowed and draws nothing, unlike a negative one.
            if (width > 0 && height > 0) {
                rx = std::min(rx, width / 2);
                ry = std::min(ry, height / 2);
                roundedRect(number("x"), number("y"), width, height, rx, ry);
            }
        } else if (name == "circle" || name == "ellipse") {
            const double rx = name == "circle" ? number("r") : number("rx");
            const double ry = name == "circle" ? rx : number("ry");
            if (rx < 0 || ry < 0) {
                refuse("an oval of a negative size");
            }
            if (rx > 0 && ry > 0) {
                oval(number("cx"), number("cy"), rx, ry);
            }
        } else if (name == "line") {
            moveTo({number("x1"), number("y1")});
            lineTo({number("x2"), number("y2")});
        } else {
            const auto found = own.geometry.find("points");
            std::vector<double> points =
                numbersOf(found == own.geometry.end() ? std::string_view() : std::string_view(found->second));
            // Goes by pairs and drops an odd number at the end: "0,0 10,0 10" gives two points.
            for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
                if (i == 0) {
                    moveTo({points[0], points[1]});
                } else {
                    lineTo({points[i], points[i + 1]});
                }
            }
            if (name == "polygon" && points.size() >= 4) {
                close();
            }
        }

        const std::optional<Matrix> transform = placed(own.transform, parent);
        // Moves alone mark nothing. A close counts as a segment, so a move followed by a close is
        // kept.
        const bool hasSegments = std::ranges::any_of(path_, [](Verb verb) { return verb != Verb::Move; });
        if (!transform || own.opacity <= 0 || !hasSegments) {
            return;
        }
        // The ranges start at the present ends of the shared lists, so nothing may be added to
        // these between here and the insertions below.
        Shape shape{.transform = *transform,
                    .bounds = bounds_.rect(),
                    .firstVerb = static_cast<std::uint32_t>(picture_.verbs_.size()),
                    .verbCount = static_cast<std::uint32_t>(path_.size()),
                    .firstPoint = static_cast<std::uint32_t>(picture_.points_.size()),
                    .firstDash = static_cast<std::uint32_t>(picture_.dashes_.size()),
                    .dashCount = static_cast<std::uint32_t>(style.dashes.size()),
                    .strokeWidth = static_cast<float>(style.strokeWidth),
                    .miterLimit = static_cast<float>(style.miterLimit),
                    .join = style.join,
                    .cap = style.cap,
                    .isEvenOdd = style.isEvenOdd};
        shape.fill = resolve(style.fill, style.fillOpacity, shape.bounds);
        // A stroke of width nought must stay without paint, as isOutlined and the opacity below go
        // by the kind of paint.
        if (style.strokeWidth > 0) {
            shape.stroke = resolve(style.stroke, style.strokeOpacity, shape.bounds);
        }
        if (shape.fill.kind == Paint::Kind::None && shape.stroke.kind == Paint::Kind::None) {
            return;
        }
        // One paint takes the opacity by itself; a fill and a stroke together must be laid down as one.
        const bool isGroup =
            own.opacity < 1 && shape.fill.kind != Paint::Kind::None && shape.stroke.kind != Paint::Kind::None;
        if (!isGroup) {
            // Half of the stroke lies over the fill. Faded one by one, the fill would show through
            // there; in a group both are drawn in full and faded together. The group's steps carry
            // the opacity, so it is not multiplied in as well.
            shape.fill.alpha *= static_cast<float>(own.opacity);
            shape.stroke.alpha *= static_cast<float>(own.opacity);
        }
        // A path 1000 units long with the pattern 0.002 0.003 would have 200'000 periods and is
        // drawn plain. Count and list are both emptied before the list is added to the picture.
        if (!style.dashes.empty() && dashCount(style.dashes) > kMaxDashes) {
            shape.dashCount = 0;
            style.dashes.clear();
        }
        // Holds for all shapes together, whereas readPath checks the path that it is reading.
        if (picture_.points_.size() + pathPoints_.size() > kMaxPoints) {
            throw FormatError("the picture has too many points");
        }
        picture_.verbs_.insert(picture_.verbs_.end(), path_.begin(), path_.end());
        picture_.points_.insert(picture_.points_.end(), pathPoints_.begin(), pathPoints_.end());
        picture_.dashes_.insert(picture_.dashes_.end(), style.dashes.begin(), style.dashes.end());
        if (isGroup) {
            picture_.steps_.push_back(
                {.kind = Step::Kind::BeginGroup, .opacity = static_cast<float>(own.opacity)});
        }
        picture_.steps_.push_back(
            {.kind = Step::Kind::Shape, .shape = static_cast<std::uint32_t>(picture_.shapes_.size())});
        if (isGroup) {
            picture_.steps_.push_back(
                {.kind = Step::Kind::EndGroup, .opacity = static_cast<float>(own.opacity)});
        }
        picture_.shapes_.push_back(shape);
    }

    /// How many dashes the path would be cut into, at most: its control points lie round it.
    double dashCount(const std::vector<double>& dashes) const {
        // More than nought, since readStyle clears patterns that are all nought or hold a
        // negative, and the caller does not ask for an empty one.
        const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
        double length = 0;
        for (std::size_t i = 1; i < pathPoints_.size(); ++i) {
            length +=
                std::hypot(pathPoints_[i].x - pathPoints_[i - 1].x, pathPoints_[i].y - pathPoints_[i - 1].y);
        }
        return length / period;
    }

    // Settles what a shape is painted with, so that drawing meets only gradients that can be
    // drawn. One without stops becomes no paint, and one that has shrunk to nothing becomes its
    // last colour.
    Paint resolve(const Style::PaintSource& source, double opacity, const Rect& bounds) const {
        const auto alpha = static_cast<float>(opacity);
        switch (source.kind) {
        case Style::PaintSource::Kind::None: return {};
        case Style::PaintSource::Kind::Colour:
            return {.kind = Paint::Kind::Colour, .rgb = source.rgb, .alpha = alpha};
        case Style::PaintSource::Kind::Gradient: break;
        }
        const Gradient& gradient = picture_.gradients_.at(static_cast<std::size_t>(source.gradient));
        if (gradient.stops.empty()) {
            return {};
        }
        const Stop& last = gradient.stops.back();
        // The last stop's colour is what lies beyond the end of a padded gradient, and with no
        // extent everything lies beyond it.
        const Paint plain{.kind = Paint::Kind::Colour, .rgb = last.rgb, .alpha = alpha * last.alpha};
        if (gradient.stops.size() == 1) {
            return plain;
        }
        // A gradient in the shape's box cannot span a box without width or height.
        if (!gradient.isInUserSpace && !(bounds.width > 0 && bounds.height > 0)) {
            return {};
        }
        // A radial gradient has no extent when its radius is nought, a linear one when both its
        // ends are the same point.
        const bool isPoint = gradient.isRadial ? gradient.place[2] <= 0
                                               : gradient.place[0] == gradient.place[2] &&
                                                     gradient.place[1] == gradient.place[3];
        if (isPoint || !gradient.transform.inverted()) {
            return plain;
        }
        return {.kind = Paint::Kind::Gradient, .alpha = alpha, .gradient = source.gradient};
    }

    // Building a path.

    void moveTo(Point point) {
        // Each verb is followed by a fixed number of points: one for a move or a line, three for a
        // curve, none for a close. tracePath and isSamePath count on that to find their way
        // through the points.
        path_.push_back(Verb::Move);
        addPoint(point);
        bounds_.add(point);
        current_ = start_ = point;
    }
    void lineTo(Point point) {
        path_.push_back(Verb::Line);
        addPoint(point);
        bounds_.add(point);
        current_ = point;
    }
    void curveTo(Point one, Point two, Point to) {
        path_.push_back(Verb::Curve);
        addPoint(one);
        addPoint(two);
        addPoint(to);
        // Needs the old current point as the curve's start, so it comes before the current point
        // is moved on.
        bounds_.addCurve(current_, one, two, to);
        current_ = to;
    }
    void close() {
        path_.push_back(Verb::Close);
        // What follows a close without a move starts from the subpath's first point, as it does in
        // Cairo.
        current_ = start_;
    }
    void addPoint(Point point) {
        // Stored as floats to take half the room. The bounds are taken from the full values before
        // this.
        pathPoints_.push_back({static_cast<float>(point.x), static_cast<float>(point.y)});
    }

    /// Clockwise from the top edge's left end, as SVG draws a rectangle, so that dashes start there.
    void roundedRect(double x, double y, double width, double height, double rx, double ry) {
        // Square corners need no curves, and one radius of nought is enough to make them square.
        if (rx <= 0 || ry <= 0) {
            moveTo({x, y});
            lineTo({x + width, y});
            lineTo({x + width, y + height});
            lineTo({x, y + height});
            close();
            return;
        }
        moveTo({x + rx, y});
        lineTo({x + width - rx, y});
        quarter({x + width - rx, y + ry}, rx, ry, -0.5);
        lineTo({x + width, y + height - ry});
        quarter({x + width - rx, y + height - ry}, rx, ry, 0);
        lineTo({x + rx, y + height});
        quarter({x + rx, y + height - ry}, rx, ry, 0.5);
        lineTo({x, y + ry});
        quarter({x + rx, y + ry}, rx, ry, 1);
        close();
    }

    /// A quarter of an oval, clockwise from the angle `from` (in half turns).
    void quarter(Point centre, double rx, double ry, double from) {
        const double a = from * std::numbers::pi;
        const double b = a + std::numbers::pi / 2;
        constexpr double kHandle = 0.5522847498307936; // 4/3 tan(π/8)
        const Point p0 = centre + Point(std::cos(a) * rx, std::sin(a) * ry);
        const Point p3 = centre + Point(std::cos(b) * rx, std::sin(b) * ry);
        // The handles lie along the tangents at both ends, at the length that brings a cubic very
        // close to the quarter. Angles grow clockwise, as y points down, so -0.5 starts at the top
        // and 0 at the right.
        const Point one = p0 + Point(-std::sin(a) * rx, std::cos(a) * ry) * kHandle;
        const Point two = p3 - Point(-std::sin(b) * rx, std::cos(b) * ry) * kHandle;
        // The bounds of the curve are worked out from the current point, so it is set to the
        // computed start and not left at the end of the line before.
        current_ = p0;
        curveTo(one, two, p3);
    }

    /// From the rightmost point, clockwise.
    void oval(double cx, double cy, double rx, double ry) {
        moveTo({cx + rx, cy});
        for (int i = 0; i < 4; ++i) {
            quarter({cx, cy}, rx, ry, i * 0.5);
        }
        close();
    }

    void arcTo(Point to, double rx, double ry, double degrees, bool isLarge, bool isSweep) {
        const Point from = current_;
        // An arc back to its own start is left out, as its centre could lie in any direction.
        if (from.x == to.x && from.y == to.y) {
            return;
        }
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (rx == 0 || ry == 0) {
            lineTo(to);
            return;
        }
        const double phi = angleOf(degrees);
        const double cosine = std::cos(phi);
        const double sine = std::sin(phi);
        // The end points in the oval's own axes, about the chord's middle.
        const double dx = (from.x - to.x) / 2;
        const double dy = (from.y - to.y) / 2;
        const double x1 = cosine * dx + sine * dy;
        const double y1 = -sine * dx + cosine * dy;
        // Radii too small to reach are grown until they just do.
        const double reach = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // From (0, 0) to (10, 0) with radii of 2 the half chord is 5, so reach is 25 / 4 = 6.25
        // and both radii grow by 2.5 to 5, which just spans it.
        if (reach > 1) {
            rx *= std::sqrt(reach);
            ry *= std::sqrt(reach);
        }
        const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Rounding can push the numerator just below nought when the radii have been grown, so it
        // is held at nought before the root.
        double factor = denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0;
        // Two ovals of this size pass through both points, with centres on either side of the
        // chord. The two flags together pick one of them.
        if (isLarge == isSweep) {
            factor = -factor;
        }
        const double cx1 = factor * rx * y1 / ry;
        const double cy1 = -factor * ry * x1 / rx;
        const Point centre(cosine * cx1 - sine * cy1 + (from.x + to.x) / 2,
                           sine * cx1 + cosine * cy1 + (from.y + to.y) / 2);
        const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        const double end = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
        double sweep = end - start;
        // The difference of two angles can lie the wrong way round. One full turn is enough to
        // give it the sign that the flag asks for.
        if (isSweep && sweep < 0) {
            sweep += 2 * std::numbers::pi;
        } else if (!isSweep && sweep > 0) {
            sweep -= 2 * std::numbers::pi;
        }
        // One cubic follows a quarter turn closely but not much more: 100 degrees make two pieces
        // of 50. The small subtraction keeps a quarter that rounding made slightly too long from
        // being cut in two.
        const int pieces =
            std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
        const double step = sweep / pieces;
        // Carries the sign of the step, so the handles point the right way in both directions. For
        // a quarter turn it is the same 0.5523 that quarter uses.
        const double handle = 4.0 / 3 * std::tan(step / 4);
        const auto on = [&](double angle) {
            const double x = std::cos(angle) * rx;
            const double y = std::sin(angle) * ry;
            return centre + Point(cosine * x - sine * y, sine * x + cosine * y);
        };
        const auto slope = [&](double angle) {
            const double x = -std::sin(angle) * rx;
            const double y = std::cos(angle) * ry;
            return Point(cosine * x - sine * y, sine * x + cosine * y);
        };
        for (int i = 0; i < pieces; ++i) {
            const double a = start + step * i;
            const double b = a + step;
            // The last piece ends on the given point itself, so that rounding does not open a gap
            // to what follows.
            const Point end = i == pieces - 1 ? to : on(b);
            curveTo(on(a) + slope(a) * handle, end - slope(b) * handle, end);
        }
    }

    void readPath(std::string_view data) {
        // Handles one command with one set of values in each round. If the next thing is a number,
        // the last command is repeated, so "L 1 1 2 2" draws two lines.
        Scanner scanner(data);
        char command = '\0';
        // The last control point, for the smooth curves that mirror it.
        Point control;
        char previous = '\0';
        while (!scanner.atEnd()) {
            if (!scanner.startsNumber()) {
                command = scanner.peek();
                // Numbers cannot follow a close or open a path; a number anywhere else leaves the
                // command as it was.
                scanner.skip();
            } else if (command == '\0' || command == 'Z' || command == 'z') {
                refuse("a path", data.substr(0, std::min<std::size_t>(data.size(), 40)));
            }
            // Ensures that each path begins with a move, which the later steps need for their
            // current point and bounds.
            if (path_.empty() && command != 'M' && command != 'm') {
                refuse("a path that does not start with a move", data.substr(0, 20));
            }
            const bool isRelative = command >= 'a' && command <= 'z';
            // Taken once for each set of values, so all points of a relative curve count from
            // where the curve starts and not from one another.
            const Point origin = isRelative ? current_ : Point();
            const auto point = [&] {
                const double x = scanner.number();
                scanner.skipSeparator();
                const double y = scanner.number();
                scanner.skipSeparator();
                return origin + Point(x, y);
            };
            const auto single = [&] {
                const double value = scanner.number();
                scanner.skipSeparator();
                return value;
            };
            const char upper = static_cast<char>(isRelative ? command - 'a' + 'A' : command);
            switch (upper) {
            case 'M':
                // After this the command becomes a line of the same kind, so "M 0 0 10 0 10 10"
                // moves once and draws two lines.
                moveTo(point());
                // Pairs after a move draw lines.
                command = isRelative ? 'l' : 'L';
                break;
            case 'L': lineTo(point()); break;
            case 'H': lineTo({single() + (isRelative ? current_.x : 0), current_.y}); break;
            case 'V': lineTo({current_.x, single() + (isRelative ? current_.y : 0)}); break;
            case 'C': {
                const Point one = point();
                const Point two = point();
                const Point to = point();
                curveTo(one, two, to);
                control = two;
                break;
            }
            case 'S': {
                // The mirrored control point is used only right after a curve of the same family,
                // otherwise the current point takes its place. At (10, 0) with the last control at
                // (8, 3) the mirror is (12, -3).
                const Point one = previous == 'C' || previous == 'S' ? current_ * 2 - control : current_;
                const Point two = point();
                const Point to = point();
                curveTo(one, two, to);
                control = two;
                break;
            }
            case 'Q':
            case 'T': {
                const Point from = current_;
                const Point middle = upper == 'Q'                         ? point()
                                     : previous == 'Q' || previous == 'T' ? current_ * 2 - control
                                                                          : current_;
                const Point to = point();
                // A quadratic curve is the same as a cubic whose controls lie two thirds of the
                // way from each end to the middle one. The middle point is what is kept, as the
                // next T mirrors that and not a cubic control.
                curveTo(from + (middle - from) * (2.0 / 3), to + (middle - to) * (2.0 / 3), to);
                control = middle;
                break;
            }
            case 'A': {
                const double rx = single();
                const double ry = single();
                const double degrees = single();
                const bool isLarge = scanner.flag();
                const bool isSweep = scanner.flag();
                arcTo(point(), rx, ry, degrees, isLarge, isSweep);
                break;
            }
            case 'Z':
                close();
                scanner.skipSeparator();
                break;
            default: refuse("a path command", std::string_view(&command, 1));
            }
            previous = upper == 'M' ? 'M' : upper;
            // Checked in every round, so that a huge path stops early and not after it has filled
            // the memory.
            if (pathPoints_.size() > kMaxPoints) {
                throw FormatError("the picture has too many points");
            }
        }
    }

    VectorPicture& picture_;
    // From a gradient's name to its place in the picture's list; an index, since the list may move
    // while it grows.
    std::map<std::string, int, std::less<>> gradientIds_;
    std::size_t elements_ = 0;
    int groupDepth_ = 0;
    std::vector<Verb> path_;
    std::vector<PointF> pathPoints_;
    Bounds bounds_;
    Point current_;
    Point start_;
};

VectorPicture VectorPicture::read(ByteView file) {
    return read(Xml::parse(file));
}

VectorPicture VectorPicture::read(const Xml& root) {
    VectorPicture picture;
    Reader(picture).read(root);
    // Kept for as long as the picture is, most of them for good.
    picture.steps_.shrink_to_fit();
    picture.shapes_.shrink_to_fit();
    picture.verbs_.shrink_to_fit();
    picture.points_.shrink_to_fit();
    picture.dashes_.shrink_to_fit();
    picture.gradients_.shrink_to_fit();
    return picture;
}

Surface VectorPicture::draw(int width, int height) const {
    // A large window's panels took a quarter of the frame in which it first opened, drawn on one core.
    constexpr std::int64_t kLeastBandPixels = 128 * 1024;
    const std::int64_t area = std::int64_t{width} * std::max(height, 0);
    // At 1920 x 1080 there are 2'073'600 pixels, enough for 15 bands, or fewer if fewer workers
    // are at hand. A small picture gets one band and is not split.
    return draw(width, height,
                static_cast<int>(std::clamp<std::int64_t>(area / kLeastBandPixels, 1, workersAtHand())));
}

// Gives a surface of its own with the whole picture stretched to the size asked for. The number of
// bands changes only how the work is shared out.
Surface VectorPicture::draw(int width, int height, int bands) const {
    Surface surface(width, height);
    if (width <= 0 || height <= 0) {
        return surface;
    }
    // The picture's box is whole units, as its pixels are counted.
    const Matrix base = view_.then(Matrix::scaling(width / std::ceil(width_), height / std::ceil(height_)));
    bands = std::clamp(bands, 1, height);
    // Rounded up so that the bands cover all rows, which can leave the last ones empty: 5 rows in
    // 4 bands are taken as 2, 2, 1 and none.
    const int rows = (height + bands - 1) / bands;
    auto* const pixels = reinterpret_cast<unsigned char*>(surface.pixels().data());
    const int stride = cairo_image_surface_get_stride(surface.handle());
    if (bands > 1) {
        // Fresh memory is had a page at a time as it is first written. Bands that first write one page at
        // once wait for each other there, or each clear a large page that is then thrown away: that took
        // half the time that the bands took. So the pages are taken here first.
        constexpr std::size_t kPage = 4096;
        const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
        for (std::size_t at = 0; at < bytes; at += kPage) {
            // One byte in each page is enough to have it mapped. It writes 0 into a surface whose
            // pixels are 0 already, so nothing is changed, but it must be done before the bands
            // draw.
            pixels[at] = 0;
        }
    }
    // Each band of rows is drawn on its own, clipped to its rows: the same pixels as the whole has them, as
    // only what lies within a band's rows is written by that band.
    runInParallel(bands, [&](int part) {
        const Band band{.top = part * rows, .bottom = std::min(height, (part + 1) * rows), .height = height};
        if (band.top >= band.bottom) {
            return;
        }
        // Each band has its own Cairo surface over the same memory, since one Cairo surface must
        // not be drawn on from several threads. It is as large as the whole picture, so the
        // coordinates are the same in all bands.
        cairo_surface_t* const target =
            cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
        cairo_t* const cairo = cairo_create(target);
        if (bands > 1) {
            // Set while the context still has its first matrix, so the rectangle is in pixels.
            cairo_rectangle(cairo, 0, band.top, width, band.bottom - band.top);
            cairo_clip(cairo);
        }
        drawSteps(cairo, base, band);
        cairo_destroy(cairo);
        cairo_surface_flush(target);
        cairo_surface_destroy(target);
    });
    // The bands wrote through surfaces of their own, so this one has to be told that its pixels
    // changed.
    surface.markDirty();
    return surface;
}

void VectorPicture::drawSteps(cairo_t* cairo, const Matrix& base, const Band& band) const {
    // Counts the groups that are open. The count and the kept coverage are local to the call, so
    // bands that run at the same time do not share them.
    int groups = 0;
    FilledCoverage lastFilled;
    for (const Step& step : steps_) {
        switch (step.kind) {
        case Step::Kind::Shape:
            // Only shapes are skipped. The groups' beginnings and ends are carried out in every
            // band, so that they stay paired.
            if (reachesBand(shapes_[step.shape], base, band)) {
                drawShape(cairo, base, shapes_[step.shape], band, groups == 0, lastFilled);
            }
            break;
        case Step::Kind::BeginGroup:
            cairo_push_group(cairo);
            ++groups;
            break;
        case Step::Kind::EndGroup:
            cairo_pop_group_to_source(cairo);
            // The group was gathered on a layer of its own and becomes the source here, so its
            // overlapping parts are faded as one picture.
            cairo_paint_with_alpha(cairo, step.opacity);
            --groups;
            break;
        }
    }
}

bool VectorPicture::reachesBand(const Shape& shape, const Matrix& base, const Band& band) {
    // A single band takes every shape, so the measuring would be wasted.
    if (band.top == 0 && band.bottom == band.height) {
        return true;
    }
    const Matrix matrix = shape.transform.then(base);
    // A stroke reaches out by half its width, and a mitred corner by as much again as the limit allows.
    const double reach = shape.stroke.kind == Paint::Kind::None
                             ? 0
                             : shape.strokeWidth / 2 * std::max<double>(shape.miterLimit, 1.5);
    // The box is widened in the shape's own units, before the matrix, so that the stroke's reach
    // is scaled and turned along with it. A width of 2 and a limit of 4 give 4 on each side; the
    // floor of 1.5 also covers a square cap's corner, at about 1.41 half widths.
    const Rect outer(shape.bounds.x - reach, shape.bounds.y - reach, shape.bounds.width + (2 * reach),
                     shape.bounds.height + (2 * reach));
    const Rect onTarget = matrix.transformRect(outer);
    constexpr double kAntialias = 2;
    // Errs towards drawing: a shape wrongly kept is clipped away, while one wrongly skipped would
    // leave a seam between bands.
    return onTarget.y - kAntialias < band.bottom && onTarget.bottom() + kAntialias > band.top;
}

void VectorPicture::tracePath(cairo_t* cairo, const Shape& shape) const {
    cairo_new_path(cairo);
    // Moves on by as many points as each verb has, in step with how moveTo, lineTo and curveTo
    // stored them.
    const PointF* point = points_.data() + shape.firstPoint;
    for (std::uint32_t i = 0; i < shape.verbCount; ++i) {
        switch (verbs_[shape.firstVerb + i]) {
        case Verb::Move:
            cairo_move_to(cairo, point[0].x, point[0].y);
            point += 1;
            break;
        case Verb::Line:
            cairo_line_to(cairo, point[0].x, point[0].y);
            point += 1;
            break;
        case Verb::Curve:
            cairo_curve_to(cairo, point[0].x, point[0].y, point[1].x, point[1].y, point[2].x, point[2].y);
            point += 3;
            break;
        case Verb::Close: cairo_close_path(cairo); break;
        }
    }
}

void VectorPicture::drawShape(cairo_t* cairo, const Matrix& base, const Shape& shape, const Band& band,
                              bool isOnTarget, FilledCoverage& lastFilled) const {
    const Matrix matrix = shape.transform.then(base);
    setCairoMatrix(cairo, matrix);
    tracePath(cairo, shape);
    // Tried only while no group is open. drawOutlined may still decline, for a turned matrix or a
    // wide stroke, and it leaves the path in place, so the ordinary way below can go on from it.
    if (isOnTarget && isOutlined(shape) && drawOutlined(cairo, matrix, shape, band, lastFilled)) {
        cairo_new_path(cairo);
        return;
    }
    if (shape.fill.kind != Paint::Kind::None) {
        setPaint(cairo, shape.fill, shape, true);
        cairo_set_fill_rule(cairo, shape.isEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // Keeps the path, which the stroke still needs.
        cairo_fill_preserve(cairo);
    }
    if (shape.stroke.kind != Paint::Kind::None) {
        setPaint(cairo, shape.stroke, shape, false);
        cairo_set_line_width(cairo, shape.strokeWidth);
        cairo_set_line_join(cairo, static_cast<cairo_line_join_t>(shape.join));
        cairo_set_line_cap(cairo, static_cast<cairo_line_cap_t>(shape.cap));
        cairo_set_miter_limit(cairo, shape.miterLimit);
        // A count of 0 turns dashing off, which also removes the pattern that an earlier shape
        // left in the context.
        cairo_set_dash(cairo, dashes_.data() + shape.firstDash, static_cast<int>(shape.dashCount), 0);
        cairo_stroke_preserve(cairo);
    }
    cairo_new_path(cairo);
}

// Tells whether fill and stroke together look like one grown shape. That takes one colour and
// opacity, no dashes, and round joins, since growing by a disc rounds the corners.
bool VectorPicture::isOutlined(const Shape& shape) const {
    const Paint& fill = shape.fill;
    const Paint& stroke = shape.stroke;
    if (fill.kind != Paint::Kind::Colour || stroke.kind != Paint::Kind::Colour || fill.rgb != stroke.rgb ||
        fill.alpha != stroke.alpha || shape.dashCount != 0 || shape.join != CAIRO_LINE_JOIN_ROUND ||
        !(shape.strokeWidth > 0)) {
        return false;
    }
    // A stroke along an open path leaves out the way back to its start, which a fill takes.
    bool isOpen = false;
    for (std::uint32_t i = 0; i < shape.verbCount; ++i) {
        const Verb verb = verbs_[shape.firstVerb + i];
        if (verb == Verb::Move && isOpen) {
            return false;
        }
        // A subpath counts as open until it is closed. One still open at the next move or at the
        // end rules the shape out, even if its last point lies on its first.
        isOpen = verb != Verb::Close;
    }
    return !isOpen;
}

void VectorPicture::growCoverage(const std::uint8_t* from, int fromStride, std::uint8_t* to, int width,
                                 int height, double radiusX, double radiusY) {
    // Wide enough for each neighbour that can count: one that lies a full pixel or more beyond the
    // disc is dropped below.
    const int reachX = static_cast<int>(std::ceil(radiusX + 0.5));
    const int reachY = static_cast<int>(std::ceil(radiusY + 0.5));
    for (int dy = -reachY; dy <= reachY; ++dy) {
        for (int dx = -reachX; dx <= reachX; ++dx) {
            // A pixel that the shape covers in part has the shape's edge within it, as far from its far side
            // as it is covered. Grown by how far the disc reaches beyond this neighbour, the shape covers so
            // much more of the pixel here: exact along a straight edge, close to it round corners.
            const double length = std::hypot(dx, dy);
            // How far out the offset lies, with the disc's edge at 1, so length / across is the
            // disc's radius in that direction. This also serves an oval, as when the picture is
            // stretched unevenly. The offset 0, 0 has no direction and takes the smaller radius.
            const double across = std::hypot(dx / radiusX, dy / radiusY);
            const double reach = across > 0 ? (length / across) - length : std::min(radiusX, radiusY);
            // With a radius of 2, the neighbour 1 away adds 255, the one 2 away passes its
            // coverage on unchanged, and the one 3 away would take 255 off and is skipped.
            const auto more = static_cast<int>(std::lround(std::clamp(reach, -1.0, 1.0) * 255));
            if (more <= -255) {
                continue;
            }
            // Keeps to the rows whose neighbour lies inside the mask: for dy = -2 it starts at row
            // 2. The columns are limited in the same way.
            for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
                const std::uint8_t* near = from + (static_cast<std::ptrdiff_t>(y + dy) * fromStride) + dx;
                std::uint8_t* row = to + (static_cast<std::ptrdiff_t>(y) * width);
                const int first = std::max(0, -dx);
                const int last = std::min(width, width - dx);
                // Byte by byte, which the compiler does many at a time.
                if (more >= 0) {
                    const auto add = static_cast<std::uint8_t>(std::min(more, 255));
                    const auto limit = static_cast<std::uint8_t>(255 - add);
                    for (int x = first; x < last; ++x) {
                        const std::uint8_t value = near[x];
                        // Compared with the limit before adding, as the sum of two bytes could
                        // wrap round.
                        const auto sum = static_cast<std::uint8_t>(value > limit ? 255 : value + add);
                        // The result is the most that any neighbour gives, not a sum. A neighbour
                        // without coverage gives nothing, however near it is; otherwise empty
                        // space would grow too.
                        row[x] = std::max(row[x], value == 0 ? std::uint8_t{0} : sum);
                    }
                } else {
                    const auto take = static_cast<std::uint8_t>(-more);
                    for (int x = first; x < last; ++x) {
                        const auto covered = static_cast<std::uint8_t>(near[x] > take ? near[x] - take : 0);
                        row[x] = std::max(row[x], covered);
                    }
                }
            }
        }
    }
}

bool VectorPicture::isSamePath(const Shape& one, const Shape& other) const {
    // Compares the outline and the fill rule, which is all that the filled mask depends on apart
    // from the matrix. Colour and stroke width may differ, and the caller compares the matrix.
    if (one.verbCount != other.verbCount || one.isEvenOdd != other.isEvenOdd) {
        return false;
    }
    const auto verbs = [this](const Shape& shape) {
        return std::span(verbs_).subspan(shape.firstVerb, shape.verbCount);
    };
    if (!std::ranges::equal(verbs(one), verbs(other))) {
        return false;
    }
    std::size_t points = 0;
    for (const Verb verb : verbs(one)) {
        points += verb == Verb::Curve ? 3 : verb == Verb::Close ? 0 : 1;
    }
    const auto sameAt = [](const PointF& first, const PointF& second) {
        return first.x == second.x && first.y == second.y;
    };
    // The verbs are equal by now, so both shapes have the same number of points and the second
    // range is long enough.
    return std::equal(points_.begin() + one.firstPoint, points_.begin() + one.firstPoint + points,
                      points_.begin() + other.firstPoint, sameAt);
}

bool VectorPicture::drawOutlined(cairo_t* cairo, const Matrix& matrix, const Shape& shape, const Band& band,
                                 FilledCoverage& last) const {
    // A shape filled and stroked round its edge in one colour is the shape grown by half the stroke's width:
    // text outlined for legibility, most of all. Cairo strokes such many-sided paths slowly, half of all the
    // time that the art took to draw, so the shape is filled into a mask, and the mask grown by a disc.
    constexpr double kMostRadius = 8;
    constexpr double kUpright = 1e-9;
    // With rotation or skew the disc would become a tilted oval, which two radii along the axes
    // cannot describe.
    if (std::abs(matrix.b) > kUpright || std::abs(matrix.c) > kUpright) {
        return false;
    }
    const double radiusX = shape.strokeWidth / 2 * std::abs(matrix.a);
    const double radiusY = shape.strokeWidth / 2 * std::abs(matrix.d);
    // The work grows with the square of the radius, since each offset within the disc passes over
    // the whole mask. Beyond the limit the shape goes back to Cairo's stroke.
    if (!(radiusX > 0 && radiusY > 0) || std::max(radiusX, radiusY) > kMostRadius) {
        return false;
    }
    cairo_surface_t* const target = cairo_get_target(cairo);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
        return false;
    }
    const int reachX = static_cast<int>(std::ceil(radiusX + 0.5));
    const int reachY = static_cast<int>(std::ceil(radiusY + 0.5));
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // Gives the box in the shape's units, without regard to the clip or the target's size, so it
    // is brought to pixels and cut to the target by hand.
    cairo_fill_extents(cairo, &left, &top, &right, &bottom);
    const auto toDeviceX = [&](double x) { return (matrix.a * x) + matrix.tx; };
    const auto toDeviceY = [&](double y) { return (matrix.d * y) + matrix.ty; };
    // Pixels off the target still reach onto it.
    const auto clamp = [](double value, int least, int most) {
        return static_cast<int>(std::clamp(value, static_cast<double>(least), static_cast<double>(most)));
    };
    const int targetWidth = cairo_image_surface_get_width(target);
    // Taking the smaller of both ends allows for a mirrored matrix. The clamping is done on
    // doubles, so that a far larger shape does not overflow the int.
    const int maskLeft = clamp(std::floor(std::min(toDeviceX(left), toDeviceX(right))) - reachX, -reachX,
                               targetWidth + reachX);
    const int maskRight =
        clamp(std::ceil(std::max(toDeviceX(left), toDeviceX(right))) + reachX, -reachX, targetWidth + reachX);
    // Of the target, only the band's rows are drawn.
    const int maskTop = clamp(std::floor(std::min(toDeviceY(top), toDeviceY(bottom))) - reachY,
                              band.top - reachY, band.bottom + reachY);
    const int maskBottom = clamp(std::ceil(std::max(toDeviceY(top), toDeviceY(bottom))) + reachY,
                                 band.top - reachY, band.bottom + reachY);
    const int width = maskRight - maskLeft;
    const int height = maskBottom - maskTop;
    // True although nothing was drawn: the shape lies outside, so the caller has nothing left to
    // do.
    if (width <= 0 || height <= 0) {
        return true;
    }

    cairo_surface_t* const mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    const int stride = cairo_image_surface_get_stride(mask);
    std::uint8_t* const filled = cairo_image_surface_get_data(mask);
    const PixelBox box{maskLeft, maskTop, maskRight, maskBottom};
    // The same outline is often drawn twice running, say first with a wide stroke and then with a
    // narrow one on top. The filled mask is then copied, provided that this box lies wholly within
    // the kept one; otherwise part of it would be missing.
    if (last.shape != nullptr && last.matrix == matrix && box.within(last.box) == box &&
        isSamePath(*last.shape, shape)) {
        cairo_surface_flush(mask);
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* const from =
                last.coverage.data() +
                (static_cast<std::ptrdiff_t>(y + box.top - last.box.top) * last.box.width()) +
                (box.left - last.box.left);
            std::copy_n(from, width, filled + (static_cast<std::ptrdiff_t>(y) * stride));
        }
    } else {
        // The path is in the shape's units, so it is replayed under the same matrix, moved so that
        // the mask's corner is at the origin.
        cairo_path_t* const path = cairo_copy_path(cairo);
        cairo_t* const painter = cairo_create(mask);
        setCairoMatrix(painter, matrix.then(Matrix::translation(-maskLeft, -maskTop)));
        cairo_append_path(painter, path);
        cairo_path_destroy(path);
        cairo_set_fill_rule(painter, shape.isEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_fill(painter);
        cairo_destroy(painter);
        cairo_surface_flush(mask);
        // The plain coverage is kept now because the mask itself is overwritten with the final
        // opacity further down. The pointer stays good for the whole drawing, as the shapes do not
        // change meanwhile.
        last.shape = &shape;
        last.matrix = matrix;
        last.box = box;
        last.coverage.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            std::copy_n(filled + (static_cast<std::ptrdiff_t>(y) * stride), width,
                        last.coverage.data() + (static_cast<std::ptrdiff_t>(y) * width));
        }
    }
    // A second buffer is needed, since each pixel reads neighbours that must still hold the plain
    // coverage.
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(width) * height);
    growCoverage(filled, stride, grown.data(), width, height, radiusX, radiusY);
    // A stroke covers only a band along the edge, which matters where the colour is laid down twice.
    std::vector<std::uint8_t> shrunk;
    if (shape.fill.alpha < 1) {
        // Growing what lies outside the shape shows how far the stroke reaches inwards. For an
        // opaque paint this is left out, as colour laid down twice looks the same as once.
        std::vector<std::uint8_t> outside(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                outside[(static_cast<std::size_t>(y) * width) + x] =
                    static_cast<std::uint8_t>(255 - filled[(static_cast<std::ptrdiff_t>(y) * stride) + x]);
            }
        }
        shrunk.resize(outside.size());
        growCoverage(outside.data(), width, shrunk.data(), width, height, radiusX, radiusY);
    }
    // The fill and the stroke each lay the colour down at its opacity, one over the other.
    const auto opacity = static_cast<unsigned>(std::lround(shape.fill.alpha * 255));
    const auto times = [](unsigned one, unsigned other) { return ((one * other) + 127) / 255; };
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = filled + (static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint8_t* around = grown.data() + (static_cast<std::ptrdiff_t>(y) * width);
        for (int x = 0; x < width; ++x) {
            const unsigned byFill = times(row[x], opacity);
            // The grown shape less the inner part that the stroke does not reach. Deep inside,
            // both are 255 and leave 0; on the edge the inner part is 0 and the stroke covers it
            // all. The smaller value is taken off, so the unsigned result cannot fall below
            // nought.
            const unsigned band =
                shrunk.empty()
                    ? around[x]
                    : around[x] - std::min<unsigned>(
                                      around[x], 255U - shrunk[(static_cast<std::size_t>(y) * width) + x]);
            const unsigned byStroke = times(band, opacity);
            // At an opacity of one half, which is 128 here, a pixel under both fill and stroke
            // gets 128 + 128 - 64 = 192, about three quarters, as two layers would give.
            row[x] = static_cast<std::uint8_t>(byFill + byStroke - times(byFill, byStroke));
        }
    }
    // The bytes were written behind Cairo's back, so it must be told before it uses the mask.
    cairo_surface_mark_dirty(mask);

    cairo_save(cairo);
    // The mask is already in pixels, so the shape's matrix must not be applied again. The colour
    // is set at full strength because the opacity is in the mask. The band's clip still holds and
    // keeps the margin rows out of the neighbouring bands.
    cairo_identity_matrix(cairo);
    setCairoColor(cairo, shape.fill.rgb, 1);
    cairo_mask_surface(cairo, mask, maskLeft, maskTop);
    cairo_restore(cairo);
    cairo_surface_destroy(mask);
    return true;
}

void VectorPicture::setPaint(cairo_t* cairo, const Paint& paint, const Shape& shape, bool isFill) const {
    if (paint.kind == Paint::Kind::Colour) {
        setCairoColor(cairo, paint.rgb, paint.alpha);
        return;
    }
    const Gradient& gradient = gradients_[static_cast<std::size_t>(paint.gradient)];
    const double* place = gradient.place;
    // The gradient is made in its own units, those of the user or of the shape's box as 0 to 1,
    // and the pattern's matrix below brings it into place.
    cairo_pattern_t* const pattern =
        gradient.isRadial ? cairo_pattern_create_radial(place[0], place[1], 0, place[0], place[1], place[2])
                          : cairo_pattern_create_linear(place[0], place[1], place[2], place[3]);
    for (const Stop& stop : gradient.stops) {
        const auto channel = [&](unsigned shift) { return ((stop.rgb >> shift) & 0xFFU) / 255.0; };
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, channel(16), channel(8), channel(0),
                                          stop.alpha * paint.alpha);
    }
    Matrix toUser = gradient.transform;
    if (!gradient.isInUserSpace) {
        const Rect& box = shape.bounds;
        // Stretches the unit square over the shape's bounds, so a circle becomes an oval in a box
        // that is not square. It comes after the gradient's own transform, which works within the
        // box.
        toUser = toUser.then(Matrix{box.width, 0, 0, box.height, box.x, box.y});
    }
    // Cairo's matrix goes the other way: from the shape's units to the gradient's.
    const Matrix fromUser = toUser.inverted().value_or(Matrix());
    const cairo_matrix_t matrix{fromUser.a, fromUser.b, fromUser.c, fromUser.d, fromUser.tx, fromUser.ty};
    cairo_pattern_set_matrix(pattern, &matrix);
    // For fills only, as the coarse picture is measured by the extents of the filled path, and a
    // stroke reaches beyond them.
    cairo_pattern_t* const coarse =
        gradient.isRadial && isFill ? coarseGradient(cairo, pattern, gradient, toUser) : nullptr;
    cairo_set_source(cairo, coarse != nullptr ? coarse : pattern);
    // The context holds its own reference to the source by now, so both patterns can be let go of
    // here.
    cairo_pattern_destroy(pattern);
    if (coarse != nullptr) {
        cairo_pattern_destroy(coarse);
    }
}

// Gives a pattern that the caller must destroy, or null when the exact gradient is to be used. It
// needs the shape's path and matrix still set in the context, because it measures the area to be
// filled from them.
cairo_pattern_t* VectorPicture::coarseGradient(cairo_t* cairo, cairo_pattern_t* pattern,
                                               const Gradient& gradient, const Matrix& toUser) {
    // A radial gradient costs pixman a square root and more for each pixel, and a large one took a frame or
    // more: the background of the map 22 ms at 1920 x 1080. It changes smoothly, so it is drawn at a quarter
    // of the size and stretched, unless its stops lie close enough for that to soften a ring.
    constexpr double kCoarseness = 4;
    constexpr double kLeastArea = 96.0 * 96.0;
    constexpr double kLeastSpread = 3 * kCoarseness;
    cairo_matrix_t toDevice{};
    cairo_get_matrix(cairo, &toDevice);
    cairo_surface_t* const target = cairo_get_target(cairo);
    const double targetWidth = cairo_image_surface_get_width(target);
    const double targetHeight = cairo_image_surface_get_height(target);
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_fill_extents(cairo, &left, &top, &right, &bottom);
    double deviceLeft = std::numeric_limits<double>::infinity();
    double deviceTop = deviceLeft;
    double deviceRight = -deviceLeft;
    double deviceBottom = -deviceLeft;
    // All four corners are taken through the matrix, since under a rotation any of them may be the
    // outermost.
    for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
        double deviceX = x;
        double deviceY = y;
        cairo_matrix_transform_point(&toDevice, &deviceX, &deviceY);
        deviceLeft = std::min(deviceLeft, deviceX);
        deviceTop = std::min(deviceTop, deviceY);
        deviceRight = std::max(deviceRight, deviceX);
        deviceBottom = std::max(deviceBottom, deviceY);
    }
    deviceLeft = std::max(deviceLeft, 0.0);
    deviceTop = std::max(deviceTop, 0.0);
    deviceRight = std::min(deviceRight, targetWidth);
    deviceBottom = std::min(deviceBottom, targetHeight);
    if (!((deviceRight - deviceLeft) * (deviceBottom - deviceTop) >= kLeastArea)) {
        return nullptr;
    }
    // How many pixels the narrowest change between two stops spans, along the gradient's shorter axis.
    const Matrix gradientToDevice =
        toUser.then(Matrix{toDevice.xx, toDevice.yx, toDevice.xy, toDevice.yy, toDevice.x0, toDevice.y0});
    const double shorterAxis = std::min(std::hypot(gradientToDevice.a, gradientToDevice.b),
                                        std::hypot(gradientToDevice.c, gradientToDevice.d));
    double narrowest = 1;
    for (std::size_t i = 1; i < gradient.stops.size(); ++i) {
        narrowest = std::min<double>(narrowest, gradient.stops[i].offset - gradient.stops[i - 1].offset);
    }
    // Stops at 0, 0.9 and 1 with a radius of 50 pixels are at their narrowest 5 pixels apart, less
    // than the 12 asked for, so the exact gradient is kept. Two stops at one offset give 0 and
    // keep their hard edge in the same way.
    if (!(narrowest * gradient.place[2] * shorterAxis >= kLeastSpread)) {
        return nullptr;
    }

    // One pixel of the coarse picture more on each side, so that stretching it has neighbours to mix.
    const double originX = std::floor(deviceLeft) - kCoarseness;
    // Filling 1920 x 1080 from the corner starts at -4, -4 and takes 482 x 272 coarse pixels,
    // about a sixteenth of the whole.
    const double originY = std::floor(deviceTop) - kCoarseness;
    const int width = static_cast<int>(std::ceil((deviceRight - originX) / kCoarseness)) + 1;
    const int height = static_cast<int>(std::ceil((deviceBottom - originY) / kCoarseness)) + 1;
    cairo_surface_t* const coarse = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_matrix_t fromDevice{};
    cairo_matrix_init_scale(&fromDevice, 1 / kCoarseness, 1 / kCoarseness);
    cairo_matrix_translate(&fromDevice, -originX, -originY);
    cairo_matrix_t toCoarse{};
    // Cairo applies the first matrix first: from the shape's units to pixels, and from these to
    // the coarse picture.
    cairo_matrix_multiply(&toCoarse, &toDevice, &fromDevice);
    cairo_t* const painter = cairo_create(coarse);
    cairo_set_matrix(painter, &toCoarse);
    cairo_set_source(painter, pattern);
    // Writes the gradient's colours with their alpha as they are; the blending happens once, when
    // the shape is filled.
    cairo_set_operator(painter, CAIRO_OPERATOR_SOURCE);
    cairo_paint(painter);
    cairo_destroy(painter);

    cairo_pattern_t* const stretched = cairo_pattern_create_for_surface(coarse);
    cairo_surface_destroy(coarse);
    // The same matrix that drew the coarse picture now leads from the shape's units back into it,
    // so each colour lands where the exact gradient would have put it.
    cairo_pattern_set_matrix(stretched, &toCoarse);
    cairo_pattern_set_filter(stretched, CAIRO_FILTER_BILINEAR);
    // Repeats the border pixels outwards, so that mixing at the rim does not draw in transparent
    // ones.
    cairo_pattern_set_extend(stretched, CAIRO_EXTEND_PAD);
    return stretched;
}

} // namespace korivan
