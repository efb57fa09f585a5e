/*
 * Lays a text field over a ready-made skin and sends the vow to the server after BlockWordHelper
 * has gone over it. Typed text comes through sendTyped() and a ready reply through sendReply(),
 * and both end in send(), which hides the window unless the vow is empty. The face and reply
 * panels are made on first use and kept; toggle() puts them in or takes them out. The window
 * counts as shown while it has a parent, so no separate flag can disagree.
 */
#include "game/quests/view/MarrySay.hpp"

#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "display/Stage.hpp"
#include "game/chat/events.hpp"
#include "game/chat/inputPanels.hpp"
#include "game/quests/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kSendVow = 30028;
constexpr int kLongestVow = 100;
// insertFace() relies on this length both for the room left and for the new caret position, so the
// codes from the face panel must have it.
constexpr int kFaceCodeLength = 4;
constexpr int kFirstReply = 50;
constexpr int kEndOfReplies = 60;
constexpr Rect kInput{22, 48, 336, 84};
/// So that the picker fits between its button and the foot of the screen.
constexpr double kFaceScale = 0.8;

/// A panel that would reach beyond the screen is moved just far enough to be on it.
void toggle(Sprite& holder, const Ref<Sprite>& panel) {
    if (panel->parent()) {
        panel->removeFromParent();
        return;
    }
    // Added before measuring, since the bounds on the stage depend on the holder's position and
    // scale.
    holder.addChild(panel);
    const Rect box = panel->stageBounds();
    // With a screen 1000 wide, a panel 200 wide at 900 is moved to 800. The outer max() comes
    // last, so a panel larger than the screen starts at 0 and overhangs at the far side.
    const Point onScreen{std::max(0.0, std::min(box.x, StageProxy::width() - box.width)),
                         std::max(0.0, std::min(box.y, StageProxy::height() - box.height))};
    // Taking the difference of two converted points cancels the holder's own position and leaves
    // the shift in its units. At a holder scale of 2, a shift of -100 on the stage becomes -50
    // here.
    panel->move(panel->position() + holder.globalToLocal(onScreen) - holder.globalToLocal({box.x, box.y}));
}

} // namespace

MarrySay::MarrySay() : skin_(placeSymbol<Sprite>(*this, "showLoveBG")) {
    setName("marrySay");
    const Ref<DisplayObject> sendButton = skin_->child("send_btn");
    addLabel(*this, "发  送",
             {.x = sendButton->x(),
              .y = sendButton->y() + 6,
              .width = sendButton->width(),
              .align = TextAlign::Center});

    input_ = place<TextField>(*this, kInput.x, kInput.y);
    input_->setName("vow");
    input_->setSize(kInput.width, kInput.height);
    input_->setDefaultTextFormat({.size = 14, .color = 0xFFFFFF});
    input_->setType(TextFieldType::INPUT);
    input_->setMultiline(true);
    input_->setWordWrap(true);
    input_->setMaxChars(kLongestVow);
    input_->addEventListener(KeyboardEvent::KEY_DOWN, this, &MarrySay::onKeyDown);

    onTap(skin_->child("face_btn"), {this, &MarrySay::toggleFaces});
    onTap(skin_->child("say_btn"), {this, &MarrySay::toggleReplies});
    onTap(sendButton, {this, &MarrySay::sendTyped});
    setCloseButton(skin_->child("close_btn"));
    onTap(closeButton(), {this, [this] { setIsPop(false); }});
}

void MarrySay::setIsPop(bool shown) {
    if (!shown) {
        // The text field is left alone, so an unsent vow is there again at the next showing.
        // Showing an already open window does nothing, and so does not move it back to the centre.
        removeFromParent();
    } else if (!isPop()) {
        // Measured by the skin, because an open face or reply panel could widen the window's own
        // bounds.
        move((StageProxy::width() - skin_->width() * scaleX()) / 2,
             (StageProxy::height() - skin_->height() * scaleY()) / 2);
        LayerManager::windowLayer()->addChild(this);
        // The stage can be reached only once the window has been added to a layer.
        stage()->setFocus(input_);
    }
}

void MarrySay::toggleFaces() {
    if (!faces_) {
        const Ref<DisplayObject> button = skin_->child("face_btn");
        faces_ = makeFacePanel();
        faces_->setScale(kFaceScale);
        faces_->move(button->x(), button->y() + button->height());
        faces_->addEventListener(FaceEvent::INSERT_FACE, this, &MarrySay::insertFace);
    }
    toggle(*this, faces_);
}

void MarrySay::insertFace(const std::string& code) {
    // A code goes in whole or not at all: at 96 characters it still fits, at 97 it is left out.
    // The panel closes in both cases.
    if (input_->length() + kFaceCodeLength <= kLongestVow) {
        const int at = input_->caretIndex();
        // An empty range inserts at the caret and replaces nothing. Focus then returns to the
        // field, with the caret behind the code so that typing can go on.
        input_->replaceText(at, at, code);
        stage()->setFocus(input_);
        input_->setSelection(at + kFaceCodeLength, at + kFaceCodeLength);
    }
    faces_->removeFromParent();
}

void MarrySay::toggleReplies() {
    if (!replies_) {
        const Ref<DisplayObject> button = skin_->child("say_btn");
        replies_ = makeReplyPanel(kFirstReply, kEndOfReplies);
        // It is taller than the room above its button, which it must leave free.
        replies_->move(button->x() + button->width(), button->y() - replies_->height());
        replies_->addEventListener(FaceEvent::INSERT_REPLY, this, &MarrySay::sendReply);
    }
    toggle(*this, replies_);
}

void MarrySay::sendReply(const std::string& reply) {
    // Goes out at once without passing through the field, so a half-written vow survives. The
    // panel is removed as well, or it would still be open at the next showing.
    send(reply);
    replies_->removeFromParent();
}

void MarrySay::onKeyDown(const KeyboardEvent& event) {
    if (event.keyCode == KeyCode::ENTER) {
        // The field takes several lines, so Enter would otherwise add a line break. Here it sends,
        // and the key goes no further up.
        event.preventDefault();
        event.stopPropagation();
        sendTyped();
    }
}

void MarrySay::sendTyped() {
    send(input_->text());
    // Cleared after send() has read the text.
    input_->setText("");
}

void MarrySay::send(std::string_view vow) {
    // An empty vow leaves the window open for another try.
    if (vow.empty()) {
        Message::show("请输入您的爱意吧");
        return;
    }
    CustomSocket::getInstance().sendMessage(kSendVow, CCMD30028{BlockWordHelper::changeBlockWord(vow)});
    setIsPop(false);
}

} // namespace korivan
