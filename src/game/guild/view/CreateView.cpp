/*
 * Collects a guild name and a way to pay, then asks for the guild through a GUILD_CREATE event.
 * The token box switches the price label between 80000 and 0, and confirm reads the price back
 * from that label, so a coin of 0 is how the event expresses payment by token. The buy link raises
 * a separate BUY_GOOD event after a question and leaves the form alone. Every call to setIsPop
 * resets the form.
 */
#include "game/guild/view/CreateView.hpp"

#include "base/number.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/GameDispatcher.hpp"
#include "core/Tools.hpp"
#include "game/guild/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kMall = 1;
constexpr int kMostNameLength = 10;
constexpr double kValueX = 110;

} // namespace

CreateView::CreateView() {
    setName("createGuildView");
    setSize(380, 330);
    setImageTitle("CreateGuildViewTitle");
    placeSymbol(*this, "commonBg1", 10, 8, 360, 270);
    addLabel(*this, "创建者:", {.x = 30, .y = 24, .color = 0x00CC33});
    placeSymbol(*this, "commonTxtBg1", kValueX, 20, 180, 28);
    _creatorName = addLabel(*this, "", {.x = kValueX + 4, .y = 23, .width = 172});
    addLabel(*this, "帮派名称:", {.x = 30, .y = 62, .color = 0x00CC33});
    _guildName = place<CustomTextInput>(*this, kValueX, 58);
    _guildName->setName("guildNameInput");
    _guildName->setSize(180, 28);
    _guildName->setMaxChars(kMostNameLength);
    // In line with the values beside it.
    _guildName->setAlign(TextAlign::Left);
    addLabel(*this, "需要铜币:", {.x = 30, .y = 100, .color = 0x00CC33});
    placeSymbol(*this, "commonTxtBg1", kValueX, 96, 100, 28);
    _coin = addLabel(*this, "", {.x = kValueX + 4, .y = 99, .width = 92});
    _coin->setName("coinText");
    _useToken = addCheckBox(*this, "使用帮派令", {220, 100}, {this, &CreateView::onTokenChanged});
    _useToken->setName("useTokenBox");
    _buyToken = addLabel(*this, "购买", {.x = 320, .y = 100, .color = 0xFFFF00, .name = "buyTokenLink"});
    _buyToken->setUnderline(true);
    _buyToken->setMouseEnabled(true);
    onTap(_buyToken, {this, &CreateView::offerToken});
    addLabel(*this,
             "角色达到20级可创建帮派。\n\n帮派名称长度为2～10字符\n\n创建帮派需要消耗8万铜币或1块帮派令。",
             {.x = 30, .y = 138, .width = 320, .size = 14, .color = 0xE0D8B0, .wrap = true});
    _enterButton =
        addButton(*this, "确定", {.x = 90, .y = 286, .name = "enterButton"}, {this, &CreateView::confirm});
    _cancelButton = addButton(*this, "取消", {.x = 210, .y = 286, .name = "cancelButton"},
                              {this, [this] { setIsPop(false); }});
    // The background covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
    // Has to come after the widgets above, since it writes to four of them.
    reset();
}

// The reset runs before the base class changes the visibility, so the dialog opens with the role's
// present name, an empty guild name and the copper price.
void CreateView::setIsPop(bool shown) {
    reset();
    PopContainer::setIsPop(shown);
}

void CreateView::reset() {
    _creatorName->setText(ownRole().name());
    _guildName->setText("");
    // Set together with the box below so that the two agree: an unticked box goes with the copper
    // price.
    _coin->setText(number::toText(kCopper));
    _useToken->setSelected(false);
}

void CreateView::onTokenChanged() {
    _coin->setText(_useToken->selected() ? "0" : number::toText(kCopper));
}

void CreateView::offerToken() {
    // The price of 50 stands only in the question's text; the event names the token, a count of 1
    // and the mall, but no price.
    Alert::show("您是否确定花费50元宝购买帮派令", "", Alert::kYesNo,
                {this, [] {
                     bus().dispatchEvent(EventName::BUY_GOOD,
                                         {.id = kGuildToken, .num = 1, .mallType = kMall, .mallSubType = 0});
                 }});
}

void CreateView::confirm() {
    // A refused name is mended where it stands: the keys go on into the field, not to the game behind.
    _guildName->setFocus();
    const std::string name = _guildName->text();
    // Both helpers answer true for a name that is to be refused. No event goes out then, and the
    // typed name stays in the field.
    if (Tools::checkHanEnNum(name) || BlockWordHelper::checkBlockWord(name)) {
        toast("含有非法字符不能注册");
        return;
    }
    // The label's text becomes a number again here, 80000 or 0, so number::parseInt must be able
    // to read what number::toText wrote. The dialog is not closed by this call.
    bus().dispatchEvent(
        EventName::GUILD_CREATE,
        {.guildName = name, .creator = _creatorName->text(), .coin = number::parseInt(_coin->text())});
}

} // namespace korivan
