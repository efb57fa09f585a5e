/// Paints the background picture of a scene from its grid of signs.
#pragma once

#include <string>
#include <vector>

#include "packer/paint/Colour.hpp"
#include "packer/paint/Stamp.hpp"

namespace korivan::packer {

inline constexpr int kTileWidth = 60;
inline constexpr int kTileHeight = 30;

/// One coat of paint over the tiles that have one of its signs (see docs/art.md).
struct Ground {
    std::string signs;
    Colour colour;
    Colour patches;
    Colour rim;
    /// How much of the rim's colour the edge takes, and how far it reaches inwards.
    float rimStrength = 0;
    float rimWidth = 0;
    /// How ragged the edge is; 0 follows the tiles exactly.
    float rough = 0;
    float grow = 0;
    float soft = 0;
    /// The pixels of wall that show along its southern edge, or of bank along its northern edge.
    int rise = 0;
    int sink = 0;
    Colour wall;
    Raster pattern;
    Raster wallPattern;
    std::vector<Stamp> litter;
    float litterPerTile = 0;
};

/// The same number from 0 to 1 for the same arguments, so that a map always looks the same.
float chance(int x, int y, int seed);

class Landscape {
public:
    Landscape(int width, int height, std::vector<std::string> grid);

    void paint(const Ground& ground);
    void stamp(const Stamp& stamp, int x, int y);
    /// Lays drifting patches of sun and shade over everything, and darkens the borders.
    void light();

    const Raster& picture() const { return picture_; }
    Raster thumbnail(int width, int height) const;

private:
    /// For each pixel, above 0.5 inside the ground and below it outside.
    std::vector<float> depthOf(const Ground& ground) const;
    bool has(const Ground& ground, int column, int row) const;
    Colour surfaceAt(const Ground& ground, int x, int y, float depth) const;
    Colour wallAt(const Ground& ground, int x, int y, float height) const;
    void paintColumn(const Ground& ground, const std::vector<float>& depth, int x);
    void scatter(const Ground& ground, const std::vector<float>& depth);
    float noise(int x, int y) const;
    void blend(int x, int y, Colour colour, float opacity);

    std::vector<std::string> grid_;
    Raster picture_;
    std::vector<float> noise_;
    int coats_ = 0;
};

} // namespace korivan::packer
