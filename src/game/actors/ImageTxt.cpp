/*
 * Lays out pictures from left to right, naming each symbol by a set prefix plus a label or digit.
 * Bitmaps come from the shared cache, and their holders are borrowed from its pool and returned on
 * dispose. Successive create calls extend the same row, because only dispose resets the pen
 * position.
 */
#include "game/actors/ImageTxt.hpp"

#include "display/Bitmap.hpp"
#include "resources/SourceCache.hpp"
#include "ui/Reflection.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kLabelGap = 6;
constexpr double kDigitGap = 2;
/// The minus sign is a low picture, so it is let down to the middle of the digits.
constexpr std::string_view kMinusLabel = "21";
constexpr double kMinusTop = 10;
constexpr double kWordTop = -5;

Ref<BitmapData> pictureOf(const std::string& symbol) {
    SourceCache& cache = SourceCache::getInstance();
    if (!cache.has(symbol)) {
        // A picture that cannot be created is not stored, so the next request tries again.
        if (const Ref<BitmapData> picture = Reflection::createBitmapDataInstance(symbol)) {
            cache.put(symbol, picture);
        }
    }
    return cache.getBitmapData(symbol);
}

} // namespace

void ImageTxt::createTxt(const std::optional<std::string>& label, int set, std::string_view digits) {
    // Set 1 with label 21 and digits 35 asks for t1_21, t1_3 and t1_5.
    const std::string prefix = fmt::format("t{}_", set);
    if (label) {
        addPicture(prefix + *label, *label == kMinusLabel ? kMinusTop : 0, kLabelGap);
    }
    addDigits(prefix, digits);
}

void ImageTxt::createPropertyTxt(const std::optional<std::string>& code, int set, std::string_view digits) {
    const std::string prefix = fmt::format("p{}_", set);
    if (code) {
        addPicture(prefix + *code, kWordTop, kLabelGap);
    }
    addDigits(prefix, digits);
}

void ImageTxt::createSubweaponSkillTxt(int skillId) {
    if (skillId > 0) {
        addPicture(fmt::format("s{}", skillId), kWordTop, 0);
    }
}

void ImageTxt::addDigits(const std::string& prefix, std::string_view digits) {
    for (const char digit : digits) {
        addPicture(prefix + digit, 0, kDigitGap);
    }
}

void ImageTxt::addPicture(const std::string& symbol, double top, double gapAfter) {
    Ref<Bitmap> holder = SourceCache::getInstance().getBitMap();
    if (!holder) {
        holder = make<Bitmap>();
    }
    holder->setName(symbol);
    holder->setBitmapData(pictureOf(symbol));
    holder->move(nextX_, top);
    addChild(holder);
    // A digit 12 wide placed at 20 puts the next picture at 34.
    nextX_ += holder->width() + gapAfter;
}

void ImageTxt::dispose() {
    while (numChildren() > 0) {
        const auto holder = removeChildAt(numChildren() - 1).as<Bitmap>();
        // Clear the picture first, so a pooled holder does not keep it referenced.
        holder->setBitmapData(nullptr);
        SourceCache::getInstance().putBitMap(holder);
    }
    nextX_ = 0;
}

} // namespace korivan
