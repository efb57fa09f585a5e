/*
 * Offers six actions on a guild member and narrows them to copying the name when he is offline.
 * setData stores the member and greys the other buttons, and resetButtons makes them all usable
 * again. The hover and click handlers ask answers() first, so a greyed item stays inert whatever
 * its look.
 */
#include "game/guild/view/GuildMemberMenu.hpp"

#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x666666;

void paint(CustomButton& item, std::uint32_t color) {
    item.setTextFormat({.font = "Arial", .size = 16, .color = color});
}

} // namespace

GuildMemberMenu::GuildMemberMenu()
    : CustomBtnMenu({{"发起私聊", RISE_PRIVATE_MESSAGE},
                     {"组队邀请", TEAM_INVITE},
                     {"发起交易", RISE_TRANSACATION},
                     {"查看装备", RISE_PLAYER_INFO},
                     {"加为好友", FRIEND_INVITE},
                     {"复制名字", COPY}}) {
    setName("guildMemberMenu");
}

// Restores the buttons' look and state but keeps data_, so the handlers still judge by the last
// member set.
void GuildMemberMenu::resetButtons() {
    for (const Ref<CustomButton>& item : defaultBtnArr) {
        item->setEnabled(true);
        item->setUseHandCursor(true);
        paint(*item, kWhite);
    }
    CustomBtnMenu::resetButtons();
}

// This only ever disables. After an offline member the buttons must be reset before an online one
// is set, or they stay grey.
void GuildMemberMenu::setData(const SCMDMemberInfo& member) {
    data_ = member;
    if (member.i_isOnline != 0) {
        return;
    }
    for (const Ref<CustomButton>& item : menuBtnArr) {
        if (item->name() != COPY) {
            item->setEnabled(false);
            item->setUseHandCursor(false);
            paint(*item, kGrey);
        }
    }
}

bool GuildMemberMenu::answers(const CustomButton& item) const {
    // Before the first setData there is no member, and no item answers.
    return data_ && (data_->i_isOnline != 0 || item.name() == COPY);
}

void GuildMemberMenu::onItemOver(CustomButton& item) {
    if (answers(item)) {
        CustomBtnMenu::onItemOver(item);
    }
}

void GuildMemberMenu::onItemOut(CustomButton& item) {
    if (answers(item)) {
        CustomBtnMenu::onItemOut(item);
    }
}

void GuildMemberMenu::onItemClick(CustomButton& item) {
    if (answers(item)) {
        CustomBtnMenu::onItemClick(item);
    }
}

} // namespace korivan
