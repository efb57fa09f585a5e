/*
 * Vets a typed name for the role or its guild and announces it. setType chooses which of the two
 * is renamed, and that choice travels with the event, so it belongs before the player confirms. A
 * confirm trims the text and passes it through refusalOf; a refusal is shown and leaves the dialog
 * open, while a name that passes goes out as USER_CHANGENAME and closes it.
 */
#include "game/bag/view/ChangeNameView.hpp"

#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/ConfigManager.hpp"
#include "core/Tools.hpp"
#include "game/bag/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kCentredInput = 5;
constexpr int kMostCharacters = 8;
// Limits on the weight, not on the number of characters: two Chinese characters or four ASCII ones
// just reach 4, and six Chinese ones weigh 12 and are refused.
constexpr int kLeastWeight = 4;
constexpr int kMostWeight = 10;
constexpr char16_t kLastAscii = 127;

bool containsAny(std::string_view name, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [name](std::string_view part) { return text::contains(name, part); });
}

// Only the fixed words are compared in lower case; the helper gets the name as typed.
// checkBlockWord depends on the configuration switch, isAllow does not.
bool isSensitive(std::string_view name) {
    return containsAny(text::toLower(name), {"元宝", "销售", "korivan"}) || !BlockWordHelper::isAllow(name) ||
           (ConfigManager::getInstance().isBlockWords() && BlockWordHelper::checkBlockWord(name));
}

/// A Chinese character counts twice.
int weightOf(std::string_view name) {
    int weight = 0;
    for (const char16_t unit : text::toUtf16(name)) {
        weight += unit > kLastAscii ? 2 : 1;
    }
    return weight;
}

/// Empty for a name that passes.
std::string_view refusalOf(std::string_view name) {
    if (name.empty()) {
        return "请输入名字";
    }
    // True from this check means refusal.
    if (Tools::checkHanEnNum(name)) {
        return "您输入的名字含有非法字符！";
    }
    if (containsAny(name, {"<", ">", ",", "【", "】"})) {
        return "只能填入中文,字母,数字及下划线";
    }
    if (isSensitive(name)) {
        return "含有敏感词！";
    }
    const int weight = weightOf(name);
    return weight < kLeastWeight || weight > kMostWeight ? "名字长度不正确！" : "";
}

} // namespace

ChangeNameView::ChangeNameView() {
    setSize(250, 110);
    addLabel(*this, "名    字：", {.x = 12, .y = 31, .size = 15});
    input_ = place<CustomTextInput>(*this, 84, 28, kCentredInput);
    input_->setName("nameInput");
    input_->setStyle("upSkin", std::string("text_bg"));
    input_->setSize(150, 28);
    input_->setMaxChars(kMostCharacters);
    addButton(*this, "改名", {.x = 32, .y = 64, .height = 34}, {this, &ChangeNameView::rename});
    addButton(*this, "取消", {.x = 135, .y = 64, .height = 34}, {this, [this] { setIsPop(false); }});
}

void ChangeNameView::setType(int type) {
    type_ = type;
    const bool isRole = type == RenameRequest::kRole;
    setImageTitle(isRole ? "title_renameRole" : "title_renameGuild");
    // The prompt is real text in the field. Confirmed unchanged, it fails at the weight limit at
    // the latest, since its eight Chinese characters weigh 16.
    input_->setText(isRole ? "输入新的人物名字" : "输入新的帮派名字");
}

void ChangeNameView::rename() {
    const std::string name = text::trim(input_->text());
    if (const std::string_view refusal = refusalOf(name); !refusal.empty()) {
        Message::show(refusal);
        return;
    }
    dispatcher.dispatchEvent(EventName::USER_CHANGENAME, {type_, name});
    close();
}

} // namespace korivan
