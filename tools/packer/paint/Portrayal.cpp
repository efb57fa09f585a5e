/*
 * Casts a line away from the viewer through each sample of a grid finer than the pixels and keeps
 * the nearest hit. portray joins the bounds of the shown solids, then adds all the solids, shown
 * or not, to a Portrayal. Only a complete grid can be coloured by finish, because ink and shadows
 * come from comparing a sample with others around it. Each pixel is then an average of its
 * samples.
 */
#include "packer/paint/Portrayal.hpp"

#include <limits>

namespace korivan::packer {
namespace {

constexpr float kNothing = -1e9F;
constexpr int kMargin = 4;
constexpr Vector kLight{-0.42F, 0.66F, 0.62F};
constexpr Vector kGlint{-0.3F, 0.5F, 0.81F};
constexpr Colour kShadeTint{0.74F, 0.68F, 0.79F};
constexpr Colour kInkTint{0.36F, 0.27F, 0.3F};
constexpr Colour kWhite{1, 1, 1};

/// Pixels, with y downwards; the right and bottom ends are outside.
struct Area {
    // The reversed ends make an empty area that include can widen without a special case.
    // Subtracting them would overflow, so isEmpty must be asked before a size is taken.
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();

    void include(const Area& other) {
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom)};
    }
    bool isEmpty() const { return left >= right; }
};

// Takes the half-extent on screen from the x or y parts of the three axes: their length for a
// ball, their plain sum for a box. A card has no thickness to count, and a cone is measured at its
// wider end. y is negated because pixels count downwards.
Area areaOf(const PosedSolid& posed) {
    const auto& [right, up, front, origin] = posed.placement;
    const auto reach = [&](float across, float upright, float deep) {
        switch (posed.solid->shape) {
        case Solid::Shape::Ball: return Vector{across, upright, deep}.length();
        case Solid::Shape::Cone:
            return std::hypot(across, deep) * std::max(1.F, posed.solid->taper) + std::abs(upright);
        case Solid::Shape::Card: return std::abs(across) + std::abs(upright);
        default: return std::abs(across) + std::abs(upright) + std::abs(deep);
        }
    };
    const float width = reach(right.x, up.x, front.x);
    const float height = reach(right.y, up.y, front.y);
    // Rounds down below zero too, where a cast alone would round up. A solid from -9.5 to 10.5
    // gets left -10 and right 11.
    const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
    return {whole(origin.x - width), whole(-origin.y - height), whole(origin.x + width) + 1,
            whole(-origin.y + height) + 1};
}

struct Sample {
    float depth = kNothing;
    /// Empty where nothing is shown.
    const Solid* solid = nullptr;
    Vector normal;
    Colour colour;
};

class Portrayal {
public:
    // Lengths are in samples. With 2 samples a side and a scale of 1, ink is 2 * 0.85 = 1.7,
    // rounded to 2 samples; at a scale of 10 the shadow is 32 samples, or 16 pixels.
    Portrayal(Area area, float scale, int samplesPerSide)
        : area_(area),
          scale_(scale),
          side_(samplesPerSide),
          width_((area.right - area.left) * side_),
          height_((area.bottom - area.top) * side_),
          samples_(static_cast<std::size_t>(width_ * height_)),
          inkWidth_(static_cast<int>(
              std::lround(static_cast<float>(side_) * std::min(1.3F, 0.65F + 0.2F * scale)))),
          shadowLength_(static_cast<int>(1.6F * scale * static_cast<float>(side_))) {}

    // The order of calls matters only between equal depths, where the first solid stays. The
    // placement must have an inverse, so Puppet::draw drops flattened solids beforehand.
    void add(const PosedSolid& posed) {
        const Placement toOwn = posed.placement.inverse();
        const Vector along = toOwn.direction({0, 0, -1});
        const Area own = areaOf(posed);
        const float step = 1 / static_cast<float>(side_);
        const int lastRow = std::min(height_, (own.bottom - area_.top) * side_);
        const int lastColumn = std::min(width_, (own.right - area_.left) * side_);
        for (int row = std::max(0, own.top - area_.top) * side_; row < lastRow; ++row) {
            const float y = -(static_cast<float>(area_.top) + (static_cast<float>(row) + 0.5F) * step);
            for (int column = std::max(0, own.left - area_.left) * side_; column < lastColumn; ++column) {
                const float x = static_cast<float>(area_.left) + (static_cast<float>(column) + 0.5F) * step;
                // Starting level with the solid keeps the numbers small enough for thin ones.
                const float start = posed.placement.origin.z;
                const auto point = meet(*posed.solid, posed.face, toOwn.point({x, y, start}), along);
                Sample& sample = samples_[row * width_ + column];
                if (point && start - point->distance > sample.depth) {
                    // Multiplying by the transpose of the inverse keeps the normal square to the
                    // surface when a solid is stretched unevenly. Its length changes, so lit makes
                    // it 1 again.
                    const Vector normal{toOwn.right.dot(point->normal), toOwn.up.dot(point->normal),
                                        toOwn.front.dot(point->normal)};
                    sample = {start - point->distance, posed.isShown ? posed.solid : nullptr, normal,
                              point->colour};
                }
            }
        }
    }

    Stamp finish() const {
        const int width = width_ / side_;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height_ / side_));
        Area used;
        for (int y = 0; y < height_ / side_; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((pixels[y * width + x] = pixelAt(x, y)) != 0) {
                    used.include({x, y, x + 1, y + 1});
                }
            }
        }
        if (used.isEmpty()) {
            return {};
        }
        Stamp stamp{
            {used.right - used.left, used.bottom - used.top}, area_.left + used.left, area_.top + used.top};
        for (int y = used.top; y < used.bottom; ++y) {
            const auto row = pixels.begin() + y * width;
            stamp.raster.pixels.insert(stamp.raster.pixels.end(), row + used.left, row + used.right);
        }
        return stamp;
    }

private:
    const Sample& at(int x, int y) const {
        return samples_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
    }

    std::uint32_t pixelAt(int x, int y) const {
        Colour sum;
        float count = 0;
        for (int row = y * side_; row < (y + 1) * side_; ++row) {
            for (int column = x * side_; column < (x + 1) * side_; ++column) {
                if (const std::optional<Colour> colour = colourAt(column, row)) {
                    sum = sum + *colour;
                    ++count;
                }
            }
        }
        // Averaging over the covered samples alone lets edges fade without darkening: 3 covered
        // out of 4 give their own mean at an opacity of 0.75.
        return count > 0 ? (sum * (1 / count)).pixel(count / static_cast<float>(side_ * side_)) : 0;
    }

    // Ink falls on the farther side of an edge between two solids, so the nearer one keeps its
    // full shape. Samples that met nothing lie at kNothing, behind everything, which is what
    // produces the outer outline. Neighbours of the same solid are passed over.
    std::optional<Colour> colourAt(int x, int y) const {
        const Sample& sample = at(x, y);
        const Sample* nearest = &sample;
        for (const Sample* other :
             {&at(x - inkWidth_, y), &at(x + inkWidth_, y), &at(x, y - inkWidth_), &at(x, y + inkWidth_)}) {
            if (other->solid != nullptr && other->solid != sample.solid && other->depth > nearest->depth) {
                nearest = other;
            }
        }
        if (sample.solid == nullptr) {
            return nearest == &sample ? std::nullopt : std::optional(inkOf(*nearest));
        }
        const float ink = ramp(1.8F * scale_, 5 * scale_, nearest->depth - sample.depth);
        const Colour colour = lit(sample, x, y);
        return ink > 0 ? mix(colour, inkOf(*nearest), 0.8F * ink) : colour;
    }

    static Colour inkOf(const Sample& sample) {
        return mix(sample.colour * kInkTint, sample.colour * 0.8F, sample.solid->glow);
    }

    Colour lit(const Sample& sample, int x, int y) const {
        const Vector normal = sample.normal.unit();
        const float facing = normal.dot(kLight);
        // Looks up and a little to the left, towards the light. Another solid there casts a shadow
        // once it is more than one model unit nearer, even if it is not shown, since its depth is
        // kept.
        const Sample& above = at(x - shadowLength_ / 3, y - shadowLength_);
        const float shadow =
            above.solid == sample.solid ? 0 : ramp(scale_, 3 * scale_, above.depth - sample.depth);
        const float light = ramp(0.1F, 0.42F, facing) * (1 - 0.8F * shadow);
        Colour colour = mix(sample.colour * kShadeTint, sample.colour, light) * (0.97F + 0.09F * facing);
        colour = mix(colour, kWhite, 0.16F * ramp(0.62F, 0.95F, normal.x));
        colour = mix(colour, kWhite, sample.solid->shine * light * ramp(0.9F, 0.98F, normal.dot(kGlint)));
        // Comes last, so that a full glow undoes the shade and the shine.
        return mix(colour, sample.colour, sample.solid->glow);
    }

    // Initialisation follows this order: the width and height need area_ and side_, and samples_
    // needs both sizes.
    Area area_;
    float scale_;
    int side_;
    int width_;
    int height_;
    std::vector<Sample> samples_;
    int inkWidth_;
    int shadowLength_;
};

} // namespace

Stamp portray(std::span<const PosedSolid> solids, float scale, int samplesPerSide) {
    Area area;
    for (const PosedSolid& posed : solids) {
        if (posed.isShown) {
            area.include(areaOf(posed));
        }
    }
    if (area.isEmpty()) {
        return {};
    }
    Portrayal portrayal(
        {area.left - kMargin, area.top - kMargin, area.right + kMargin, area.bottom + kMargin}, scale,
        samplesPerSide);
    for (const PosedSolid& posed : solids) {
        portrayal.add(posed);
    }
    return portrayal.finish();
}

} // namespace korivan::packer
