/*
 * Builds one chapter's button from stacked symbols and shows its state by switching or fading
 * them. The constructor finds the chapter by its key and sets the text once; setLock, setChoose
 * and playMc later touch only their own layer.
 */
#include "game/dungeons/view/CopyButton.hpp"

#include "display/Tween.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <string>

namespace korivan {
namespace {

constexpr double kEffectSeconds = 1.2;

} // namespace

CopyButton::CopyButton(int key) : index(key) {
    setName("copyButton" + std::to_string(key));
    setButtonMode(true);
    placeSymbol(*this, "SingleCopyChapterBg");
    chosen_ = placeSymbol(*this, "SingleCopyChapterChosen");
    chosen_->setVisible(false);
    std::string text = "Korivan传说";
    // A key without a chapter keeps the general title set above.
    if (const SingleCopyVo* chapter = SingleCopyModel::getInstance().chapterOf(key)) {
        text = chapter->chapter + "\n" + chapter->title;
    }
    label_ = addLabel(*this, text,
                      {.x = 0,
                       .y = 24,
                       .width = kWidth,
                       .size = 15,
                       .color = 0xFFE931,
                       .align = TextAlign::Center,
                       .bold = true,
                       .wrap = true});
    label_->setMouseEnabled(false);
    // The mark stays visible as placed, in step with lock_, which starts as true.
    lockMark_ = placeSymbol(*this, "SingleCopyChapterLock");
    unlockEffect_ = placeSymbol(*this, "SingleCopyChapterUnlock");
    unlockEffect_->setAlpha(0);
    unlockEffect_->setVisible(false);
    // These layers must not take presses meant for the button; a piece that is not a Sprite is
    // passed over.
    for (const Ref<DisplayObject>& piece : {chosen_, lockMark_, unlockEffect_}) {
        if (const auto sprite = piece.as<Sprite>()) {
            sprite->setTouchable(false);
        }
    }
}

CopyButton::~CopyButton() = default;

void CopyButton::setLock(bool locked) {
    lock_ = locked;
    lockMark_->setVisible(locked);
}

void CopyButton::setChoose(bool chosen) {
    choose_ = chosen;
    chosen_->setVisible(chosen);
}

// Alpha is put back to 1 first, because an earlier fade leaves it at 0.
void CopyButton::playMc() {
    unlockEffect_->setVisible(true);
    unlockEffect_->setAlpha(1);
    Tween::to(unlockEffect_, kEffectSeconds, {.alpha = 0});
}

} // namespace korivan
