/*
 * Fetches the flower art and runs the rain on three timers: one adds flowers, one ends the adding
 * and one moves what is in the air. The pictures and the animations are awaited by two separate
 * polling chains, and a start that comes too early is remembered in flowingTime_ until both have
 * arrived. Flowers that fall out of the screen go into a reserve and are used again before new
 * ones are made. Moving goes on after the adding has ended, until the last flower is gone and the
 * effect leaves its layer.
 */
#include "game/dating/view/FlowerEffect.hpp"

#include "core/ConfigManager.hpp"
#include "core/TimerManager.hpp"
#include "display/Bitmap.hpp"
#include "display/art/format.hpp"
#include "platform/Loop.hpp"
#include "platform/Random.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "resources/TembriBitMapData.hpp"
#include "resources/TempLoader.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

constexpr char kRosePackage[] = "assets/swf/rose/rose";
constexpr int kRosePictures = 8;
constexpr int kAnimations = 3;
constexpr double kLookAgainMs = 1000;
constexpr int kSpawnMs = 80;
constexpr int kMoveMs = 30;
constexpr double kAnimatedChance = 0.3;
constexpr double kStartBand = 50;
constexpr double kSwayPeriod = 15;

std::string animationUrl(int index) {
    return artPackageUrl(fmt::format("{}assets/mapAssets/effect/flowerEffect/{}",
                                     ConfigManager::getInstance().root, index + 1));
}

int drawOneOrTwo() {
    // For a draw in [0, 1) the sum lies in [1, 3) and is cut down to 1 or 2: 0.4 gives 1, 0.5
    // gives 2.
    return static_cast<int>(Random::getInstance().next() * 2 + 1);
}

} // namespace

// The caller passes one of the two and leaves the other empty; if both are given, the picture
// wins.
Flower::Flower(const Ref<BitmapData>& picture, const Ref<MovieClipData>& animation, const Rect& screen) {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (picture) {
        addChild(make<Bitmap>(picture));
    } else if (animation) {
        const auto clip = add<BitmapMovieClip>();
        clip->setMovieClipData(animation);
        clip->gotoAndPlay(1);
    }
    ReInit(screen);
}

void Flower::ReInit(const Rect& screen) {
    Random& random = Random::getInstance();
    dia = static_cast<unsigned>(drawOneOrTwo());
    speed = drawOneOrTwo();
    setX(screen.x + std::floor(random.next() * screen.width));
    // Starts are spread over a band at the top, so flowers added one after another do not all
    // begin at the same height.
    setY(screen.y + random.next() * kStartBand);
}

FlowerEffect::FlowerEffect() {
    setName("flowerEffect");
    setMouseEnabled(false);
    setMouseChildren(false);
    // The callbacks are kept as members because the same ones are needed again to remove them from
    // the timer manager.
    spawn_ = {this, &FlowerEffect::spawnStep};
    spawnEnd_ = {this, &FlowerEffect::spawnEnd};
    move_ = {this, &FlowerEffect::moveStep};
}

void FlowerEffect::init() {
    screen_ = {0, 0, StageProxy::stageWidth(), StageProxy::stageHeight()};
    lookForPictures();
    lookForAnimations();
}

void FlowerEffect::lookForPictures() {
    const std::string url = artPackageUrl(kRosePackage);
    if (!TempLoader::has(url)) {
        TempLoader& loader = TempLoader::getInstance();
        if (!loader.isLoading(url)) {
            loader.load(url);
        }
        // Until the package is there, the method calls itself again every second. The isLoading
        // check keeps these rounds from requesting it twice.
        Loop::getInstance().delay(kLookAgainMs, {this, &FlowerEffect::lookForPictures});
        return;
    }
    if (pictures_.empty()) {
        for (int i = 0; i < kRosePictures; ++i) {
            pictures_.push_back(TembriBitMapData::getBitMapDataByKey(fmt::format("flower_{}", i)));
        }
    }
    // Both chains end with this call. The one that finishes first finds the other list still empty
    // and starts nothing; the second one sets off the waiting rain.
    startIfReady();
}

void FlowerEffect::lookForAnimations() {
    SourceCache& cache = SourceCache::getInstance();
    for (int i = 0; i < kAnimations; ++i) {
        const std::string url = animationUrl(i);
        if (!cache.has(url)) {
            if (!cache.isLoading(url)) {
                cache.load(url);
            }
            Loop::getInstance().delay(kLookAgainMs, {this, &FlowerEffect::lookForAnimations});
            // A round stops at the first animation that is missing, so the next one is requested
            // only in a round that finds this one loaded.
            return;
        }
    }
    if (animations_.empty()) {
        for (int i = 0; i < kAnimations; ++i) {
            animations_.push_back(cache.getMovieClipData(animationUrl(i)));
        }
    }
    startIfReady();
}

void FlowerEffect::startIfReady() {
    if (flowingTime_ > 0 && !pictures_.empty() && !animations_.empty()) {
        // The waiting rain gets its full length from now; the time spent loading is not
        // subtracted.
        StartEffect(flowingTime_);
    }
}

void FlowerEffect::StartEffect(int ms) {
    // Stored before the check for art, since startIfReady picks a postponed start up from here.
    flowingTime_ = ms;
    if (pictures_.empty() || animations_.empty()) {
        return;
    }
    screen_ = {0, 0, StageProxy::stageWidth(), StageProxy::stageHeight()};
    const Ref<Sprite> layer = LayerManager::sceneEffectLayer();
    if (parent().get() != layer.get()) {
        layer->addChild(this);
    }
    spawning_ = true;
    TimerManager& timers = TimerManager::getInstance();
    // All three are removed before being added again, so a start during the rain begins a new
    // period. A start for 5000 ms that is followed by another after 3000 ms ends its spawning at
    // 8000 ms; the old spawnEnd_ would have ended it at 5000.
    timers.remove(spawn_);
    timers.remove(spawnEnd_);
    timers.remove(move_);
    timers.add(kSpawnMs, spawn_);
    // Keeps the delay at 1 ms or more when ms is zero or negative.
    timers.add(std::max(ms, 1), spawnEnd_);
    timers.add(kMoveMs, move_);
}

// A flower from the reserve already has a new position and speed from moveList. The flag is read
// only when the reserve is empty, so it must match the kind of flower that reserve holds.
Ref<Flower> FlowerEffect::takeFlower(std::vector<Ref<Flower>>& reserve, bool animated) {
    if (!reserve.empty()) {
        Ref<Flower> flower = reserve.back();
        reserve.pop_back();
        return flower;
    }
    Random& random = Random::getInstance();
    if (animated) {
        return make<Flower>(Ref<BitmapData>{},
                            animations_[random.below(static_cast<int>(animations_.size()))], screen_);
    }
    return make<Flower>(pictures_[random.below(static_cast<int>(pictures_.size()))], Ref<MovieClipData>{},
                        screen_);
}

void FlowerEffect::spawnStep() {
    if (!spawning_) {
        return;
    }
    const Ref<Flower> rose = takeFlower(staticReserve_, false);
    staticShown_.push_back(rose);
    addChild(rose);
    if (Random::getInstance().next() < kAnimatedChance) {
        const Ref<Flower> animated = takeFlower(animatedReserve_, true);
        animatedShown_.push_back(animated);
        addChild(animated);
    }
}

// Ends only the adding. move_ stays registered so that the flowers still in the air can fall out
// of the screen.
void FlowerEffect::spawnEnd() {
    TimerManager& timers = TimerManager::getInstance();
    timers.remove(spawn_);
    timers.remove(spawnEnd_);
    spawning_ = false;
    flowingTime_ = 0;
}

bool FlowerEffect::moveList(std::vector<Ref<Flower>>& shown, std::vector<Ref<Flower>>& reserve) {
    for (auto it = shown.begin(); it != shown.end();) {
        Flower& flower = **it;
        // The sideways step follows the sine of the height, so one full sway takes about 94 pixels
        // of fall (2 * pi * 15). dia is the largest step: at y = 15 with dia 2 it is about 1.7
        // pixels.
        flower.setX(flower.x() + flower.dia * std::sin(flower.y() / kSwayPeriod));
        flower.setY(flower.y() + flower.speed);
        if (flower.y() > screen_.height) {
            // Holds the flower while the list and the parent let go of it; without this reference
            // it could be destroyed before it reaches the reserve.
            const Ref<Flower> gone = *it;
            it = shown.erase(it);
            gone->removeFromParent();
            // Reset after leaving the display, so the flower waits in the reserve ready for its
            // next fall.
            gone->ReInit(screen_);
            reserve.push_back(gone);
        } else {
            ++it;
        }
    }
    return !shown.empty();
}

void FlowerEffect::moveStep() {
    // Both lists are moved before the results are tested; calls placed directly in the condition
    // could be skipped by its short circuit.
    const bool staticLeft = moveList(staticShown_, staticReserve_);
    const bool animatedLeft = moveList(animatedShown_, animatedReserve_);
    // Empty lists alone do not mean the end. This timer runs every 30 ms and the first flower
    // comes after 80 ms, so without the spawning_ test the effect would leave its layer before it
    // had begun.
    if (!spawning_ && !staticLeft && !animatedLeft) {
        TimerManager::getInstance().remove(move_);
        removeFromParent();
    }
}

} // namespace korivan
