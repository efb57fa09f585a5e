/// The panel of the selected player, with its menu of actions; also the way to any player's details.
#pragma once

#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "display/Sprite.hpp"

namespace korivan {

class CustomDownMenu;
struct PlayerRenaming;

class PhaseView : public Sprite, public Single<PhaseView> {
public:
    // The kinds of target.
    static constexpr int kMonster = 1;
    static constexpr int kPlayer = 2;
    /// A full bar, here and on the role panel.
    static constexpr int kBarWidth = 101;

    PhaseView();
    ~PhaseView() override;

    /// How much of a bar a value fills; nothing when there is no limit.
    static int barWidth(double value, double limit);

    /// The name text, which need not be `playName`.
    void setName(std::string_view name);
    void setLV(int level);
    /// The widths of the health and mana bars.
    void setEXP(int width);
    void setMP(int width);
    int country() const { return country_; }
    /// An unknown realm leaves the sign as it is.
    void setCountry(int realm);
    void setRoleIcon(const std::string& url);

    /// Where the frame stands in its parent, whether it is shown or not.
    Rect place() const;
    /// The frame's own pictures and words, without a menu open below it.
    const DisplayObject& skin() const { return *skin_; }

    /// Opens a player's details. A player whom the panel shows stays selected.
    void showIDPlayer(int id);

    int typeID = 0;
    /// 0 while nobody is selected.
    int playID = 0;
    std::string playName;
    /// At the time of the selection.
    int playLevel = 0;
    int career = 0;
    int sex = 0;

protected:
    void init() override;

private:
    /// The player whom the open menu is for, as the panel showed them when it opened.
    struct MenuTarget {
        int id = 0;
        std::string name;
        int level = 0;
        int career = 0;
        int sex = 0;
    };

    void openMenu();
    /// Under the ▼, moved only as far as keeps the whole menu on the screen.
    Point menuPlace() const;
    void onMenuChoice(int index);
    void onRenamed(const PlayerRenaming& renaming);
    void askToBeApprentice() const;
    void inviteAsApprentice() const;
    void follow() const;
    void showDetails(int id) const;

    Ref<Sprite> skin_;
    Ref<CustomDownMenu> menu_;
    MenuTarget menuTarget_;
    int country_ = 0;
};

} // namespace korivan
