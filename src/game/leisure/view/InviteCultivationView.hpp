/// The double-cultivation window: the players who may be invited, a name search, the invite button and the
/// two answer settings. It also owns the two HUD icons of sitting.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class CustomCheckBox;
class CustomList;
class CustomTextInput;

class InviteCultivationView : public PopContainer {
public:
    static constexpr Event<std::string> PLAYER_QUERY{"player_query"};
    static constexpr Event<> UPDATE_INVITE_LIST{"update_invite_list"};
    static constexpr Event<> SHOW_INVITEINTRO_VIEW{"show_invite_introView"};
    /// The answer setting 1 to 4.
    static constexpr Event<int> CHANGE_INVITE_CULTIVATION_BOX{"change_InviteCultivation_box"};
    static constexpr Event<> CLOSE_VIEW{"close_invite_view"};

    InviteCultivationView();

    void setIsPop(bool shown) override;
    /// Shows the model's players and selects the first.
    void onShowCanInviteList();
    void addCultivationIcon(bool show);
    /// Of the two boxes: 1 both ticked, 2 only the first, 3 only the second, 4 neither.
    int answerSetting() const;

private:
    void query();
    void inviteSelected();
    void placeIcons();
    void practiseOffline();

    Ref<CustomTextInput> name_;
    Ref<CustomList> list_;
    Ref<CustomCheckBox> acceptBox_;
    Ref<CustomCheckBox> autoBox_;
    Ref<Sprite> cultivationIcon_;
    Ref<Sprite> offlineIcon_;
};

} // namespace korivan
