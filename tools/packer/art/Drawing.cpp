/*
 * Walks an expanded picture tree depth first and turns it into SVG text. A single writer object
 * gathers three strings on the way: the markup of the shapes, the gradients they refer to, and the
 * words shown. They are joined after the walk, because a gradient turns up in the middle of a
 * shape but belongs in the `<defs>` block ahead of it. Words are drawn as path outlines, so their
 * text is handed back separately. Bad input ends the drawing with a PackError.
 */
#include "packer/art/Drawing.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "packer/PackError.hpp"
#include "packer/art/Expression.hpp"
#include "packer/art/Lettering.hpp"

namespace korivan::packer {
namespace {

// These are copied to the SVG under their own names. `<picture>` and `<words>` are handled apart,
// and other names are refused.
constexpr std::string_view kSvgElements[] = {"g",       "path",           "rect",           "circle",
                                             "ellipse", "line",           "polygon",        "polyline",
                                             "defs",    "linearGradient", "radialGradient", "stop"};

/// The direction of each linear shorthand, as the attributes of its gradient.
constexpr std::pair<std::string_view, std::string_view> kLinearPaints[] = {
    {"down", R"(x1="0%" y1="0%" x2="0%" y2="100%")"},
    {"across", R"(x1="0%" y1="0%" x2="100%" y2="0%")"},
    {"slant", R"(x1="0%" y1="0%" x2="100%" y2="100%")"},
};

/// "#fff, #c00/0.5 40, #000": colour, opacity after a slash, place in percent; evenly spread without one.
std::string stopsOf(std::string_view list) {
    const auto stops = splitOn(list, ",");
    // This also keeps the divisor `stops.size() - 1` below from being zero.
    if (stops.size() < 2) {
        throw PackError(fmt::format("a gradient needs two colours: '{}'", list));
    }
    std::string markup;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto parts = splitOn(stops[i], " ");
        const auto colour = splitOn(parts.at(0), "/");
        // In "#fff, #c00/0.5 40, #000" the second stop names its place and gets offset 0.4 and
        // opacity 0.5. The last has none, so its index gives 100 * 2 / 2 = 100 percent, offset 1.
        const double even = 100.0 * static_cast<double>(i) / static_cast<double>(stops.size() - 1);
        markup += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)",
                              fromNumber((parts.size() > 1 ? toNumber(parts[1]) : even) / 100), colour.at(0),
                              colour.size() > 1 ? colour[1] : "1");
    }
    return markup;
}

/// A radial gradient fills the shape's own oval; the renderer would make it a circle.
std::string radialPlacement(pugi::xml_node shape) {
    const std::string_view name = shape.name();
    // Stretches a unit circle over the oval, with the half sizes as scale and the centre as shift.
    // A rect at 10, 20 that is 40 wide and 20 high gives `matrix(20 0 0 10 30 30)`.
    const auto oval = [](double x, double y, double radiusX, double radiusY) {
        return fmt::format(
            R"~(gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" gradientTransform="matrix({} 0 0 {} {} {})")~",
            radiusX, radiusY, x, y);
    };
    if (name == "ellipse") {
        return oval(numberOf(shape, "cx"), numberOf(shape, "cy"), numberOf(shape, "rx"),
                    numberOf(shape, "ry"));
    }
    if (name == "rect") {
        const double halfWidth = numberOf(shape, "width") / 2;
        const double halfHeight = numberOf(shape, "height") / 2;
        return oval(numberOf(shape, "x") + halfWidth, numberOf(shape, "y") + halfHeight, halfWidth,
                    halfHeight);
    }
    // Other shapes, and the null node that `writeOutline` passes on, use percentages of their
    // bounding box.
    return R"(cx="50%" cy="50%" r="50%")";
}

// Good for one drawing, as neither the buffers nor the gradient numbers are reset.
class SvgWriter {
public:
    Drawing write(pugi::xml_node picture) {
        // Must come first: it fills the three strings that the result is built from.
        writeChildren(picture);
        const double width = numberOf(picture, "w");
        const double height = numberOf(picture, "h");
        return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                            R"(<defs>{}</defs><g transform="{}">{}</g></svg>)",
                            width, height, definitions_, boxTransform(picture), body_),
                words_};
    }

private:
    /// `box="left top width height"` gives the drawing coordinates of its own.
    static std::string boxTransform(pugi::xml_node picture) {
        // SVG applies the rightmost transform first, so the box's corner moves to the origin
        // before scaling. With w="200" h="100" and box="10 20 100 50" this gives `scale(2 2)
        // translate(-10 -20)`, which takes the point 110, 70 to 200, 100.
        const auto box = splitOn(picture.attribute("box").value(), " ");
        if (box.empty()) {
            // Changes nothing, but callers can put it into a transform list without a special
            // case.
            return "scale(1)";
        }
        if (box.size() != 4) {
            throw PackError("box needs four numbers");
        }
        return fmt::format("scale({} {}) translate({} {})", numberOf(picture, "w") / toNumber(box[2]),
                           numberOf(picture, "h") / toNumber(box[3]), -toNumber(box[0]), -toNumber(box[1]));
    }

    // Plain text between shapes has an empty name and so ends in the error too.
    void writeChildren(pugi::xml_node parent) {
        for (const pugi::xml_node child : parent.children()) {
            const std::string_view name = child.name();
            if (name == "picture") {
                writeNestedPicture(child);
            } else if (name == "words") {
                writeWords(child);
            } else if (std::ranges::find(kSvgElements, name) != std::end(kSvgElements)) {
                writeShape(child);
            } else {
                throw PackError(fmt::format("<{}> cannot be drawn inside a picture", name));
            }
        }
    }

    // Draws into the same buffers, so gradients are shared with the outer picture. Its `w` and `h`
    // matter only together with a `box`, and nothing is clipped to them.
    void writeNestedPicture(pugi::xml_node picture) {
        body_ += fmt::format(R"~(<g transform="translate({} {}) {}">)~", numberOf(picture, "x"),
                             numberOf(picture, "y"), boxTransform(picture));
        writeChildren(picture);
        body_ += "</g>";
    }

    void writeShape(pugi::xml_node shape) {
        body_ += fmt::format("<{}", shape.name());
        for (const pugi::xml_attribute attribute : shape.attributes()) {
            const std::string_view key = attribute.name();
            // Only these two understand the shorthands. Another attribute, such as `stop-color`,
            // is written with the value it has.
            const bool isPaint = key == "fill" || key == "stroke";
            body_ += isPaint ? paint(key, attribute.value(), shape)
                             : fmt::format(R"( {}="{}")", key, attribute.value());
        }
        if (shape.first_child().empty()) {
            body_ += "/>";
            return;
        }
        body_ += '>';
        writeChildren(shape);
        body_ += fmt::format("</{}>", shape.name());
    }

    void writeWords(pugi::xml_node element) {
        // The `text` attribute wins over the element's content.
        const std::string text = element.attribute("text").as_string(element.text().get());
        if (text.empty()) {
            return;
        }
        // Silent words are drawn but left out of `words_`, where the others are joined by one
        // blank.
        if (!element.attribute("silent").as_bool()) {
            words_ += words_.empty() ? text : ' ' + text;
        }
        const std::string_view align = element.attribute("align").value();
        // The anchor is the share of the line's width that lies before the origin; words without
        // `align` are centred.
        const LetteringStyle style{.size = numberOf(element, "size", 14),
                                   .spacing = numberOf(element, "spacing"),
                                   .fit = numberOf(element, "fit"),
                                   .anchor = align == "left"    ? 0
                                             : align == "right" ? 1
                                                                : 0.5,
                                   .vertical = element.attribute("vertical").as_bool()};
        const std::string outline = outlineOf(text, style);
        // The font has one weight; a stroke in the fill's own paint makes it heavier.
        const double weight = element.attribute("bold").as_bool() ? style.size / 26 : 0;
        // The slant and the turn come before the shift, so both happen around the words' own
        // origin at x, y.
        body_ += fmt::format(
            R"~(<g transform="translate({} {}) rotate({}) skewX({})" opacity="{}" stroke-linejoin="round">)~",
            numberOf(element, "x"), numberOf(element, "y"), numberOf(element, "rotate"),
            element.attribute("italic").as_bool() ? -12 : 0, numberOf(element, "opacity", 1));
        // The edge is drawn first and the fill covers its inner half. A stroke lies half outside
        // its path, hence the doubled width: with weight 1 and stroke-width 2 it is 5 wide and
        // reaches 2.5 out, of which the bold fill covers 0.5 and leaves 2 to see.
        if (const auto edge = element.attribute("stroke"); !edge.empty()) {
            writeOutline(outline, edge.value(), weight + 2 * numberOf(element, "stroke-width", 1));
        }
        writeOutline(outline, element.attribute("fill").as_string("#fff"), weight);
        body_ += "</g>";
    }

    // Fill and stroke take the same paint. For a gradient the second call finds the definition
    // that the first one made.
    void writeOutline(const std::string& outline, std::string_view colour, double strokeWidth) {
        const std::string stroke = strokeWidth > 0 ? paint("stroke", colour, {}) : R"( stroke="none")";
        body_ += fmt::format(R"(<path{}{} stroke-width="{}" d="{}"/>)", paint("fill", colour, {}), stroke,
                             fromNumber(strokeWidth), outline);
    }

    /// The attributes for a paint: a colour, "colour/opacity" or a gradient shorthand.
    std::string paint(std::string_view key, std::string_view value, pugi::xml_node shape) {
        // Without a bracket, `kind` is the whole value. "#c00/0.5" as a fill becomes `fill="#c00"
        // fill-opacity="0.5"`.
        const auto open = value.find('(');
        const std::string_view kind = value.substr(0, open);
        if (open == std::string_view::npos) {
            const auto slash = value.find('/');
            return slash == std::string_view::npos
                       ? fmt::format(R"( {}="{}")", key, value)
                       : fmt::format(R"( {0}="{1}" {0}-opacity="{2}")", key, value.substr(0, slash),
                                     value.substr(slash + 1));
        }
        const std::string_view stops = value.substr(open + 1, value.rfind(')') - open - 1);
        // Apart from the table below because its placement depends on the shape that is painted.
        if (kind == "radial") {
            return gradient(key, "radialGradient", radialPlacement(shape), stops);
        }
        for (const auto& [name, direction] : kLinearPaints) {
            if (kind == name) {
                return gradient(key, "linearGradient", direction, stops);
            }
        }
        // These two are SVG's own notation and go through unchanged.
        if (kind != "url" && kind != "rgb") {
            throw PackError(fmt::format("unknown paint '{}'", value));
        }
        return fmt::format(R"( {}="{}")", key, value);
    }

    std::string gradient(std::string_view key, std::string_view element, std::string_view placement,
                         std::string_view stops) {
        // The key is the placement and the stops, so equal gradients share one definition. The
        // size is read before the insertion, which numbers new entries 0, 1, 2 and so on, while a
        // known entry keeps its number.
        const auto [entry, isNew] =
            gradients_.try_emplace(fmt::format("{}{}", placement, stops), gradients_.size());
        if (isNew) {
            definitions_ += fmt::format(R"(<{0} id="_{1}" {2}>{3}</{0}>)", element, entry->second, placement,
                                        stopsOf(stops));
        }
        return fmt::format(R"~( {}="url(#_{})")~", key, entry->second);
    }

    // From placement and stops to the number in the gradient's id.
    std::map<std::string, std::size_t> gradients_;
    std::string definitions_;
    std::string body_;
    // In drawing order, without the silent ones.
    std::string words_;
};

} // namespace

// A missing size reads as 0 and is refused here too. Nested pictures do not pass through this
// check.
Drawing drawingOf(pugi::xml_node picture) {
    if (numberOf(picture, "w") <= 0 || numberOf(picture, "h") <= 0) {
        throw PackError("a picture needs w and h");
    }
    return SvgWriter().write(picture);
}

// The fallback is for a missing attribute; one that is there but empty is an error, since "" is
// not a number.
double numberOf(pugi::xml_node element, const char* attribute, double ifMissing) {
    const pugi::xml_attribute found = element.attribute(attribute);
    return found.empty() ? ifMissing : toNumber(found.value());
}

// Raw format adds no indentation or line breaks, so the text inside keeps its exact blanks.
std::string markupOf(pugi::xml_node element) {
    std::ostringstream markup;
    element.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
}

} // namespace korivan::packer
