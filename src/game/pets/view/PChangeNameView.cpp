/*
 * Asks for a new name, checks it locally and raises the rename event for a pet or a mount,
 * depending on the view type. A pet arrives through setData and a mount through setShareData, and
 * one of them must come before rename has anything to send. A refused name leaves the window open
 * with a toast.
 */
#include "game/pets/view/PChangeNameView.hpp"

#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/ConfigManager.hpp"
#include "core/Tools.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"

namespace korivan {
namespace {

constexpr int kMostCharacters = 8;
// Room for eight narrow characters or four wide ones.
constexpr int kMostWeight = 8;
constexpr char16_t kLastNarrow = 0xFF;

/// A character beyond U+00FF counts twice.
int weightOf(std::string_view name) {
    int weight = 0;
    // Counts UTF-16 units, so two Latin letters and two Chinese characters weigh 6, and a
    // character that needs a surrogate pair weighs 4.
    for (const char16_t unit : text::toUtf16(name)) {
        weight += unit > kLastNarrow ? 2 : 1;
    }
    return weight;
}

} // namespace

PChangeNameView::PChangeNameView(int viewType) : viewType_(viewType) {
    setName(viewType == 0 ? "petRenameWindow" : "mountRenameWindow");
    setSize(400, 150);
    if (viewType == 0) {
        setImageTitle("_pet_change_name_title", 17);
    } else {
        setImageTitle("horseFeedTitle");
    }
    txtName_ = createTextField("请输入新名字", 100, 40, 200, 30);
    txtName_->setName("nameInput");
    txtName_->setMaxChars(kMostCharacters);
    createButton("改名", 100, 90, 90, 32, this)
        ->addEventListener(MouseEvent::CLICK, this, &PChangeNameView::rename);
    createButton("取消", 210, 90, 90, 32, this)->addEventListener(MouseEvent::CLICK, this, [this] {
        setIsPop(false);
    });
}

void PChangeNameView::setData(const Ref<PetVo>& pet) {
    BasePetPopContainer::setData(pet);
    if (pet) {
        txtName_->setText(pet->d_name);
    }
}

// The first failed check decides the message. The views point to literals, so they outlive the
// call.
std::string_view PChangeNameView::refusalOf(std::string_view name) {
    const int weight = weightOf(name);
    if (weight == 0) {
        return "名字不能为空!";
    }
    if (weight > kMostWeight) {
        return "名字大于4个中文字符";
    }
    // isAllow applies in any case, the block-word list only while the configuration turns it on.
    if (!BlockWordHelper::isAllow(name) ||
        (ConfigManager::getInstance().isBlockWords() && BlockWordHelper::checkBlockWord(name))) {
        return "女神名包含敏感词";
    }
    return Tools::checkHanEnNum(name) ? "您输入的昵称含有非法字符！" : "";
}

void PChangeNameView::rename() {
    // Trimmed before the check, so a name made of blanks counts as empty.
    const std::string name = text::trim(txtName_->text());
    if (const std::string_view refusal = refusalOf(name); !refusal.empty()) {
        toast(refusal);
        return;
    }
    if (viewType_ == 0) {
        if (data()) {
            dispatcher.dispatchEvent(EventName::PET_CHANGE_NAME, {.id = data()->a_id, .name = name});
        }
    } else if (mountId_) {
        dispatcher.dispatchEvent(EventName::HORSE_CHANGE_NAME, {.id = *mountId_, .name = name});
    }
    // Closes without waiting for an answer to the request.
    setIsPop(false);
}

} // namespace korivan
