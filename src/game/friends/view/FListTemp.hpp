/// The rows of the recent chats: one for each player whose private line has reached the client.
#pragma once

#include "display/Sprite.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/shell/effects/FlashEffect.hpp"

#include <array>
#include <vector>

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
class Shape;
class Timer;

namespace FriendConst {
/// The marks after a player's name on the friend pages: none, a VIP, and the blank that the recent chats
/// always take, since a partner record tells nothing of the partner's standing.
inline constexpr std::array<const char*, 3> VIP{"", "<font color='#FFCC00'>[VIP]</font>", ""};
} // namespace FriendConst

/// A partner's career icon and a line of name, level and mark. It flashes while the partner's lines wait.
class FListElementTemp : public Sprite {
public:
    static constexpr double kWidth = 178;
    static constexpr double kHeight = 35;

    FListElementTemp();

    void setProperty(const StrangerVo& entry);
    const StrangerVo& vo() const { return vo_; }
    bool flash() const { return flashing_; }
    void setFlash(bool on);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

private:
    void drawBack();

    StrangerVo vo_;
    Ref<Sprite> icon_;
    Ref<CustomTextfield> text_;
    Ref<Shape> back_;
    FlashEffect glow_;
    bool flashing_ = false;
    bool selected_ = false;
    bool over_ = false;
};

/// The rows in the order in which they came, one for each partner, in a pane of 200 x 375. A tap selects a
/// row; the taps of 280 ms count together, and tell the bus of a single or a double tap.
class FListTemp : public Sprite {
public:
    static constexpr double kPaneWidth = 200;
    static constexpr double kPaneHeight = 375;
    static constexpr double kTapWindow = 280;

    FListTemp();

    /// Keeps the row only when its partner has none yet, and then asks for it to flash.
    void addListItem(const Ref<FListElementTemp>& row);
    /// Shows exactly these rows.
    void setDataProvider(const std::vector<Ref<FListElementTemp>>& rows);
    const std::vector<Ref<FListElementTemp>>& elements() const { return elements_; }
    const Ref<FListElementTemp>& selectedElement() const { return selectedElement_; }

private:
    void tapped(const Ref<FListElementTemp>& row);
    void tapsCounted();

    std::vector<Ref<FListElementTemp>> elements_;
    Ref<FListElementTemp> selectedElement_;
    Ref<CustomVScrollPane> pane_;
    Ref<Timer> tapTimer_;
    int taps_ = 0;
    double height_ = 0;
};

} // namespace korivan
