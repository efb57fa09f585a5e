/*
 * Grades quality and growth against fixed thresholds and joins the resulting titles into one piece
 * of coloured markup. A value's band is the number of thresholds it reaches, from 0 to 6, and that
 * number picks both title and colour.
 */
#include "game/pets/petTitles.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan::petTitles {
namespace {

struct Band {
    int from;
    std::string_view title;
};
using Scale = std::array<Band, 6>;

constexpr Scale kQualityScale{{{35, "知书达理"},
                               {45, "独具慧心"},
                               {55, "仪态万千"},
                               {65, "风华绝代"},
                               {80, "尽善尽美"},
                               {100, "精妙绝伦"}}};
constexpr Scale kGrowthScale{{{30, "娇小玲珑"},
                              {40, "亭亭玉立"},
                              {50, "花容月貌"},
                              {60, "风姿绰约"},
                              {70, "沉鱼落雁"},
                              {80, "倾国倾城"}}};
/// By band, from 0.
constexpr std::array<std::uint32_t, 7> kBandColors{0xFFFFFF, 0xFFFFFF, 0x008000, 0x0000FF,
                                                   0xFFFF00, 0x8800FF, 0xFF0000};

int bandOf(const Scale& scale, int value) {
    // Thresholds ascend, so the count also marks the highest one reached: quality 60 reaches 35,
    // 45 and 55, giving band 3, the title at index 2 and the colour at index 3.
    return static_cast<int>(
        std::ranges::count_if(scale, [value](const Band& band) { return value >= band.from; }));
}

std::string colouredTitle(const Scale& scale, int band) {
    // Band 0 has no title, and subtracting 1 from it would leave the array.
    if (band == 0) {
        return {};
    }
    return fmt::format("<font color = '#{:x}'>{}</font>", getGrowColor(band),
                       scale.at(static_cast<std::size_t>(band) - 1).title);
}

} // namespace

int qualityBand(int quality) {
    return bandOf(kQualityScale, quality);
}

int growthBand(int growth) {
    return bandOf(kGrowthScale, growth);
}

std::uint32_t getGrowColor(int band) {
    // A band outside 1 to 6 falls back to the first colour instead of making at() throw.
    return kBandColors.at(band > 0 && band < std::ssize(kBandColors) ? static_cast<std::size_t>(band) : 0);
}

std::string getDesignationStr(int quality, int growth) {
    const std::string growthTitle = colouredTitle(kGrowthScale, growthBand(growth));
    const std::string qualityTitle = colouredTitle(kQualityScale, qualityBand(quality));
    // The dot needs a title on both sides: growth 45 with quality 20 gives the growth title alone.
    const bool hasBoth = !growthTitle.empty() && !qualityTitle.empty();
    return growthTitle + (hasBoth ? "<font size = '14'><b>·</b></font>" : "") + qualityTitle;
}

} // namespace korivan::petTitles
