/*
 * Shows a title either as a looping clip or as a still picture, depending on its id, and reports a
 * fixed height for both.
 */
#include "game/actors/CharmItem.hpp"

#include "game/actors/ArtClip.hpp"
#include "game/actors/ArtPicture.hpp"
#include "game/actors/disposeAndForget.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

// Ids listed here load a package, others a PNG: 902 asks for charm/902, 901 for charm/901.png.
constexpr std::array kAnimatedTitles{902, 907, 908, 912, 913, 914, 915};
constexpr int kInterval = 60;
constexpr double kClipX = -20;
constexpr double kHeight = 30;

} // namespace

CharmItem::CharmItem(int id, const Callback<>& onShown) : id_(id) {
    if (std::ranges::count(kAnimatedTitles, id) > 0) {
        const auto clip = add<ArtClip>(kInterval);
        // Held before the art is asked for: cached art calls onShown at once, and height() gives
        // 30 only while art_ is set.
        art_ = clip;
        clip->setX(kClipX);
        clip->loopArt(mapPackageUrl(fmt::format("charm/{}", id)), ArtLife::Permanent, onShown);
    } else {
        const auto picture = add<ArtPicture>();
        art_ = picture;
        picture->showArt(mapAssetUrl(fmt::format("charm/{}.png", id)), onShown);
    }
}

double CharmItem::height() const {
    return art_ ? kHeight : 0;
}

void CharmItem::dispose() {
    disposeAndForget(art_);
    id_ = 0;
}

} // namespace korivan
