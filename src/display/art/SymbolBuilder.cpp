/*
 * Builds the display objects for a symbol by walking its element and, through `<place>`, the
 * elements of other symbols. `resolve` finds the definition, `buildElement` picks the builder for
 * the kind of element, and `buildClip` calls `buildChild` for nested elements, which leads back to
 * `buildElement`. The depth and the number of objects add up over the life of one builder and end
 * the work with a FormatError when they pass their limits.
 */
#include "display/art/SymbolBuilder.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "display/SimpleButton.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "display/text/TextField.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Limits both the levels of nested children and the length of a chain of aliases.
constexpr int kDeepestNesting = 32;
constexpr int kMostObjects = 100'000;
constexpr std::uint32_t kDefaultTextColor = 0xF5E8C6;

constexpr std::string_view kNeutralShape = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
<rect x="1" y="1" width="30" height="30" rx="4" fill="#566" fill-opacity=".6" stroke="#899"/></svg>)";

// Accepts the short form as well: "#fc0" becomes "ffcc00". The fallback serves when no number can
// be read.
std::uint32_t colorOf(const Xml& element, std::string_view attribute, std::uint32_t ifMissing) {
    std::string digits = text::replaceFirst(element.attr(attribute), "#", "");
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    return static_cast<std::uint32_t>(number::parseLeadingInt(digits, 16).value_or(ifMissing));
}

Ref<MovieClip> clipOf(const Ref<DisplayObject>& child) {
    auto clip = make<MovieClip>();
    clip->addChild(child);
    return clip;
}

Ref<Bitmap> buildPicture(ArtPackage& package, const Xml& element) {
    auto bitmap = make<Bitmap>(package.createPicture(element));
    // The grid gives the margins left, top, right and bottom. For a picture of 100 by 40, "10 8 10
    // 8" leaves the middle (10, 8, 80, 24). A grid that leaves no middle, or starts outside the
    // picture, is ignored and the picture stretches as a whole.
    if (const auto margins = text::split(element.attr("grid"), " "); margins.size() == 4) {
        const Rect whole = bitmap->bitmapData()->rect();
        const double left = number::parse(margins[0]);
        const double top = number::parse(margins[1]);
        const Rect middle(left, top, whole.width - left - number::parse(margins[2]),
                          whole.height - top - number::parse(margins[3]));
        if (!middle.isEmpty() && left >= 0 && top >= 0) {
            bitmap->setScale9Grid(middle);
        }
    }
    // A file may be finer than the size at which it shows.
    if (element.hasAttr("src") && element.hasAttr("w") && element.hasAttr("h")) {
        bitmap->setWidth(element.attrNumber("w"));
        bitmap->setHeight(element.attrNumber("h"));
    }
    return bitmap;
}

// Without `h` the field is one line high: at the default size of 12 that is 16.8 plus the gutter
// twice. The text goes in last, after its format, size and wrapping.
Ref<TextField> buildText(const Xml& element) {
    const std::string align = element.attr("align");
    const double size = element.attrNumber("size", 12);
    auto field = make<TextField>();
    field->setDefaultTextFormat({.size = size,
                                 .color = colorOf(element, "color", kDefaultTextColor),
                                 .bold = element.attrBool("bold"),
                                 .align = align == "center"  ? TextAlign::Center
                                          : align == "right" ? TextAlign::Right
                                                             : TextAlign::Left,
                                 .leading = element.attrNumber("leading")});
    field->setSize(element.attrNumber("w", 100),
                   element.attrNumber("h", size * 1.4 + 2 * TextField::kGutter));
    field->setWordWrap(element.attrBool("wrap"));
    field->setMultiline(element.attrBool("wrap"));
    field->setSelectable(element.attrBool("input"));
    field->setType(element.attrBool("input") ? TextFieldType::INPUT : TextFieldType::DYNAMIC);
    if (element.hasAttr("edge")) {
        // A narrow, strong glow serves as an outline around the letters.
        field->setFilters(
            {GlowFilter{.color = colorOf(element, "edge", 0), .blurX = 2, .blurY = 2, .strength = 8}});
    }
    if (element.attrBool("html")) {
        field->setHtmlText(element.text());
    } else {
        field->setText(element.text());
    }
    return field;
}

void place(DisplayObject& object, const Xml& element) {
    const double scale = element.attrNumber("scale", 1);
    object.setName(element.attr("name"));
    // Multiplies instead of setting, to keep a scale the object already has. `scale` stands in for
    // a missing `scaleX` or `scaleY`: scale 2 with scaleY 3 gives 2 and 3.
    object.setScaleX(object.scaleX() * element.attrNumber("scaleX", scale));
    object.setScaleY(object.scaleY() * element.attrNumber("scaleY", scale));
    // Only for `<place>`, since the builders of pictures and texts have already used these
    // attributes in their own way.
    if (element.name() == "place" && element.hasAttr("w")) {
        object.setWidth(element.attrNumber("w"));
    }
    if (element.name() == "place" && element.hasAttr("h")) {
        object.setHeight(element.attrNumber("h"));
    }
    object.move(element.attrNumber("x"), element.attrNumber("y"));
    object.setRotation(element.attrNumber("rotation"));
    object.setAlpha(element.attrNumber("alpha", 1));
    object.setVisible(element.attrBool("visible", true));
}

} // namespace

// Each round looks in the package at hand first and asks the space only if that lacks the name. An
// alias therefore looks for its target first in the package where the alias itself was found.
SymbolDefinition SymbolBuilder::resolve(const SymbolSpace& space, std::string_view name, ArtPackage* home) {
    SymbolDefinition symbol{home, {}, std::string(name)};
    for (int step = 0; step < kDeepestNesting; ++step) {
        if (symbol.package == nullptr || !symbol.package->has(symbol.name)) {
            symbol.package = space.packageOf(symbol.name);
        }
        symbol.element = symbol.package != nullptr ? symbol.package->definition(symbol.name) : Xml();
        if (symbol.element.name() != "alias") {
            return symbol;
        }
        symbol.name = symbol.element.attr("of");
    }
    // Reached after 32 aliases in a row, whether or not they form a circle.
    throw FormatError("the symbol " + symbol.name + " is an alias of itself");
}

// Gives null for an unknown symbol and for a sound, which `buildElement` turns into an error.
// `symbol.package` must be set whenever the element is a drawn one, as `resolve` ensures.
Ref<DisplayObject> SymbolBuilder::buildSymbol(const SymbolDefinition& symbol) {
    const std::string kind = symbol.element.name();
    if (!symbol.element || kind == "sound") {
        return nullptr;
    }
    if (kind == "undrawn") {
        return clipOf(make<Bitmap>(buildNeutralShape(symbol.name)));
    }
    Ref<DisplayObject> object = buildElement(*symbol.package, symbol.element);
    if (kind != "picture") {
        return object;
    }
    // The offset goes on the bitmap inside the clip. On the clip itself, `place` would overwrite
    // it with the position of the instance.
    object->move(symbol.element.attrNumber("x"), symbol.element.attrNumber("y"));
    return clipOf(object);
}

Ref<MovieClip> SymbolBuilder::buildClip(ArtPackage& package, const Xml& clip) {
    // Children outside the frames show on all of them: under the frame's own, or over, as they are written.
    std::vector<Ref<DisplayObject>> shared;
    std::vector<MovieClip::Frame> frames;
    std::vector<Ref<DisplayObject>> above;
    for (const Xml& element : clip.children()) {
        if (element.name() != "frame") {
            (frames.empty() ? shared : above).push_back(buildChild(package, element));
            continue;
        }
        // Each frame starts with the same shared objects, not copies of them, so such a child
        // keeps its state from frame to frame.
        MovieClip::Frame frame{.label = element.attr("label"), .children = shared};
        for (const Xml& child : element.children()) {
            frame.children.push_back(buildChild(package, child));
        }
        // A held frame is repeated: hold 3 gives three frames with the same children, and only the
        // first keeps the label. Each repeat is counted before it is stored, so a huge hold stops
        // at the limit instead of filling the memory.
        for (int left = std::max(1, element.attrInt("hold")); left > 0; --left) {
            count(1 + static_cast<int>(frame.children.size()));
            frames.push_back(frame);
            frame.label.clear();
        }
        if (element.attrBool("stop")) {
            // Set on the last repeat, so the hold runs out before the clip stops.
            frames.back().enter = [](MovieClip& self) { self.stop(); };
        }
    }
    auto result = make<MovieClip>();
    if (!frames.empty()) {
        result->setFrames(std::move(frames));
        // The shared children are already in each frame and must not be added a second time.
        // Without frames they stay in the list and become ordinary children below.
        shared.clear();
    }
    for (const auto* children : {&shared, &above}) {
        for (const Ref<DisplayObject>& child : *children) {
            result->addChild(child);
        }
    }
    if (!clip.attrBool("play", true) || clip.child("frame").attrBool("stop")) {
        result->stop();
    }
    return result;
}

Ref<BitmapData> SymbolBuilder::buildNeutralShape(std::string_view name) {
    space_.noteUndrawn(name);
    return BitmapData::decode(asBytes(kNeutralShape));
}

// A container that places itself goes one level deeper on each round, until the 33rd level throws.
// The depth is lowered only on a normal return, so a builder that has thrown should not be used
// again.
Ref<DisplayObject> SymbolBuilder::buildChild(ArtPackage& package, const Xml& element) {
    count(1);
    if (++depth_ > kDeepestNesting) {
        throw FormatError("a symbol contains itself");
    }
    Ref<DisplayObject> object = buildElement(package, element);
    // Code that finds a child by name listens to it and adds to it, which a bare bitmap does not allow.
    if (element.name() == "picture" && element.hasAttr("name")) {
        object = clipOf(object);
    }
    // Comes after the wrapping, so the name and position belong to the clip, while the bitmap
    // inside keeps its own size.
    place(*object, element);
    --depth_;
    return object;
}

Ref<DisplayObject> SymbolBuilder::buildElement(ArtPackage& package, const Xml& element) {
    const std::string kind = element.name();
    if (kind == "picture") {
        return buildPicture(package, element);
    }
    if (kind == "text") {
        return buildText(element);
    }
    if (kind == "container" || kind == "clip") {
        return buildClip(package, element);
    }
    if (kind == "button") {
        return make<SimpleButton>(buildButtonState(package, element.child("up")),
                                  buildButtonState(package, element.child("over")),
                                  buildButtonState(package, element.child("down")));
    }
    if (kind == "place") {
        // The current package is passed as the home, so its own symbols win over those of the same
        // name elsewhere. A null result falls through to the error below.
        if (auto placed = buildSymbol(resolve(space_, element.attr("symbol"), &package))) {
            return placed;
        }
    }
    throw FormatError("cannot show <" + kind + "> " + element.attr("symbol"));
}

// A state is built as a clip, so it can hold whatever a container can. A state that is not written
// stays null.
Ref<DisplayObject> SymbolBuilder::buildButtonState(ArtPackage& package, const Xml& state) {
    if (!state) {
        return nullptr;
    }
    const Ref<MovieClip> look = buildClip(package, state);
    look->setTouchable(false);
    return look;
}

void SymbolBuilder::count(int objects) {
    // Checked at each addition, which keeps the sum far from overflowing. The frames of clips
    // count along with their children.
    objects_ += objects;
    if (objects_ > kMostObjects) {
        throw FormatError("a symbol is too large");
    }
}

} // namespace korivan
