/*
 * Lets the player send a wedding gift of copper, gold and a blessing, and lists the gifts given in
 * a scrolling pane. Sending and listing are separate paths: give checks the inputs, sends the
 * request and empties them, while an entry appears only when appendMarry is called with a gift.
 * Entries are stacked by their measured heights. A blessing's height can change after it was
 * added, so an entry reports RESIZED and restack lays out the whole list again. The window and its
 * entries share the order kept in entries_, oldest first.
 */
#include "game/marriage/view/GiveMarryView.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "display/Stage.hpp"
#include "game/chat/FaceText.hpp"
#include "game/chat/events.hpp"
#include "game/chat/inputPanels.hpp"
#include "game/marriage/MarryModel.hpp"
#include "game/marriage/records.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <charconv>
#include <cstdint>
#include <limits>

namespace korivan {
namespace {

constexpr int kGive = 48009;
constexpr int kLongestBlessing = 150;
// insertFace moves the caret on by this much, so it must equal the length of the codes the face
// panel delivers.
constexpr int kFaceCodeLength = 4;
// The window's width. Inside MarryTextField the class's own kWidth hides this one, so the entries
// are measured by that constant instead.
constexpr double kWidth = 450;
constexpr double kHeight = 430;
constexpr double kArtX = 15;
constexpr double kArtY = 38;
// 38 + 160 = 198, so the pane ends at 198 + 216 = 414, inside the window's height of 430.
constexpr double kPaneY = kArtY + 160;
constexpr double kPaneHeight = 216;
constexpr double kBlessingIndent = 20;
constexpr double kLineHeight = 40;
constexpr double kFaceScale = 0.8;

/// An empty input counts 0; a number beyond 32 bits is held at the largest.
int amountOf(const std::string& typed) {
    // Parsing in 64 bits lets an amount just over the int range reach the clamp: "3000000000" is
    // read whole and becomes 2147483647. Only a number too long for 64 bits takes the out-of-range
    // branch, with the same result.
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<int>::max();
    }
    if (error != std::errc{}) {
        return 0;
    }
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

} // namespace

// An entry

MarryTextField::MarryTextField() {
    setName("giftEntry");
    line_ = addHtmlLabel(*this, "", {.x = 0, .y = 0, .width = kWidth, .size = 13, .wrap = true});
    blessing_ = makeFaceText(kWidth - kBlessingIndent);
    blessing_->move(kBlessingIndent, kLineHeight);
    addChild(blessing_);
    // Converting the face codes can change the blessing's height, so the entry passes the news on
    // as RESIZED for its owner to lay out the list again.
    blessing_->addEventListener(FaceText::CONVERTED, this, [this] { dispatchEvent(RESIZED); });
}

// The order matters: the line's height is known only once its text is set, and the blessing is
// then moved from its provisional place to just below it. The name and the blessing are escaped
// because they come from players, while the tags written here must stay markup.
void MarryTextField::addMessage(const GiveVo& gift) {
    line_->setHtmlText(StringTool::changeTxt(
        "<font color='#00FFF0'>{0}</font> 赠予 <font color='#66ff34'>{1}铜钱</font> <font "
        "color='#ffea00'>{2}元宝</font>\n并对  新郎 新娘  说:",
        text::escapeMarkup(gift.name), gift.copper, gift.gold));
    blessing_->move(kBlessingIndent, line_->height());
    blessing_->appendChatText(text::escapeMarkup(gift.content));
}

double MarryTextField::height() const {
    return blessing_->y() + blessing_->height();
}

void MarryTextField::dispose() {
    if (blessing_) {
        blessing_->clear();
    }
    removeChildren();
    Sprite::dispose();
}

// The window

GiveMarryView::GiveMarryView() {
    setName("giveMarryView");
    setSize(kWidth, kHeight);
    setTextTitle("赠送贺礼");
    placeSymbol(*this, "GiveMarryMainBG", kArtX, kArtY);
    // The player's name is read once, here, so roleBaseInfo must be set before the window is made.
    addHtmlLabel(
        *this,
        StringTool::changeTxt("<font color='#00FFF0'>{0}</font>  <font color='#FF7E00'>赠予\n并对  新郎  "
                              "新娘  说话：</font>",
                              text::escapeMarkup(RoleManager::getInstance().roleBaseInfo->name())),
        {.x = kArtX + 8, .y = kArtY + 6, .width = 176, .size = 14, .wrap = true});
    placeSymbol(*this, "icon_copper", kArtX + 190, kArtY + 10);
    copper_ = place<CustomTextInput>(*this, kArtX + 214, kArtY + 6);
    copper_->setName("giftCopper");
    copper_->setSize(72, 26);
    copper_->setRestrict("0-9");
    placeSymbol(*this, "icon_gold", kArtX + 294, kArtY + 10);
    gold_ = place<CustomTextInput>(*this, kArtX + 318, kArtY + 6);
    gold_->setName("giftGold");
    gold_->setSize(72, 26);
    gold_->setRestrict("0-9");

    placeSymbol(*this, "text_bg", kArtX + 8, kArtY + 50, 330, 62);
    blessing_ = place<TextField>(*this, kArtX + 12, kArtY + 52);
    blessing_->setName("giftBlessing");
    blessing_->setSize(322, 58);
    blessing_->setDefaultTextFormat({.size = 14, .color = 0xFFFFFF});
    blessing_->setType(TextFieldType::INPUT);
    blessing_->setMultiline(true);
    blessing_->setWordWrap(true);
    blessing_->setMaxChars(kLongestBlessing);
    // In a multiline field Enter would insert a line break. The default is prevented so that the
    // key sends the gift instead, and propagation is stopped so that no listener further up takes
    // the same key press.
    blessing_->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (event.keyCode == KeyCode::ENTER) {
            event.preventDefault();
            event.stopPropagation();
            give();
        }
    });
    faceButton_ = placeSymbol(*this, "FaceIcon", kArtX + 346, kArtY + 50);
    faceButton_->setName("giftFaces");
    onTap(faceButton_, {this, &GiveMarryView::toggleFaces});
    const Ref<DisplayObject> giveButton = placeSymbol(*this, "GiveMarryButton", kArtX + 330, kArtY + 84);
    giveButton->setName("giveMarryButton");
    onTap(giveButton, {this, &GiveMarryView::give});

    pane_ = place<CustomVScrollPane>(*this, kArtX + 6, kPaneY, MarryTextField::kWidth + 14, kPaneHeight, 3U);
    pane_->setName("gifts");
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    // Hidden until the entries outgrow the pane; appendMarry and restack show it.
    pane_->verticalScrollBar()->setVisible(false);
}

void GiveMarryView::give() {
    const std::string copperText = copper_->text();
    const std::string goldText = gold_->text();
    const std::string blessing = blessing_->text();
    // One empty amount is enough to go on, since amountOf counts it as 0: copper "500" with an
    // empty gold field sends 500 and 0.
    if (copperText.empty() && goldText.empty()) {
        Message::show("亲爱的朋友，请别忘记把您的礼物送给两位新人哦!");
        return;
    }
    if (blessing.empty()) {
        Message::show("亲爱的朋友，请您送上对两位新人的祝福吧!");
        return;
    }
    const int copper = amountOf(copperText);
    const int gold = amountOf(goldText);
    const PlayerInfoVo& own = *RoleManager::getInstance().roleInfo;
    // Both balances are compared with the amounts before anything is sent. A refusal returns early
    // and leaves the inputs as typed, so the player can correct them.
    if (own.copper() < copper) {
        Message::show("铜币不足");
        return;
    }
    if (own.glod() < gold) {
        Message::show("元宝不足");
        return;
    }
    send(kGive, CCMD48009{.a_copper = copper, .b_gold = gold, .c_content = blessing});
    // The inputs are emptied at once, without waiting for the server's reply, and the focus goes
    // back to the blessing for the next gift.
    initInput();
    if (stage()) {
        stage()->setFocus(blessing_);
    }
}

void GiveMarryView::initInput() {
    copper_->setText("");
    gold_->setText("");
    blessing_->setText("");
}

// The panel is made on the first tap and kept, so its listener is added just once; later taps only
// attach or detach it. It opens with its right edge on the button's right edge and its bottom on
// the button's top.
void GiveMarryView::toggleFaces() {
    if (!faces_) {
        faces_ = makeFacePanel();
        faces_->setScale(kFaceScale);
        faces_->addEventListener(FaceEvent::INSERT_FACE, this, &GiveMarryView::insertFace);
    }
    if (faces_->parent()) {
        faces_->removeFromParent();
        return;
    }
    addChild(faces_);
    faces_->move(faceButton_->x() + faceButton_->width() - faces_->width(),
                 faceButton_->y() - faces_->height());
}

void GiveMarryView::insertFace(const std::string& code) {
    // Equal start and end make replaceText an insertion. The caret is read before the focus and
    // text change, then set behind the code: inserted at 10, a code of four characters leaves it
    // at 14.
    const int at = blessing_->caretIndex();
    blessing_->replaceText(at, at, code);
    faces_->removeFromParent();
    if (stage()) {
        stage()->setFocus(blessing_);
    }
    blessing_->setSelection(at + kFaceCodeLength, at + kFaceCodeLength);
}

void GiveMarryView::appendMarry(const GiveVo& gift) {
    // A new entry starts where the last one ends, so entries at 0 and 60 with heights 60 and 55
    // put the third at 115. An empty list starts at 0.
    const double top = entries_.empty() ? 0 : entries_.back()->y() + entries_.back()->height();
    const auto entry = make<MarryTextField>();
    entry->addMessage(gift);
    entry->move(0, top);
    // A conversion that ends inside addMessage is already in the height read below; one that ends
    // later arrives here and goes through restack.
    entry->addEventListener(MarryTextField::RESIZED, this, &GiveMarryView::restack);
    const Ref<ScrollPaneContent> content = pane_->content();
    content->addChildAt(entry, content->numChildren());
    entries_.push_back(entry);
    content->setWidth(MarryTextField::kWidth);
    content->setHeight(top + entry->height());
    pane_->update();
    // Content of exactly 216 still fits and shows no bar. Beyond that the list jumps to its newest
    // entry, using the bar's maximum as it stands after the pane's update.
    if (content->height() > kPaneHeight) {
        pane_->verticalScrollBar()->setVisible(true);
        pane_->verticalScrollBar()->setScrollPosition(pane_->verticalScrollBar()->maxScrollPosition());
    }
}

// One entry's growth shifts all those after it, so the positions are summed afresh from the top.
// When the list is taller than the pane, this also scrolls to the end again.
void GiveMarryView::restack() {
    double top = 0;
    for (const Ref<MarryTextField>& entry : entries_) {
        entry->move(0, top);
        top += entry->height();
    }
    pane_->content()->setHeight(top);
    pane_->update();
    if (top > kPaneHeight) {
        pane_->verticalScrollBar()->setVisible(true);
        pane_->verticalScrollBar()->setScrollPosition(pane_->verticalScrollBar()->maxScrollPosition());
    }
}

void GiveMarryView::clear() {
    const Ref<ScrollPaneContent> content = pane_->content();
    // The entries are disposed while entries_ still holds them. The list is emptied together with
    // the content, because appendMarry takes the next position from its last entry.
    for (const Ref<MarryTextField>& entry : entries_) {
        entry->dispose();
    }
    entries_.clear();
    content->clear();
    pane_->update();
}

} // namespace korivan
