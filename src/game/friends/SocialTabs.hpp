/// The column of six side buttons that the social, team, guild and mentoring windows share: friends, team,
/// guild, mentoring, enemies, blacklist.
#pragma once

#include "base/Callback.hpp"
#include "display/Sprite.hpp"

#include <array>
#include <vector>

namespace korivan {

class CustomButton;
class PopContainer;

class SocialTabs : public Sprite {
public:
    static constexpr int kFriends = 0;
    static constexpr int kTeam = 1;
    static constexpr int kGuild = 2;
    static constexpr int kMentoring = 3;
    static constexpr int kEnemies = 4;
    static constexpr int kBlacklist = 5;
    static constexpr int kCount = 6;

    /// The tabs in `own` are the window's own pages and go to `choose`; every other tab closes `window` and
    /// opens the window it names. A tab acts as it is pressed down, after it has been highlighted.
    SocialTabs(PopContainer& window, std::vector<int> own, Callback<int> choose);

    /// Highlights one tab and takes the highlight from the others.
    void highlight(int tab);
    int highlighted() const { return highlighted_; }
    /// Closes the window and opens the one that the tab names.
    void openElsewhere(int tab);

private:
    void press(int tab);

    PopContainer& window_;
    std::vector<int> own_;
    Callback<int> choose_;
    std::array<Ref<CustomButton>, kCount> buttons_{};
    int highlighted_ = -1;
};

} // namespace korivan
