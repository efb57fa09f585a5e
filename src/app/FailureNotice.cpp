/*
 * Draws a message panel with a close button from plain shapes and text. layOut builds it from
 * nothing, first from init and then at each change of the stage's size. The button and the keys
 * both lead to close, which runs the owner's callback and leaves the notice itself in place.
 */
#include "app/FailureNotice.hpp"

#include "display/Stage.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "platform/Input.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kMargin = 20;
constexpr double kWidestPanel = 560;
constexpr double kButtonWidth = 120;
constexpr double kButtonHeight = 36;
constexpr std::uint32_t kPanelColor = 0x2B2118;
constexpr std::uint32_t kEdgeColor = 0xE1B301;
constexpr std::uint32_t kButtonColor = 0x7A4A12;
constexpr std::uint32_t kTextColor = 0xFFFFFF;

Ref<TextField> makeLabel(std::string_view text, double width, double size) {
    auto field = make<TextField>();
    field->setDefaultTextFormat({.size = size, .color = kTextColor, .align = TextAlign::Center});
    field->setWordWrap(true);
    field->setWidth(width);
    // The height follows the wrapped text, and layOut reads it to place what lies below.
    field->setAutoSize(TextFieldAutoSize::CENTER);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    return field;
}

} // namespace

FailureNotice::FailureNotice(std::string line, Callback<> onClosed)
    : line_(std::move(line)), onClosed_(std::move(onClosed)) {}

void FailureNotice::init() {
    Stage& stage = Stage::getInstance();
    stage.addEventListener(Stage::RESIZE, this, &FailureNotice::layOut);
    stage.addEventListener(KeyboardEvent::KEY_DOWN, this, &FailureNotice::onKey);
    layOut();
}

void FailureNotice::layOut() {
    // Without this, each resize would add another text and button to the old ones.
    removeChildren();
    graphics().clear();
    const Stage& stage = Stage::getInstance();
    // A stage 800 wide gives 560, one of 400 gives 360 and one of 100 gives 120, so the panel is
    // never narrower than its button.
    const double width = std::max(kButtonWidth, std::min(kWidestPanel, stage.stageWidth() - 2 * kMargin));
    const Ref<TextField> text = makeLabel(line_, width - 2 * kMargin, 16);
    text->move(kMargin, kMargin);
    addChild(text);

    const auto button = make<Sprite>();
    button->setName("close");
    button->graphics().beginFill(kButtonColor).drawRoundRect(0, 0, kButtonWidth, kButtonHeight, 8, 8);
    const Ref<TextField> label = makeLabel(kCloseLabel, kButtonWidth, 16);
    label->move(0, (kButtonHeight - label->height()) / 2);
    button->addChild(label);
    button->setButtonMode(true);
    button->addEventListener(MouseEvent::CLICK, this, &FailureNotice::close);
    // The three margins lie above the text, between it and the button, and below. A text 40 high
    // gives 136, with the button at 80.
    const double height = text->height() + kButtonHeight + 3 * kMargin;
    button->move((width - kButtonWidth) / 2, height - kMargin - kButtonHeight);
    addChild(button);

    // Drawn last, because the height is known only once the text has been laid out.
    graphics().lineStyle(2, kEdgeColor).beginFill(kPanelColor).drawRoundRect(0, 0, width, height, 12, 12);
    // A panel larger than the stage is placed at 0, so its top left corner stays in view.
    move(std::max(0.0, (stage.stageWidth() - width) / 2), std::max(0.0, (stage.stageHeight() - height) / 2));
}

void FailureNotice::onKey(const KeyboardEvent& event) {
    if (event.keyCode == KeyCode::ENTER || event.keyCode == KeyCode::ESCAPE) {
        close();
    }
}

void FailureNotice::close() {
    onClosed_();
}

} // namespace korivan
