#include "game/actors/player/PlayerBigFace.hpp"

#include "game/actors/ArtClip.hpp"
#include "game/actors/CountdownProgressBar.hpp"
#include "game/map/SceneManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kFaceTime = 5000;
constexpr int kFaceInterval = 50;
/// The faces from this id on are drawn round another point than the earlier ones.
constexpr int kFirstLateFace = 21;
constexpr Point kEarlyFacePlace{-50, -100};
constexpr Point kLateFacePlace{0, -20};

constexpr double kActionTime = 4000;
constexpr int kActionCount = 3;

constexpr int kSecondsToPickLotus = 5;
constexpr double kLotusBarX = -60;
/// The design height of the HUD's top rows of icons, and where a bar goes instead, under the feet.
constexpr double kTopIconsHeight = 140;
constexpr double kLotusBarBelowFeet = 8;

} // namespace

void PlayerBigFace::dispose() {
    clearing_.cancel();
    clear();
}

void PlayerBigFace::open(double milliseconds) {
    if (!bigFaceLayer->parent()) {
        player_.addChild(bigFaceLayer);
    }
    clear();
    clearing_.start(milliseconds, tied([this] { clear(); }));
}

void PlayerBigFace::clear() {
    for (const Ref<DisplayObject>& shown : bigFaceLayer->children()) {
        shown->dispose();
    }
    bigFaceLayer->removeChildren();
    lotusIndicator_.reset();
}

void PlayerBigFace::showBigFace(int faceId) {
    open(kFaceTime);
    const auto face = bigFaceLayer->add<ArtClip>(kFaceInterval);
    face->setName("bigFace");
    face->move(faceId < kFirstLateFace ? kEarlyFacePlace : kLateFacePlace);
    face->loopArt(mapPackageUrl(fmt::format("sceneFace/{}", faceId)), ArtLife::Permanent);
}

void PlayerBigFace::showHotSpringAction(int actionType, int side) {
    if (side != 0 && side != 1) {
        return;
    }
    open(kActionTime);
    // All three are fetched, so that they are there the next time.
    for (int action = 1; action <= kActionCount; ++action) {
        const std::string url = mapPackageUrl(fmt::format("hotSpringAction/{}{}", action, side));
        if (ArtRequest::prefetch(url, ArtLife::Collectable) && action == actionType) {
            bigFaceLayer->add<ArtClip>()->loopArt(url, ArtLife::Collectable);
        }
    }
}

void PlayerBigFace::showLotusIndicator() {
    // The picking lasts until the server ends it: a face or an action shown before must not clear it.
    clearing_.cancel();
    clear();
    player_.addChild(bigFaceLayer);
    lotusIndicator_ = addLotusIndicator();
}

Ref<DisplayObject> PlayerBigFace::addLotusIndicator() {
    if (player_.isMainBody()) {
        const auto countDownBar = bigFaceLayer->add<CountdownProgressBar>("正在采集", kSecondsToPickLotus);
        countDownBar->setX(kLotusBarX);
        placeClearOfTheHud(*countDownBar);
        countDownBar->run();
        return countDownBar;
    }
    const auto label =
        addHtmlLabel(*bigFaceLayer, "<font color='#00FF00'>采集莲花中</font>", {.x = -10, .y = 5});
    label->setFilters({GlowFilter{.color = 0xFFFFFF, .blurX = 2, .blurY = 2, .strength = 4}});
    return label;
}

void PlayerBigFace::placeClearOfTheHud(DisplayObject& bar) const {
    if (!player_.stage()) {
        return;
    }
    // Over the head, unless the HUD's icons and words stand there, such as the row of icons near the top of a
    // map or 在线礼 at the right: then under the feet, or wherever less of it is hidden.
    const auto hidden = [&bar] {
        const Rect box = bar.stageBounds();
        const std::vector<Rect>& hud = SceneManager::getInstance().hudOverTheWorld();
        double area = box.y < AssetManagement::getHeight(kTopIconsHeight) ? box.width * box.height : 0;
        for (const Rect& part : hud) {
            const Rect common = part.intersection(box);
            area += common.isEmpty() ? 0 : common.width * common.height;
        }
        return area;
    };
    const double overTheHead = bar.y();
    const double overHidden = hidden();
    if (overHidden <= 0) {
        return;
    }
    bar.setY(kLotusBarBelowFeet - bigFaceLayer->y());
    if (hidden() > overHidden) {
        bar.setY(overTheHead);
    }
}

void PlayerBigFace::removeLotusIndicator() {
    if (lotusIndicator_) {
        lotusIndicator_->dispose();
        lotusIndicator_->removeFromParent();
        lotusIndicator_.reset();
    }
    bigFaceLayer->removeFromParent();
}

} // namespace korivan
