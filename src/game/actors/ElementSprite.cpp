/*
 * Puts a looping clip on the tile its record names, and asks for art only in `setImage`, so that
 * placing a decoration loads nothing.
 */
#include "game/actors/ElementSprite.hpp"

#include "display/art/format.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/map/SceneInfoVo.hpp"
#include "game/map/TileUtil.hpp"

namespace korivan {
namespace {

constexpr int kInterval = 100;

} // namespace

ElementSprite::ElementSprite(const ElementVo& record)
    : clip_(add<ArtClip>(kInterval)), bodyPath_(record.bodyPath) {
    setTouchable(false);
    SceneElement::setIsInteractive(false);
    move(static_cast<double>(record.tileX) * TileUtil::tileWidth,
         static_cast<double>(record.tileY) * TileUtil::tileHeight);
    clip_->move(record.rx, record.ry);
}

void ElementSprite::dispose() {
    clip_->dispose();
}

void ElementSprite::setImage(const std::string& path) {
    // Coming into view again asks for the same path; returning here keeps the running loop.
    if (path == image_) {
        return;
    }
    image_ = path;
    if (!path.empty()) {
        // A path ending in `.sd` is used as it stands; others are turned into package URLs.
        clip_->loopArt(path.ends_with(".sd") ? path : artPackageUrl(path), ArtLife::Collectable);
    }
}

void ElementSprite::setRx(double rx) {
    clip_->setX(rx);
}

void ElementSprite::setRy(double ry) {
    clip_->setY(ry);
}

} // namespace korivan
