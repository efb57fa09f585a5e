/*
 * Shows a banquet notice on the window layer, with two portraits, a text and a button that asks
 * the server for entry to the hall. The constructor builds the parts with an empty text; setTxt
 * and createHead fill in the content of a given notice afterwards. Having a parent is the shown
 * state, so setIsPop works by adding or removing the view, and enter sends its request without
 * closing it.
 */
#include "game/marriage/view/EnterMarryView.hpp"

#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kEnterHall = 12072;
constexpr double kWidth = 380;

} // namespace

EnterMarryView::EnterMarryView() : skin_(placeSymbol(*this, "EnterMarryMainBG")) {
    setName("enterMarryView");
    groom_ = place<FriendHead>(*this, 27, 45, 0, PlayerBaseVo::kMale);
    bride_ = place<FriendHead>(*this, 277, 45, 0, PlayerBaseVo::kFemale);
    for (const Ref<FriendHead>& head : {groom_, bride_}) {
        head->setScale(0.95);
    }
    text_ = addHtmlLabel(*this, "",
                         {.x = 24, .y = 134, .width = 332, .size = 14, .wrap = true, .name = "marryNotice"});
    const Ref<DisplayObject> button = placeSymbol(*this, "EnterMarryButton", 130, 204);
    button->setName("enterMarryButton");
    onTap(button, {this, &EnterMarryView::enter});
    const Ref<DisplayObject> close = placeSymbol(*this, "pop_btnClose", kWidth - 36, 4);
    close->setName("close");
    onTap(close, {this, [this] { setIsPop(false); }});
    setCloseButton(close);
}

void EnterMarryView::setTxt(std::string_view html) {
    text_->setHtmlText(html);
}

void EnterMarryView::createHead(int careerM, int careerW) {
    groom_->show(careerM, PlayerBaseVo::kMale);
    bride_->show(careerW, PlayerBaseVo::kFemale);
}

void EnterMarryView::setIsPop(bool shown) {
    if (!shown) {
        removeFromParent();
        return;
    }
    // The view is centred only as it goes onto the layer, so showing it twice does not move it.
    // The skin's size is multiplied by the view's own scale: a skin 400 wide at scale 0.5 on a
    // stage 1000 wide gives x = (1000 - 200) / 2 = 400.
    if (!isPop()) {
        move((StageProxy::width() - skin_->width() * scaleX()) / 2,
             (StageProxy::height() - skin_->height() * scaleY()) / 2);
        LayerManager::windowLayer()->addChild(this);
    }
}

void EnterMarryView::enter() {
    // Entering ends a transformation, so a transformed role is asked first and the request goes
    // out only from the alert's callback.
    if (ownRole().deform() > 0) {
        Alert::show("进入该场景会取消变身状态，您确定要进入吗？", "温馨提示", Alert::kQuestion,
                    {this, [] { send(kEnterHall); }}, {}, "确定", "取消");
        return;
    }
    send(kEnterHall);
}

} // namespace korivan
