/// The invite dialog of a guild officer: a player's name, typed or taken from the friends who may be invited.
#pragma once

#include "game/guild/records.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomList;
class CustomTextInput;
struct ListEvent;

class InviteView : public PopContainer {
public:
    InviteView();

    /// In the order given.
    void updateFriendList(const std::vector<SCMDFriendInfo>& records);

private:
    void invite();
    void takeFriend(const ListEvent& tapped);

    Ref<CustomTextInput> _name;
    Ref<CustomList> _friendList;
};

} // namespace korivan
