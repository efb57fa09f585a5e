/*
 * Builds the form for writing to the game masters and sends what was entered. submit trims and
 * checks the title and then the content, raises MAIL_TO_GM on the dispatcher and closes the
 * window. The CLOSE_CONTAINER listener then empties both text fields, while the chosen kind is
 * kept for the next time.
 */
#include "game/mail/view/MailGMView.hpp"

#include "base/text.hpp"
#include "display/text/TextField.hpp"
#include "game/mail/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;
constexpr int kTitleChars = 24;
constexpr int kTextChars = 260;
/// Ideographs, letters, digits, the underscore and six marks; no blank.
constexpr char kTextCharacters[] = "\u4e00-\u9fa5_A-Za-z0-9,.，。?？";
constexpr const char* kKinds[] = {"BUG", "投诉", "建议", "其它"};

} // namespace

MailGMView::MailGMView() {
    setName("mailGMWindow");
    setSize(kWidth, kHeight);
    setImageTitle("GMtitle");
    placeSymbol(*this, "commonBg1", 14, 10, kWidth - 28, 360);
    kinds_ = make<RadioButtonGroup>();
    for (int index = 0; index < 4; ++index) {
        // The four buttons stand 84 apart, at x 40, 124, 208 and 292, and their names count from
        // one, kind1 to kind4.
        addRadioButton(*this, kinds_, kKinds[index], {40.0 + index * 84, 24})
            ->setName("kind" + std::to_string(index + 1));
    }
    kinds_->setSelectedIndex(0);
    addLabel(*this, "主题：", {.x = 40, .y = 64, .color = 0xF5D77A});
    title_ = place<CustomTextInput>(*this, 96, 60);
    title_->setName("title");
    title_->setAlign(TextAlign::Left);
    title_->setSize(264, 28);
    title_->setMaxChars(kTitleChars);
    placeSymbol(*this, "text_bg", 36, 98, 328, 168);
    text_ = place<CustomUIScrollBar>(*this, 40, 102, 306, 160, CustomUIScrollBar::BarSide::RIGHT, false, 16);
    text_->setName("text");
    text_->setType(TextFieldType::INPUT);
    text_->setMultiline(true);
    text_->setMaxChar(kTextChars);
    text_->setStrict(kTextCharacters);
    addLabel(
        *this,
        "请各位玩家把出现的问题详细的描述下发给我们，包括您的操作步骤及产生的问题，以便我们进行查证和修复！",
        {.x = 40, .y = 276, .width = 320, .size = 14, .color = 0xD8CBA8, .wrap = true});
    addButton(*this, "提交", {.x = 90, .y = 380, .width = 90, .name = "submit"}, {this, &MailGMView::submit});
    addButton(*this, "取消", {.x = 220, .y = 380, .width = 90, .name = "cancel"},
              {this, [this] { setIsPop(false); }});
    addEventListener(CLOSE_CONTAINER, this, [this] {
        title_->setText("");
        text_->setText("");
    });
}

void MailGMView::openWindow() {
    setIsPop(!isPop());
}

void MailGMView::setIsPop(bool shown) {
    // The other containers are removed while this window still counts as closed, and it opens
    // after that. A call that shows an open window or hides it goes straight to the base class.
    if (shown && !isPop()) {
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        setCenter();
        return;
    }
    PopContainer::setIsPop(shown);
}

void MailGMView::submit() {
    const std::string title = text::trim(title_->text());
    // A title made of blanks counts as empty. A failed check returns with the window open, so what
    // was typed stays in the fields.
    if (title.empty()) {
        Alert::show("请输入信件主题");
        return;
    }
    const std::string content = text::trim(text_->text());
    if (content.empty()) {
        Alert::show("请输入信件内容");
        return;
    }
    // The kind goes out counted from one, while the group counts from zero: the second button has
    // index 1 and is sent as type 2.
    dispatcher.dispatchEvent(EventName::MAIL_TO_GM,
                             {.type = kinds_->selectedIndex() + 1, .title = title, .content = content});
    setIsPop(false);
}

} // namespace korivan
