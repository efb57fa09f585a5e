/// The invitations a player without a guild has received, seven to a page, each to accept or refuse.
#pragma once

#include "game/guild/records.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class InviteListView : public PopContainer {
public:
    static constexpr int kPageSize = 7;

    InviteListView();

    /// Goes to page 1 of them all.
    void updateInviteList(const std::vector<SCMDInviteInfo>& records);

private:
    class Pager;

    Ref<Sprite> _list;
    Ref<Pager> _pages;
};

} // namespace korivan
