/*
 * Asks for a player's name and sends one firework to that player through USE_FESTIVAL_GOOD. The
 * firework's id comes from setData and lasts until the dialog is next hidden, so it has to be set
 * anew for each gift. An empty name brings a message and keeps the dialog open.
 */
#include "game/bag/view/GiveFireworkDialog.hpp"

#include "game/bag/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kCentredInput = 5;

} // namespace

GiveFireworkDialog::GiveFireworkDialog() {
    setSize(303, 160);
    setImageTitle("title_GiveFirework");
    placeSymbol(*this, "commonBg1", 14, 28, 275, 76);
    addLabel(*this, "请输入要赠送的玩家的名字：",
             {.x = 24, .y = 36, .width = 255, .align = TextAlign::Center});
    input_ = place<CustomTextInput>(*this, 52, 64, kCentredInput);
    input_->setName("nameInput");
    input_->setSize(200, 30);
    addButton(*this, "确定", {.x = 52, .y = 112}, {this, &GiveFireworkDialog::give});
    addButton(*this, "取消", {.x = 169, .y = 112}, {this, [this] { setIsPop(false); }});
}

void GiveFireworkDialog::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // Showing leaves the id alone, so setData may be called before the dialog opens.
    if (!shown) {
        goodId_ = 0;
        input_->setText("");
    }
}

void GiveFireworkDialog::give() {
    if (input_->length() == 0) {
        Message::show("请输入玩家名");
        return;
    }
    dispatcher.dispatchEvent(EventName::USE_FESTIVAL_GOOD, {.type = FestivalGoodUse::kFireworks,
                                                            .goodId = goodId_,
                                                            .goodNum = 1,
                                                            .targetPlayerName = input_->text()});
    // Must follow the dispatch, because hiding clears both the id and the name that the event
    // carries.
    setIsPop(false);
}

} // namespace korivan
