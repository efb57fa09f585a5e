/*
 * Lists guilds page by page under the panel of allied guilds, and offers a merge or an alliance in
 * each row but that of the player's own guild. The realm buttons and the name search dispatch
 * events, while the pager asks the controller for a page directly. Replies come in through
 * SetData(), which sorts the guilds, rebuilds the rows and sets the pager. The realm being
 * browsed, currentShowRealm, changes with the buttons; ownRealm_ stays fixed and decides the
 * sorting and the actions offered.
 */
#include "game/guild/view/OtherGuildsSprite.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/view/GuildUnion.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <functional>

namespace korivan {
namespace {

constexpr double kWidth = 700;
constexpr double kListY = 86;
constexpr double kRowHeight = 30;
constexpr int kOtherGuilds = 2;
// The six widths add up to 700, the width of the list. Rows and header both use them, so a change
// moves the two together.
constexpr double kColumns[] = {140, 110, 70, 60, 90, 230};
constexpr const char* kHeads[] = {"帮派", "帮主", "阵营", "等级", "成员数", "操作"};

/// A guild of the list: guilds of the own realm may merge, those of the others ally; the own guild offers
/// nothing.
class OtherGuildListCellRenderer : public Sprite {
public:
    OtherGuildListCellRenderer(const SCMDGuildInfo& guild, int ownRealm) {
        setName("otherGuild" + number::toText(guild.b_id));
        placeSymbol(*this, "commonTxtBg1", 0, 0, kWidth - 20, kRowHeight - 2);
        const std::string cells[] = {guild.c_name, guild.k_chief, RoleManager::realmName(guild.e_hordeId),
                                     number::toText(guild.f_level),
                                     number::toText(guild.h_memberNumber) + "/" +
                                         number::toText(guild.i_memberMaxNumber)};
        // Runs on through the five text cells and ends at 470, where the sixth column with the
        // action buttons begins.
        double x = 0;
        for (std::size_t column = 0; column < std::size(cells); ++column) {
            addLabel(*this, cells[column],
                     {.x = x, .y = 5, .width = kColumns[column], .size = 14, .align = TextAlign::Center});
            x += kColumns[column];
        }
        // The request lambdas copy the id because they outlive the constructor, and guild refers
        // to an element of a list that SetData() drops after its loop.
        const int id = guild.b_id;
        // Returning here leaves the player's own row with its texts but without buttons.
        if (id == ownRole().bangID) {
            return;
        }
        if (guild.e_hordeId == ownRealm) {
            addAction("兼并", x, "annex",
                      [id] { send(40057, CCMD40057{.a_guildId = id, .b_type = CCMD40057::kAnnex}); });
            // Each button is 66 wide, so a step of 74 leaves a gap of 8: the two start at 478 and
            // 552.
            addAction("归附", x + 74, "attach",
                      [id] { send(40057, CCMD40057{.a_guildId = id, .b_type = CCMD40057::kAttach}); });
        } else {
            addAction("联盟", x, "ally", [id] { send(40088, CCMD40088{.a_guildId = id}); });
        }
    }

private:
    // Adds the margin of 8 to x itself, so callers pass the column's left edge.
    void addAction(std::string label, double x, std::string name, std::function<void()> request) {
        addButton(*this, std::move(label),
                  {.x = x + 8, .y = 1, .width = 66, .height = 26, .name = std::move(name)},
                  {this, [request = std::move(request)] { request(); }});
    }
};

} // namespace

OtherGuildsSprite::OtherGuildsSprite(int ownRealm) : currentShowRealm(ownRealm), ownRealm_(ownRealm) {
    setName("otherGuilds");
    union_ = place<GuildUnion>(*this, 10, 4, ownRealm);
    placeSymbol(*this, "listTitleBg", 0, kListY, kWidth, 26);
    double x = 0;
    for (std::size_t column = 0; column < std::size(kHeads); ++column) {
        addLabel(*this, kHeads[column],
                 {.x = x,
                  .y = kListY + 3,
                  .width = kColumns[column],
                  .color = 0xF5D77A,
                  .align = TextAlign::Center});
        x += kColumns[column];
    }
    pane_ = place<CustomVScrollPane>(*this, 0, kListY + 28, kWidth, 7 * kRowHeight);
    pane_->setName("otherGuildPane");
    rows_ = make<ScrollPaneContent>();
    rows_->setName("otherGuildRows");
    pane_->setContent(rows_);

    // The pane starts at 114 and shows seven rows of 30, so with the gap of 8 this is 332.
    const double bottom = kListY + 28 + 7 * kRowHeight + 8;
    pages_ = place<CustomPages>(*this, 0, bottom);
    pages_->addEventListener(CustomPages::PAGES_CHANGE, this, &OtherGuildsSprite::onPageChange);
    addLabel(*this, "帮派名称:", {.x = 200, .y = bottom + 6, .size = 14, .color = 0xF5D77A});
    name_ = place<CustomTextInput>(*this, 270, bottom);
    name_->setName("otherGuildName");
    name_->setSize(120, 30);
    addButton(*this, "查找", {.x = 396, .y = bottom - 2, .width = 66, .name = "otherGuildSearch"},
              {this, &OtherGuildsSprite::search});
    // Realms are numbered from 1. The buttons start at 472, 548 and 624, and the last ends at 696,
    // just inside the width of 700.
    for (int realm = 1; realm <= 3; ++realm) {
        addButton(*this, RoleManager::realmName(realm),
                  {.x = 472.0 + (realm - 1) * 76,
                   .y = bottom - 2,
                   .width = 72,
                   .name = "realm" + std::to_string(realm)},
                  {this, [this, realm] { showRealm(realm); }});
    }
}

void OtherGuildsSprite::showRealm(int realm) {
    // Set before the event goes out, so that a listener or a later page turn already sees the new
    // realm.
    currentShowRealm = realm;
    bus().dispatchEvent(EventName::GUILD_OTHER_GUILDES, realm);
}

void OtherGuildsSprite::search() {
    // Leaves currentShowRealm as it was; only the realm buttons change it here.
    bus().dispatchEvent(EventName::GUILD_SEARCH, {.horde = 0, .guildName = name_->text(), .chiefName = ""});
}

/// Turning pages shows the list of the realm chosen, even after a search by name.
void OtherGuildsSprite::onPageChange(int page) {
    // A page change caused by SetData() itself must not ask for the page that has just arrived, or
    // each reply could bring on another request.
    if (!settingPages_) {
        GuildController::getInstance().Send40010(page, kOtherGuilds, currentShowRealm);
    }
}

// Works on its own copy, so the reply stays unchanged. With own realm 1, guilds of realm 2, realm
// 1 at level 3, realm 3 and realm 1 at level 5 come out as level 5, level 3, realm 2, realm 3.
std::vector<SCMDGuildInfo> OtherGuildsSprite::ordered(std::vector<SCMDGuildInfo> guilds, int ownRealm) {
    // Returns the range of the other realms' guilds, so its begin is also the end of the own
    // realm's part, the only part sorted below.
    const auto others = std::ranges::stable_partition(
        guilds, [ownRealm](const SCMDGuildInfo& guild) { return guild.e_hordeId == ownRealm; });
    // Guilds equal in both level and members keep the order in which they came.
    std::stable_sort(guilds.begin(), others.begin(), [](const SCMDGuildInfo& a, const SCMDGuildInfo& b) {
        return a.f_level != b.f_level ? a.f_level > b.f_level : a.h_memberNumber > b.h_memberNumber;
    });
    return guilds;
}

void OtherGuildsSprite::SetData(const SCMD40010& reply) {
    rows_->clear();
    for (const SCMDGuildInfo& guild : ordered(reply.c_records, ownRealm_)) {
        rows_->addRow(make<OtherGuildListCellRenderer>(guild, ownRealm_), 2);
    }
    pane_->update();
    // A reply with a page below 1 replaces the rows but leaves the pager as it stands.
    if (reply.b_currentPage >= 1) {
        settingPages_ = true;
        // A count of 0 pages is raised to 1, so that page 1 lies within the range.
        pages_->update(std::max<int>(reply.a_pageNum, 1), reply.b_currentPage);
        settingPages_ = false;
    }
}

} // namespace korivan
