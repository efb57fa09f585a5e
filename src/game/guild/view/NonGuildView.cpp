/*
 * Shows a player without a guild a paged list of guilds, with buttons that open the views for
 * creating a guild, for invitations and for searching. A jump in the pager goes to askForPage(),
 * which requests that page for the current realm, and the reply is handed to updateGuildList() to
 * fill the list and the pager. The buttons only dispatch events, so the views they open are
 * handled elsewhere. The realm is the player's own until changeRealmIndex() sets another.
 */
#include "game/guild/view/NonGuildView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/friends/SocialTabs.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildListCellRenderer.hpp"
#include "game/guild/view/GuildPagingList.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan {
namespace {

constexpr double kListX = 90;
// Sent with each page request from this window; OtherGuildsSprite sends 2 in the same position.
constexpr int kGuildListType = 1;

} // namespace

NonGuildView::NonGuildView() {
    setName("nonGuildView");
    setSize(kWidth, kHeight);
    setImageTitle("GuildViewTitle");
    _menu = place<SocialTabs>(*this, 6, 6, *this, std::vector{SocialTabs::kGuild},
                              Callback<int>(this, [](int) {}));
    // Starts at 84 and is 670 wide, so it ends at 754, 6 short of the window's right edge.
    placeSymbol(*this, "commonBg1", kListX - 6, 6, kWidth - kListX, 366);
    placeSymbol(*this, "GuildListHeadBg", kListX, 12, GuildListCellRenderer::kWidth, 26);
    _guildList = place<CustomList>(*this, kListX, 40);
    _guildList->setName("guildList");
    _guildList->setCellRenderer<GuildListCellRenderer>();
    _guildList->setRowHeight(GuildListCellRenderer::kHeight);
    _guildList->setSize(GuildListCellRenderer::kWidth + 12, 282);
    _guildList->setSelectable(false);
    // The pager is handed the list it works on, so the list has to be created first.
    _pages = place<GuildPagingList>(*this, 0, 330, _guildList, 1);
    _pages->setName("guildPages");
    _pages->centerOn(kListX + GuildListCellRenderer::kWidth / 2);
    _pages->addEventListener(GuildPagingList::JUMP, this, &NonGuildView::askForPage);
    // Stays hidden until a reply brings at least one guild.
    _pages->setVisible(false);

    // The fields shared by the three buttons; each copy adds its own x and name. Steps of 120 with
    // a width of 100 leave gaps of 20.
    const ButtonSpec spec{.y = 382, .width = 100};
    ButtonSpec create = spec;
    create.x = 250;
    create.name = "createButton";
    _createButton = addButton(*this, "创建帮派", create,
                              {this, [] { bus().dispatchEvent(EventName::GUILD_RISE_GUILD_CREATE_VIEW); }});
    ButtonSpec invitations = spec;
    invitations.x = 370;
    invitations.name = "inviteListButton";
    _inviteListButton =
        addButton(*this, "受邀列表", invitations,
                  {this, [] { bus().dispatchEvent(EventName::GUILD_RISE_INVITE_LIST_VIEW); }});
    ButtonSpec searching = spec;
    searching.x = 490;
    searching.name = "searchButton";
    _searchButton = addButton(*this, "查找", searching, {this, &NonGuildView::search});
    // The list's background covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void NonGuildView::setIsPop(bool shown) {
    // The base class has to run for both showing and hiding; the menu entry is marked again only
    // on showing.
    PopContainer::setIsPop(shown);
    if (shown) {
        _menu->highlight(SocialTabs::kGuild);
    }
}

void NonGuildView::updateGuildList(const SCMD40010& reply) {
    _pages->setVisible(!reply.c_records.empty());
    // Kept because search() needs the page count after the reply is gone.
    maxPage_ = reply.a_pageNum;
    _pages->updateData(reply.a_pageNum, reply.c_records, reply.b_currentPage);
}

void NonGuildView::changeRealmIndex(int realm) {
    _horde = realm;
}

int NonGuildView::realm() const {
    // Only a negative value falls back to the own realm. Zero is a real choice, all realms, and is
    // passed on as it is.
    return _horde < 0 ? ownRole().realm : _horde;
}

void NonGuildView::askForPage(int page) {
    GuildController::getInstance().Send40010(page, kGuildListType, realm());
}

void NonGuildView::search() {
    // Puts the pager on page 1 of the page count last received, which is 1 before the first reply.
    _pages->update(maxPage_, 1);
    bus().dispatchEvent(EventName::GUILD_RISE_GUILD_CHECK_VIEW);
}

} // namespace korivan
