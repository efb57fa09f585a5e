/// One teammate's frame: portrait, name, level, health and mana, leader mark and intimacy. A dead teammate is
/// greyed and marked, one outside the scene dimmed.
#pragma once

#include "display/Sprite.hpp"

#include <cstdint>
#include <string>

namespace korivan {

class MovieClip;
class PicLoadingContent;

class TeammateView : public Sprite {
public:
    // Also the distance from one frame to the next in TeammateContainer's column.
    static constexpr double kHeight = 52;

    TeammateView();

    // These public fields are plain data: writing one redraws nothing.
    int id = 0;
    // Place in the column from 0; the container turns it into the y position.
    int index = 0;
    int country = 0;
    int sex = 0;
    int career = 0;
    // Scene the mate was last reported walking in; 0 until one is known.
    int mapID = 0;

    void setMateName(const std::string& name);
    void setLevel(int level);
    void setHp(std::uint32_t current, std::uint32_t most);
    void setMp(std::uint32_t current, std::uint32_t most);
    void setIsLive(bool live);
    void setIntimacy(int intimacy);
    void setState(int state);
    void setRoleIcon(const std::string& url);
    void setOutRange(bool out);

    const std::string& mateName() const { return name_; }
    int level() const { return level_; }
    bool isLive() const { return isLive_; }
    int intimacy() const { return intimacy_; }
    int state() const { return state_; }
    bool outRange() const { return outRange_; }
    std::uint32_t curHp() const { return curHp_; }
    const std::string& roleIcon() const;

private:
    // Redraws the state text and the fading from isLive_ and outRange_ together, so it must run
    // after either changes.
    void showLook();

    Ref<MovieClip> art_;
    Ref<PicLoadingContent> portrait_;
    std::string name_;
    int level_ = 0;
    bool isLive_ = true;
    int intimacy_ = 0;
    int state_ = 1;
    bool outRange_ = false;
    // Kept for curHp(); the maximum and the mana go to the bars alone and cannot be read back.
    std::uint32_t curHp_ = 0;
};

} // namespace korivan
