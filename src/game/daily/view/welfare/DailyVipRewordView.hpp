/// The welfare page "VIP福利": the VIP level, the way to the next one and its benefits, and the claim of the
/// VIP daily reward.
#pragma once

#include "display/Sprite.hpp"

#include <map>
#include <string>

namespace korivan {

class CustomTextfield;
class Xml;
struct LocalCacheEvent;
struct SCMD13063;

/// Made once with the hub and kept.
class DailyVipRewordView : public Sprite {
public:
    /// Loads the benefits of each level.
    DailyVipRewordView();
    ~DailyVipRewordView() override;

    void setData(const SCMD13063& reply);
    /// The level's name; empty outside 0 to 15.
    static std::string vipName(int level);
    /// How much of the bar is full, 0 to 1.
    static double barFraction(int recharged, int needed);
    void parseIntroduce(const Xml& root);

    std::map<int, std::string> vipintro;

private:
    void onFileLoaded(const LocalCacheEvent& file);
    void claim();

    Ref<Sprite> skin_;
    Ref<DisplayObject> bar_;
    Ref<CustomTextfield> benefits_;
};

} // namespace korivan
