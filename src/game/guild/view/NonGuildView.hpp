/// The guild window of a player without a guild: a server page of the guilds of a realm, with the ways to
/// found a guild, to search and to see the invitations received.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class SocialTabs;
class CustomList;
class GuildPagingList;
struct SCMD40010;

class NonGuildView : public PopContainer {
public:
    static constexpr double kWidth = 760;
    static constexpr double kHeight = 430;

    NonGuildView();

    void setIsPop(bool shown) override;
    void updateGuildList(const SCMD40010& reply);
    /// The realm whose pages the pager asks for; 0 is all realms.
    void changeRealmIndex(int realm);
    /// The realm chosen, or the own realm while none has been.
    int realm() const;
    int maxPage() const { return maxPage_; }
    void clearUp() {}

private:
    void askForPage(int page);
    void search();

    Ref<CustomList> _guildList;
    Ref<GuildPagingList> _pages;
    /// The side menu of the social windows.
    Ref<SocialTabs> _menu;
    Ref<CustomButton> _createButton;
    Ref<CustomButton> _inviteListButton;
    Ref<CustomButton> _searchButton;
    /// -1 until the controller sets it.
    int _horde = -1;
    int maxPage_ = 1;
};

} // namespace korivan
