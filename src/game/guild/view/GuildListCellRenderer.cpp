/*
 * Fills a row with a guild's texts and colours them by hover state and realm. The buttons and the
 * hover handlers are set up once and read the row's current record when they fire, so the same row
 * can serve one guild after another. Without a record they do nothing.
 */
#include "game/guild/view/GuildListCellRenderer.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "game/guild/events.hpp"
#include "game/guild/view/guildTexts.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

// Counted from 0 in the order of the cells in show, so a column put before the realm must move
// this too.
constexpr int kRealm = 2;
// Must match both the cells in show and the widths in kColumns, as both loops run up to it.
constexpr int kColumnCount = 5;

} // namespace

GuildListCellRenderer::GuildListCellRenderer() {
    setName("guildRow");
    placeSymbol(*this, "GuildCommonListBg", 0, kHeight - 2, kWidth, 0);
    setColumns({std::begin(kColumns), std::end(kColumns)});
    frame_ = add<Shape>();
    frame_->graphics().lineStyle(1, guildText::kHover);
    frame_->graphics().drawRect(0, 0, kWidth - 1, kHeight - 1);
    frame_->setVisible(false);
    // The columns add up to 500, so the two buttons start at 504 and end at 650, inside the row's
    // 656.
    addButton(*this, "申请加入", {.x = 504, .y = 5, .width = 80, .height = 30, .name = "joinButton"},
              {this, [this] {
                   if (data().data.has_value()) {
                       // Applying needs only the guild's id, while the info view below gets the
                       // whole record.
                       bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, record().b_id.value);
                   }
               }});
    addButton(*this, "查看", {.x = 590, .y = 5, .width = 60, .height = 30, .name = "viewButton"},
              {this, [this] {
                   if (data().data.has_value()) {
                       bus().dispatchEvent(EventName::GUILD_RISE_GUILD_INFO_VIEW, record());
                   }
               }});
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { paint(true); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { paint(false); });
}

void GuildListCellRenderer::show(const SCMDGuildInfo& guild) {
    const std::string cells[] = {
        guild.c_name, guild.k_chief, RoleManager::realmName(guild.e_hordeId), guildText::level(guild.f_level),
        number::toText(guild.h_memberNumber.value) + "/" + number::toText(guild.i_memberMaxNumber.value)};
    for (int i = 0; i < kColumnCount; ++i) {
        column(i)->setText(cells[i]);
    }
    // Colours the new texts and removes a hover frame left from the guild shown before.
    paint(false);
}

void GuildListCellRenderer::paint(bool over) {
    // The pointer can cross a row that has no guild, and record() is read below.
    if (!data().data.has_value()) {
        return;
    }
    frame_->setVisible(over);
    for (int i = 0; i < kColumnCount; ++i) {
        const std::string text = column(i)->text();
        std::uint32_t color = guildText::kOnline;
        // Hover overrides the realm's colour; when the pointer leaves, the realm column gets its
        // own colour back.
        if (over) {
            color = guildText::kHover;
        } else if (i == kRealm) {
            color = guildText::realmColor(record().e_hordeId);
        }
        column(i)->setColor(color);
        column(i)->setText(text);
    }
}

} // namespace korivan
