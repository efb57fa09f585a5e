/*
 * Reads a figure into a flat list of joints with their solids, and draws it by multiplying
 * placements down that list. addJoint appends a joint before reading its children, so draw finds
 * the parent's placement already computed. A pose changes nothing that is stored: movementOf looks
 * up its attributes by joint name at each drawing. Solids outside the chosen layer still go to
 * portray, marked as not shown.
 */
#include "packer/paint/Puppet.hpp"

#include <fmt/format.h>

#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"
#include "packer/art/Expression.hpp"

namespace korivan::packer {
namespace {

constexpr Vector kUnitSize{1, 1, 1};
constexpr float kSmallestVolume = 1e-6F;

constexpr std::pair<std::string_view, Solid::Shape> kShapes[] = {{"ball", Solid::Shape::Ball},
                                                                 {"cone", Solid::Shape::Cone},
                                                                 {"box", Solid::Shape::Box},
                                                                 {"card", Solid::Shape::Card}};

std::vector<float> numbersOf(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : splitOn(text, " \n")) {
        numbers.push_back(static_cast<float>(toNumber(word)));
    }
    return numbers;
}

/// Missing numbers are 0.
Vector vectorOf(pugi::xml_attribute attribute) {
    std::vector<float> numbers = numbersOf(attribute.value());
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

/// Missing numbers repeat the first.
Vector sizeOf(pugi::xml_attribute attribute) {
    std::vector<float> numbers = numbersOf(attribute.value());
    if (numbers.empty()) {
        return kUnitSize;
    }
    // "2 3" becomes 2, 3, 2, and a fourth number is dropped. The first number is copied because
    // resize may move the elements it would otherwise refer to.
    numbers.resize(3, float{numbers.front()});
    return {numbers[0], numbers[1], numbers[2]};
}

// The product applies from right to left: a solid is sized and turned about its own origin before
// it is moved.
Placement placementOf(pugi::xml_node element) {
    return Placement::moving(vectorOf(element.attribute("at"))) *
           Placement::turning(vectorOf(element.attribute("turn"))) *
           Placement::scaling(sizeOf(element.attribute("size")));
}

// Pictures are held by shared pointers, so the copies that addTube makes for its balls and cones
// share them. A later picture with the same mood replaces an earlier one.
Solid solidOf(pugi::xml_node element, Solid::Shape shape) {
    const char* colour = element.attribute("color").as_string("#fff");
    Solid solid{.shape = shape,
                .placement = placementOf(element),
                .taper = static_cast<float>(numberOf(element, "taper")),
                .colour = Colour::parse(colour),
                .tip = Colour::parse(element.attribute("tip").as_string(colour)),
                .shine = static_cast<float>(numberOf(element, "shine")),
                .glow = static_cast<float>(numberOf(element, "glow"))};
    for (const pugi::xml_node picture : element.children("picture")) {
        auto raster = std::make_shared<const Raster>(rasterise(picture));
        (picture.attribute("opening").as_bool() ? solid.opening
                                                : solid.faces[picture.attribute("mood").value()]) = raster;
    }
    return solid;
}

struct Bead {
    Vector centre;
    float radius = 0;
};

/// The points of a tube's path, with its corners cut off.
std::vector<Bead> beadsOf(pugi::xml_node tube) {
    std::vector<Bead> corners;
    for (const std::string& point : splitOn(tube.attribute("path").value(), ",")) {
        const std::vector<float> numbers = numbersOf(point);
        // The radius must be above 0 because addTube divides by it.
        if (numbers.size() != 4 || numbers[3] <= 0) {
            throw PackError(fmt::format("'{}' is not x, y, z and a radius", point));
        }
        corners.push_back({{numbers[0], numbers[1], numbers[2]}, numbers[3]});
    }
    if (corners.size() < 2) {
        throw PackError("a tube needs two points");
    }
    std::vector<Bead> beads{corners.front()};
    // Each inner corner gives way to two points, a quarter of the way to either neighbour, while
    // the ends stay. Three corners thus give four beads, and a corner at x = 4 between 0 and 8
    // becomes 3 and 5.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        for (const Bead& neighbour : {corners[i - 1], corners[i + 1]}) {
            beads.push_back({corners[i].centre * 0.75F + neighbour.centre * 0.25F,
                             corners[i].radius * 0.75F + neighbour.radius * 0.25F});
        }
    }
    beads.push_back(corners.back());
    return beads;
}

/// A tube is balls joined by cones.
void addTube(pugi::xml_node element, std::vector<Solid>& solids) {
    const Solid whole = solidOf(element, Solid::Shape::Ball);
    const std::vector<Bead> beads = beadsOf(element);
    // The tip's colour sets in after 0.3 of the way, counted in beads and not in length. beadsOf
    // returns at least two beads, so the divisor is never 0.
    const auto colourOf = [&](std::size_t i) {
        return mix(whole.colour, whole.tip,
                   ramp(0.3F, 1, static_cast<float>(i) / static_cast<float>(beads.size() - 1)));
    };
    for (std::size_t i = 0; i < beads.size(); ++i) {
        const auto [centre, radius] = beads[i];
        Solid& ball = solids.emplace_back(whole);
        ball.placement = whole.placement * Placement::moving(centre) * Placement::scaling(kUnitSize * radius);
        ball.colour = ball.tip = colourOf(i);
        if (i + 1 < beads.size()) {
            // A cone reaches from -1 to 1 along its own y, so its up axis is half the way to the
            // next bead and its centre lies at the middle.
            const Vector up = (beads[i + 1].centre - centre) * 0.5F;
            const Vector right = up.cross({0.31F, 0.17F, 0.93F}).unit();
            // Adding the cone may move the elements of the vector, so ball must not be used from
            // here on.
            Solid& cone = solids.emplace_back(whole);
            cone.shape = Solid::Shape::Cone;
            cone.placement =
                whole.placement * Placement{right * radius, up, right.cross(up).unit() * radius, centre + up};
            // A cone's radius is 1 at its lower end, so radii of 2 and then 1 give a taper of 0.5.
            cone.taper = beads[i + 1].radius / radius;
            cone.colour = colourOf(i);
            cone.tip = colourOf(i + 1);
        }
    }
}

// Tries the pose's mood first, then one fixed key, and gives null when neither has a picture. The
// solid still owns the raster.
const Raster* faceOf(const Solid& solid, const std::string& mood) {
    auto face = solid.faces.find(mood);
    if (face == solid.faces.end()) {
        face = solid.faces.find("");
    }
    return face == solid.faces.end() ? nullptr : face->second.get();
}

} // namespace

Puppet::Puppet(pugi::xml_node figure) : layer_(figure.attribute("layer").value()), joints_{{.name = "all"}} {
    readChildren(figure, 0);
}

// Takes the joint by index, since nested joints are appended to joints_ and would leave a
// reference dangling.
void Puppet::readChildren(pugi::xml_node element, std::size_t joint) {
    for (const pugi::xml_node child : element.children()) {
        const std::string_view name = child.name();
        const auto* shape =
            std::ranges::find(kShapes, name, &std::pair<std::string_view, Solid::Shape>::first);
        if (shape != std::end(kShapes)) {
            joints_[joint].solids.push_back(solidOf(child, shape->second));
        } else if (name == "tube") {
            addTube(child, joints_[joint].solids);
        } else if (name == "joint") {
            addJoint(child, joint, placementOf(child), std::string(joints_[joint].side));
        } else if (name == "pair") {
            addJoint(child, joint, {}, "L");
            // The same element is read again under a mirrored x. Pose movements apply inside the
            // mirror, so an offset of 2 to the right on the left half is one of -2 on this one.
            addJoint(child, joint, Placement::scaling({-1, 1, 1}), "R");
        } else if (name != "poses" && name != "shot") {
            throw PackError(fmt::format("<{}> cannot be part of a figure", name));
        }
    }
}

void Puppet::addJoint(pugi::xml_node element, std::size_t parent, const Placement& rest,
                      const std::string& side) {
    // An element that names one side is left out of the other together with its children: side="L"
    // is passed over while "R" is read.
    if (side != element.attribute("side").as_string(side.c_str())) {
        return;
    }
    const std::string layer = element.attribute("layer").as_string(joints_[parent].layer.c_str());
    joints_.push_back({element.attribute("name").value(), side, layer, rest, parent, {}});
    readChildren(element, joints_.size() - 1);
}

Placement Puppet::movementOf(const Joint& joint, pugi::xml_node pose) {
    const auto setting = [&](const char* ending) {
        // For the joint "arm" on side "L", "armL.at" wins over "arm.at". Here empty() means that
        // the attribute is absent, so one that is present without text still wins. With neither,
        // the defaults leave the joint at rest.
        const pugi::xml_attribute oneSide = pose.attribute((joint.name + joint.side + ending).c_str());
        return oneSide.empty() ? pose.attribute((joint.name + ending).c_str()) : oneSide;
    };
    if (joint.name.empty()) {
        return {};
    }
    return Placement::moving(vectorOf(setting(".at"))) * Placement::turning(vectorOf(setting(""))) *
           Placement::scaling(sizeOf(setting(".size")));
}

Stamp Puppet::draw(pugi::xml_node pose, const View& view) const {
    const Placement camera = Placement::scaling(kUnitSize * view.scale) *
                             Placement::turning({view.pitch, 0, 0}) * Placement::turning({0, -view.yaw, 0});
    const std::string mood = pose.attribute("mood").value();
    std::vector<Placement> placements;
    std::vector<PosedSolid> posed;
    for (const Joint& joint : joints_) {
        // The first joint has no parent, so the camera stands in for it and reaches all the others
        // through the products.
        const Placement placement =
            (placements.empty() ? camera : placements[joint.parent]) * joint.rest * movementOf(joint, pose);
        placements.push_back(placement);
        for (const Solid& solid : joint.solids) {
            // A flattened solid has no inverse, which Portrayal::add needs. The absolute value
            // lets mirrored solids through, whose volume is negative. Even a card needs some depth
            // in its size, or it is dropped.
            if (const Placement own = placement * solid.placement; std::abs(own.volume()) > kSmallestVolume) {
                posed.push_back({&solid, own, faceOf(solid, mood), layer_.empty() || joint.layer == layer_});
            }
        }
    }
    return portray(posed, view.scale, view.samplesPerSide);
}

} // namespace korivan::packer
