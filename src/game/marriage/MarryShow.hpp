/// The wedding's shows: the ceremony in thirteen lines, the fireworks and the heart bursts.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"
#include "platform/OneShot.hpp"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korivan {

class DisplayObject;
class Shape;
class Sprite;
struct CacheEvent;

class MarryShow : public Object, public Single<MarryShow> {
public:
    static constexpr int kLines = 13;
    /// The matchmaker of the wedding scenes, who leads the ceremony.
    static constexpr int kMatchmakerNpc = 21030;
    /// The couple's poses, as `Scene::playerMarry` takes them.
    static constexpr int kStand = 0;
    static constexpr int kFaceTheHall = 5;

    MarryShow();
    ~MarryShow() override;

    /// Puts the invisible cover on top of the layer.
    void addLayerMode(const Ref<Sprite>& layer);
    /// The invisible cover, once made: it takes the taps and draws nothing over the world.
    const DisplayObject* cover() const;
    void removeLayerMode(const Ref<Sprite>& layer);
    /// Writes the thirteen lines for this couple.
    void initSpeaking(std::string_view boyName, std::string_view girlName);
    /// One line every three seconds; at the end the certificate is asked for.
    void startMarry();

    /// One burst, as soon as its animations are there. A second call while they load changes its size.
    void initFireworks(int count);
    /// `times` bursts, one every two seconds.
    void addFireworks(int count, int times);
    /// Needs the animations in the cache.
    void playFireworks(int count);
    void initHeart(int count);

    const std::vector<std::string>& speaking() const { return Speaking; }
    int queuedBursts() const { return static_cast<int>(fireList.size()); }

    /// From the first line until the matchmaker's last bubble has gone: the groom's and the bride's ids, whom
    /// the camera keeps in sight with the matchmaker; none else.
    std::optional<std::pair<int, int>> coupleInSight() const { return coupleInSight_; }

    /// While set, the direction keys do not walk the own role.
    bool marrying = false;
    int boyId = 0;
    std::string boyName{};
    int girlId = 0;
    std::string girlName{};

private:
    struct Burst {
        std::vector<std::string> urls;
        /// The share of the draws of each but the last animation.
        double step = 0;
        int frameTime = 0;
        /// The size of the burst that waits for the animations.
        int* pending = nullptr;
        bool listening = false;
    };

    void step();
    /// The activity strip, the presents beside the minimap and the tray's row of requests keep off the couple
    /// and the lines while the ceremony plays, and until the matchmaker's last bubble has gone.
    void keepTheHudOff(bool off);
    void stepQueue();
    void speak(int line);
    void request(Burst& burst, int count);
    void onCacheComplete(const CacheEvent& event);
    void play(const Burst& burst, int count);
    static bool allHeld(const Burst& burst);

    Ref<Shape> _mode;
    std::vector<std::string> Speaking;
    int count = 0;
    std::deque<int> fireList;
    int fireNum = 0;
    int heartNum = 0;
    Burst fireworks_;
    Burst hearts_;
    Callback<> step_{this, &MarryShow::step};
    Callback<> queueStep_{this, &MarryShow::stepQueue};
    OneShot hudBack_;
    std::optional<std::pair<int, int>> coupleInSight_;
    /// The scene in which the show put the presents away, 0 when it did not.
    int giftsPutAwayIn_ = 0;
};

} // namespace korivan
