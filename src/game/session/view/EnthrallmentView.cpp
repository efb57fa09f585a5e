/*
 * Asks for a name and an identity number, checks them roughly and dispatches them as an event for
 * others to send. `updateState` later hides the form and writes into `status_`, which lies in the
 * same area. This class only reads `finished`: whoever handles the answer must set it before
 * closing the window, or the closing raises the alert again.
 */
#include "game/session/view/EnthrallmentView.hpp"

#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "game/session/EnthrallmentController.hpp"
#include "game/session/events.hpp"
#include "platform/Random.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 410;
constexpr double kHeight = 355;
constexpr int kShortIdLength = 15;
constexpr int kLongIdLength = 18;
constexpr int kInputStyle = 3;

constexpr std::string_view kNotice =
    "<b><font color='#F5DFA0'>以下内容根据新闻出版总署对网络游戏未成年人防沉迷的要求实施：</font></b>\n"
    "1. 未满18周岁或身份信息不完整的用户将受到防沉迷系统的限制。\n"
    "2. 已满18周岁的用户填写身份信息后，游戏不受限制。\n"
    "<font color='#FF6A5A'>3. 未成年人游戏满3小时将被强制下线，并须休息5小时。</font>\n"
    "4. 目前仅接受15位或18位的中国居民身份证号码，持护照、军人证等其他证件的用户请与GM联系。\n"
    "<font color='#FF6A5A'>隐私说明：</font>"
    "您填写的身份信息属于个人隐私。除法律要求外，《Korivan》不会公开、编辑或透露这些信息。";

constexpr std::array kSampleNames{"张三", "李四", "王五"};
/// No region has the code 000000, so these belong to nobody.
constexpr std::array kSampleIds{"000000198001010011", "000000198506150022", "000000199012310033"};

// Name and number are drawn separately, so any of the nine pairs can appear. `at` throws rather
// than read past the array if a draw were out of range.
template <std::size_t Size>
const char* oneOf(const std::array<const char*, Size>& samples) {
    return samples.at(static_cast<std::size_t>(Random::getInstance().below(Size)));
}

/// Why the form cannot be sent; empty if it can.
std::string_view flawOf(const IdentityForm& form) {
    // The tests run in the order of the form, and the first failure is the one reported. Only the
    // length of the number counts: 15 and 18 characters pass, 16 gets the last message. The views
    // returned point to literals, so they outlive the call.
    const int idLength = text::length(form.id);
    if (form.name.empty()) {
        return "您没有填写您的真实姓名";
    }
    if (idLength == 0) {
        return "您的身份证号码不正确";
    }
    return idLength == kShortIdLength || idLength == kLongIdLength ? "" : "身份证长度不足";
}

} // namespace

EnthrallmentView::EnthrallmentView() {
    setName("playTimeWindow");
    setSize(kWidth, kHeight);
    setTextTitle("防沉迷系统", 0, true);
    placeSymbol(*this, "commonBg1", 12, 28, kWidth - 24, 278);
    addHtmlLabel(*this, kNotice,
                 {.x = 20, .y = 34, .width = kWidth - 40, .size = 12, .wrap = true, .leading = 8});
    buildForm();
    // A child of the window and not of `form_`, so it stays visible when `updateState` hides the
    // form. It starts empty because it overlaps the input row.
    status_ = addHtmlLabel(*this, "",
                           {.x = 20, .y = 256, .width = kWidth - 40, .size = 14, .align = TextAlign::Center});
    setHasCloseBtn(true);
}

void EnthrallmentView::buildForm() {
    form_ = add<Sprite>();
    addLabel(*form_, "姓名:", {.x = 20, .y = 246, .size = 14});
    name_ = place<CustomTextInput>(*form_, 60, 242, kInputStyle);
    name_->setName("name");
    name_->setSize(72, 28);
    name_->setRestrict("A-Za-z一-龥");

    addLabel(*form_, "身份证:", {.x = 138, .y = 246, .size = 14});
    id_ = place<CustomTextInput>(*form_, 190, 242, kInputStyle);
    id_->setName("id");
    id_->setSize(200, 28);
    id_->setMaxChars(kLongIdLength);
    // Letters are allowed because an 18-character number may end in the check character X.
    id_->setRestrict("0-9A-Za-z");

    addLabel(*form_, fmt::format("例如：{} {}", oneOf(kSampleNames), oneOf(kSampleIds)),
             {.x = 20, .y = 278, .size = 12, .color = 0xB8C4B0});
    addButton(*form_, "提交", {.x = 120, .y = 312, .width = 65, .height = 32, .style = 8},
              {this, &EnthrallmentView::submit});
    // Calls the override below, so cancelling counts as closing and raises the alert while
    // `finished` is false.
    addButton(*form_, "取消", {.x = 225, .y = 312, .width = 65, .height = 32, .style = 8},
              {this, [this] { setIsPop(false); }});
}

void EnthrallmentView::setIsPop(bool shown) {
    // Has to be read before the base class changes the state. Hiding a window that is already
    // closed therefore raises no alert.
    const bool isClosing = isPop() && !shown;
    PopContainer::setIsPop(shown);
    if (isClosing && !finished) {
        EnthrallmentController::getInstance().riseAlert();
    }
}

void EnthrallmentView::updateState(int type, int totalSeconds) {
    form_->setVisible(false);
    // Types up to `kAdult` get the adult text, and `totalSeconds` is ignored for them. The factor
    // is a double so that the milliseconds cannot overflow an int, which would happen from 2147484
    // seconds on; 10800 seconds become 10800000.
    if (type > EnthrallmentController::kAdult) {
        status_->setHtmlText("您的游戏剩余时间为: " + DateUtil::getBiaoCNString(totalSeconds * 1000.0));
    } else {
        status_->setHtmlText(
            "<font color='#FF0000'>您填写的身份证信息是成年人，不需要纳入防沉迷系统保护。</font>");
    }
}

void EnthrallmentView::submit() {
    const IdentityForm form{.name = name_->text(), .id = id_->text()};
    if (const std::string_view flaw = flawOf(form); !flaw.empty()) {
        Message::show(flaw);
    } else {
        // The window stays open after this, with the form still shown until `updateState` is
        // called.
        dispatcher.dispatchEvent(EventName::ENTHRALLMENT_POST_TO_7305, form);
    }
}

} // namespace korivan
