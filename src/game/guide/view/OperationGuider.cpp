/*
 * Keeps one small window for several hints. Its text and its visibility are set separately:
 * setText picks the hint and starts the closing delay, openWindow shows the window. Closing it
 * empties the text.
 */
#include "game/guide/view/OperationGuider.hpp"

#include "platform/Loop.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <algorithm>

namespace korivan {
namespace {

constexpr Point kSize{260, 110};
constexpr int kShownMs = 15000;
// Measured from the window's left edge: on a stage 1000 wide, x becomes 530, which leaves 210 free
// to the right of the window.
constexpr double kFromRightAfterResize = 470;

/// The picture of the key lies over the blanks of the text.
struct Hint {
    int kind;
    std::string_view text;
    std::string_view key;
    Point keyPlace;
};

// The runs of spaces leave the gap for the key's picture, so the wording, the font size and
// keyPlace depend on one another.
constexpr Hint kHints[] = {
    {1, "到怪物附近按     G     可以自动打怪", "G_button", {93, 18}},
    {2, "掉落物品可以按空格键                快速拾取！", "Space_button", {140, 22}},
};

} // namespace

OperationGuider::OperationGuider() {
    setName("operationGuider");
    setSize(kSize.x, kSize.y);
    setImageTitle("task_guider");
    placeSymbol(*this, "commonBg1", 10, 10, 240, 90);
    text_ = addLabel(
        *this, "",
        {.x = 15, .y = 20, .width = 220, .size = 12, .color = 0x00FF00, .wrap = true, .leading = 10});
    setHasCloseBtn(true);

    addEventListener(CLOSE_CONTAINER, this, [this] { text_->setText(""); });
    dispatcher.addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                    [this] { setX(StageProxy::width() - kFromRightAfterResize); });
}

void OperationGuider::openWindow() {
    // A window that is already open is left as it is.
    if (!isPop()) {
        setIsPop(true);
    }
}

void OperationGuider::setText(int kind) {
    if (const auto* hint = std::ranges::find(kHints, kind, &Hint::kind); hint != std::end(kHints)) {
        text_->setText(hint->text);
        // The previous key's picture is taken off first, or the pictures would pile up as hints
        // change.
        removeChild(key_);
        key_ = placeSymbol(*this, hint->key, hint->keyPlace.x, hint->keyPlace.y);
        key_->setName(std::string(hint->key));
    } else {
        text_->setText("");
    }
    Loop::getInstance().delay(kShownMs, {this, &OperationGuider::closeIfShown});
}

void OperationGuider::closeIfShown() {
    // The player may have closed the window before the delay ran out.
    if (isPop()) {
        setIsPop(false);
    }
}

} // namespace korivan
