/// The flower rain: roses and animated flowers fall over the world for a while, swaying, then drift away.
#pragma once

#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class BitmapData;
class MovieClipData;
struct CacheEvent;

/// One falling flower: a rose picture or a looping animation.
class Flower : public Sprite {
public:
    Flower(const Ref<BitmapData>& picture, const Ref<MovieClipData>& animation, const Rect& screen);

    /// A new sway, speed and starting point at the top of `screen`.
    void ReInit(const Rect& screen);

    unsigned dia = 1;
    int speed = 1;
};

class FlowerEffect : public Sprite, public Single<FlowerEffect> {
public:
    FlowerEffect();

    /// Rains for `ms` milliseconds from now, or from the moment the pictures have arrived.
    void StartEffect(int ms);

    int flowingTime() const { return flowingTime_; }
    bool spawning() const { return spawning_; }
    std::size_t flowersShown() const { return staticShown_.size() + animatedShown_.size(); }

protected:
    void init() override;

private:
    void lookForPictures();
    void lookForAnimations();
    void startIfReady();
    void spawnStep();
    void spawnEnd();
    void moveStep();
    bool moveList(std::vector<Ref<Flower>>& shown, std::vector<Ref<Flower>>& reserve);
    Ref<Flower> takeFlower(std::vector<Ref<Flower>>& reserve, bool animated);

    std::vector<Ref<BitmapData>> pictures_;
    std::vector<Ref<MovieClipData>> animations_;
    int flowingTime_ = 0;
    bool spawning_ = false;
    Rect screen_;
    std::vector<Ref<Flower>> staticShown_;
    std::vector<Ref<Flower>> staticReserve_;
    std::vector<Ref<Flower>> animatedShown_;
    std::vector<Ref<Flower>> animatedReserve_;
    Callback<> spawn_;
    Callback<> spawnEnd_;
    Callback<> move_;
};

} // namespace korivan
