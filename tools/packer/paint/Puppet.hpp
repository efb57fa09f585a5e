/// A jointed model, read from expanded XML (see docs/art.md), that can be drawn in any pose.
#pragma once

#include <vector>

#include <pugixml.hpp>

#include "packer/paint/Portrayal.hpp"

namespace korivan::packer {

struct View {
    /// Degrees: to the left from facing the viewer, and looking down.
    float yaw = 0;
    float pitch = 0;
    float scale = 1;
    int samplesPerSide = 2;
};

class Puppet {
public:
    /// Shows the solids of the layer that the element names, or all. Throws PackError.
    explicit Puppet(pugi::xml_node figure);

    /// Several threads may draw at once. Throws PackError.
    Stamp draw(pugi::xml_node pose, const View& view) const;

private:
    struct Joint {
        std::string name;
        /// "L" or "R" inside a pair.
        std::string side;
        std::string layer;
        Placement rest;
        std::size_t parent = 0;
        std::vector<Solid> solids;
    };

    void readChildren(pugi::xml_node element, std::size_t joint);
    void addJoint(pugi::xml_node element, std::size_t parent, const Placement& rest, const std::string& side);
    static Placement movementOf(const Joint& joint, pugi::xml_node pose);

    std::string layer_;
    /// Parents come before their children; the first is the whole figure.
    std::vector<Joint> joints_;
};

} // namespace korivan::packer
