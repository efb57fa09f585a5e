/*
 * Lays out a fixed card of captions and empty values once, then overwrites the values for
 * whichever guild is passed in. The constructor keeps a reference to each value field, and
 * updateInfo writes to all of them, so nothing of the previous guild remains. It can be called
 * again for another guild without rebuilding the window.
 */
#include "game/guild/view/InfoView.hpp"

#include "base/number.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/guildTexts.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/controls/TextArea.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kCaption = 0x00CC33;

// Builds a caption with its plate and returns the empty text on the plate for updateInfo to fill.
// The plate starts 46 right of the caption and the text is inset by 2 on both sides: at x 24 with
// width 364, the plate spans 70 to 434 and the text 72 to 432.
Ref<CustomTextfield> addValue(PopContainer& card, std::string_view caption, double x, double y,
                              double width) {
    addLabel(card, caption, {.x = x, .y = y + 4, .size = 15, .color = kCaption});
    placeSymbol(card, "commonTxtBg1", x + 46, y, width, 28);
    return addLabel(card, "",
                    {.x = x + 48, .y = y + 3, .width = width - 4, .size = 15, .align = TextAlign::Center});
}

} // namespace

InfoView::InfoView() {
    setName("guildInfoView");
    setSize(460, 360);
    setImageTitle("GuildInfoViewTitle");
    placeSymbol(*this, "commonBg1", 10, 8, 440, 342);
    name_ = addValue(*this, "帮派:", 24, 20, 364);
    realm_ = addValue(*this, "阵营:", 24, 58, 80);
    level_ = addValue(*this, "等级:", 170, 58, 70);
    members_ = addValue(*this, "人数:", 306, 58, 80);
    chief_ = addValue(*this, "帮主:", 24, 96, 160);
    money_ = addValue(*this, "资金:", 250, 96, 138);
    experience_ = addValue(*this, "经验:", 24, 134, 364);
    Message::readsAsWords(placeSymbol(*this, "GuildNoticeBarBg", 24, 174, 412, 24));
    notice_ = place<TextArea>(*this, 24, 202);
    notice_->setName("guildInfoNotice");
    notice_->setSize(412, 138);
    notice_->setEditable(false);
    notice_->setTextFormat({.font = "宋体", .size = 15, .color = 0xFFFFFF, .align = TextAlign::Left});
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void InfoView::updateInfo(const SCMDGuildInfo& info) {
    name_->setText(info.c_name);
    realm_->setText(RoleManager::realmName(info.e_hordeId));
    level_->setText(guildText::level(info.f_level));
    // Current and greatest number share one field, as in 12/50.
    members_->setText(number::toText(info.h_memberNumber.value) + "/" +
                      number::toText(info.i_memberMaxNumber.value));
    chief_->setText(info.k_chief);
    money_->setText(number::toText(info.l_money.value));
    experience_->setText(number::toText(info.g_exp.value));
    notice_->setText(info.d_notice);
}

} // namespace korivan
