/*
 * Fills, sizes and queues message boxes. show either refills the alert that PopUpManager holds or
 * makes a separate one that waits in a queue shared by all alerts. Filling has a fixed order: the
 * mode and text decide the height in fitSkin, and the buttons and message are then placed by that
 * height. A button press goes through close, which takes the alert down and brings up the next
 * waiting one, before its callback runs. Keyboard answers are sent as clicks on the same buttons,
 * so they take the same path.
 */
#include "ui/windows/Alert.hpp"

#include "base/Instances.hpp"
#include "base/text.hpp"
#include "display/text/TextField.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/DisplayObjectManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace korivan {
namespace {

constexpr int kButtonStyle = 100;
constexpr double kLabelLetterWidth = 16;
constexpr double kLabelMargin = 16;
/// The gaps between the buttons of a row are reckoned as this much in all.
constexpr double kRowGap = 20;
constexpr double kGapOfThree = 8;
constexpr double kUsualBottomGap = 27;
constexpr double kQuestionBottomGap = 18;
constexpr double kCancelBottomGap = 20;

constexpr Point kTitleOffset{6, 10};
/// What the title above the message and the buttons below it each need. A longer message stretches the box.
constexpr double kMessageMargin = 70;
constexpr Point kSizeWithoutSkin{380, 204};
/// What is kept free above and below the box on the stage.
constexpr double kStageMargin = 8;
/// Between a scrolling message and its bar.
constexpr double kGapToBar = 5;

/// Nothing is dimmed under an alert, so a shadow sets it off from a window of the same colours.
constexpr DropShadowFilter kLift{
    .distance = 3, .angle = 90, .alpha = 0.9, .blurX = 22, .blurY = 22, .strength = 1.6, .quality = 2};

// The rises are measured up from the bottom edge of the box to the top of the part. At height 210
// the foot spans 142 to 205, and the buttons start at 150 and 176.
constexpr double kAgreementHeight = 210;
constexpr double kAgreementFootHeight = 63;
constexpr double kAgreementFootRise = 68;
constexpr Point kAgreementButtonSize{182, 24};
constexpr double kAgreeRise = 60;
constexpr double kRefuseRise = 34;

struct AlertSwitch : Object, Single<AlertSwitch> {
    bool enabled = true;
    /// Alerts that arrived while the player was answering another, in the order they came.
    std::deque<Ref<Alert>> waiting;
};

std::string_view labelOr(std::string_view label, std::string_view fallback) {
    return label.empty() ? fallback : label;
}

Ref<TextField> makeTitleField() {
    auto field = make<TextField>();
    field->setDefaultTextFormat({.font = "宋体",
                                 .size = 18,
                                 .color = 0xFFFFFF,
                                 .bold = true,
                                 .align = TextAlign::Center,
                                 .letterSpacing = 8});
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setVisible(false);
    field->setFilters({GlowFilter{.color = 0xE1B301, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 2},
                       GlowFilter{.color = 0x1F1200, .alpha = 0.8, .blurX = 4, .blurY = 4, .strength = 6}});
    return field;
}

} // namespace

// Returns a reference into the shared AlertSwitch, so callers can assign to the result as well as
// read it.
bool& Alert::ENABLE() {
    return AlertSwitch::getInstance().enabled;
}

Ref<Alert> Alert::show(std::string_view text, std::string_view title, int mode, const Callback<>& onOk,
                       const Callback<>& onCancel, std::string_view okLabel, std::string_view cancelLabel,
                       bool modal, std::string_view neverLabel, const Callback<>& onNever) {
    if (!ENABLE()) {
        return {};
    }
    // A question that the player is answering is never taken away by one that arrives: the newcomer waits
    // its turn. The same question asked again, or a notice that nothing hangs on, is refilled in place.
    const Ref<Alert> shown = PopUpManager::getWindow<Alert>();
    // The comparison uses asked_, the markup as it was passed in, because the field is filled
    // through setHtmlText and its text need not equal that markup.
    const bool waits = shown && shown->parent() && shown->awaitsAnswer() &&
                       (shown->asked_ != text || shown->title_->text() != title);
    Ref<Alert> alert = waits ? make<Alert>() : PopUpManager::createPopUp<Alert>(modal);
    // An alert that is refilled has been scaled already; the flag keeps the scaling to once per
    // object.
    if (!std::exchange(alert->isScale, true)) {
        AssetManagement::scaleDisPlay(alert);
    }
    // The mode has to be stored before fitSkin and showButtons, which both read it. fitSkin in
    // turn must come before showButtons, since buttons are placed up from height_.
    alert->mode_ = mode;
    alert->modal_ = modal;
    alert->asked_ = text;
    alert->message_->setHtmlText(text);
    alert->fitSkin();
    alert->showTitle(title);
    alert->answered_ = static_cast<bool>(onOk) || static_cast<bool>(onCancel) || static_cast<bool>(onNever);
    // A refilled alert must not inherit the Escape permission given for its previous content.
    alert->escapePressesOk_ = false;
    alert->showButtons({labelOr(okLabel, mode == kNotice ? OKLABEL : YESLABEL), onOk},
                       {labelOr(cancelLabel, NOLABEL), onCancel}, {labelOr(neverLabel, "不再提示"), onNever});
    alert->centreMessage();
    if (waits) {
        AlertSwitch::getInstance().waiting.push_back(alert);
    } else {
        PopUpManager::centerPopUp(alert);
    }
    return alert;
}

// Without buttons there is nothing to press, so callbacks passed with kNoButtons do not make later
// alerts wait.
bool Alert::awaitsAnswer() const {
    return answered_ && mode_ != kNoButtons;
}

bool Alert::answerNo() {
    // The click handler closes the alert, which can release other references to it; this one keeps
    // it alive until the method returns.
    const Ref<Alert> self = this;
    if (mode_ == kNoButtons || mode_ == kAgreement) {
        return false;
    }
    const bool hasNo = mode_ != kNotice && mode_ != kYesOnly;
    // A notice with a callback is not dismissed silently: Escape either presses its button, if
    // that was allowed, or is reported as unhandled.
    if (!hasNo && answered_) {
        return escapePressesOk_ && pressOnlyButton();
    }
    // The no is the second button of a row, the only one of a cancel alert; a bare notice is just closed.
    const auto buttons = buttonRow_->children();
    const std::size_t which = mode_ == kCancelOnly ? 0 : 1;
    if (hasNo && which < buttons.size()) {
        buttons[which]->bubbleEvent(MouseEvent::CLICK);
    } else {
        close();
    }
    return true;
}

// Counts the buttons actually in the row, so it also serves a cancel alert and returns false for
// an alert with no buttons.
bool Alert::pressOnlyButton() {
    const Ref<Alert> self = this;
    if (mode_ == kAgreement || buttonRow_->numChildren() != 1) {
        return false;
    }
    buttonRow_->children().front()->bubbleEvent(MouseEvent::CLICK);
    return true;
}

void Alert::showNextWaiting() {
    auto& waiting = AlertSwitch::getInstance().waiting;
    // If an alert is already up, the queue is left as it is; closing that alert leads back here.
    if (PopUpManager::hasWindow<Alert>()) {
        return;
    }
    while (!waiting.empty()) {
        const Ref<Alert> next = waiting.front();
        waiting.pop_front();
        // A closed alert has lost its skin and buttons, so it is passed over and the loop tries
        // the one behind it.
        if (!next->closed_) {
            PopUpManager::showPopUp(next, next->modal_);
            return;
        }
    }
}

Alert::Alert() : skin_(Reflection::createInstance<Sprite>("alertSkin1")), skinSize_(kSizeWithoutSkin) {
    if (skin_) {
        skinSize_ = {skin_->width(), skin_->height()};
        message_ = skin_->findChild<TextField>("__txt");
        skin_->setFilters({kLift});
        addChild(skin_);
    }
    // Reached when the skin is missing and also when it has no "__txt" field; either way message_
    // is set from here on.
    if (!message_) {
        message_ = add<TextField>();
        message_->setWidth(skinSize_.x);
        message_->setDefaultTextFormat({.size = 16, .color = 0xFFFFFF, .align = TextAlign::Center});
    }
    message_->setWordWrap(true);
    message_->setAutoSize(TextFieldAutoSize::LEFT);
    message_->setMouseWheelEnabled(false);
    // Position and width are recorded before any scrolling changes them, because unscrollMessage
    // restores the field from these values.
    messageAt_ = message_->position();
    messageWidth_ = message_->width();
    height_ = skinSize_.y;
    title_ = makeTitleField();
    addChild(title_);
    buttonRow_ = add<Sprite>();
}

std::string Alert::text() const {
    return message_->text();
}

void Alert::setText(std::string_view text) {
    message_->setHtmlText(text);
    refit();
}

void Alert::refit() {
    const double before = height_;
    fitSkin();
    // The buttons keep their distance from the bottom edge: if the box grows from 204 to 250, each
    // moves down by 46.
    if (height_ != before) {
        for (const Ref<DisplayObject>& button : buttonRow_->children()) {
            button->setY(button->y() + height_ - before);
        }
    }
    centreMessage();
    if (height_ != before && parent()) {
        PopUpManager::centerPopUp(this);
    }
}

// While the message scrolls it lies inside the pane at 0, 0, so the pane is centred in its place.
// A text 40 high in a box of 204 gets y = 82.
void Alert::centreMessage() {
    if (pane_) {
        pane_->setY(std::floor((height_ - pane_->height()) / 2));
    } else {
        message_->setY(std::floor((height_ - message_->textHeight()) / 2));
    }
}

double Alert::tallest() const {
    const double scale = scaleY() > 0 ? scaleY() : 1;
    return std::floor(StageProxy::height() / scale) - 2 * kStageMargin;
}

void Alert::scrollMessage(double room) {
    const Ref<DisplayObjectContainer> home = message_->parent();
    if (!home) {
        return;
    }
    // The index is taken while the message is still a child of home. Adding it to the content
    // moves it away, and the pane then takes over its place in the stacking order.
    const int index = home->getChildIndex(message_);
    pane_ = make<CustomVScrollPane>(messageWidth_, room);
    pane_->setName("alertTextPane");
    // Narrowing comes before the content is measured, since a narrower field can wrap into more
    // lines and grow taller.
    message_->setWidth(messageWidth_ - ScrollBar::kThickness - kGapToBar);
    message_->move(0, 0);
    const auto content = make<ScrollPaneContent>();
    content->addChild(message_);
    content->setWidth(message_->width());
    content->setHeight(std::ceil(message_->height()));
    pane_->setContent(content);
    // Before it meets the stage, so that a finger can drag the text as well as the wheel turn it.
    pane_->addedStageWheelEventListener();
    pane_->update();
    pane_->setX(messageAt_.x);
    home->addChildAt(pane_, index);
}

void Alert::unscrollMessage() {
    if (!pane_) {
        return;
    }
    const Ref<CustomVScrollPane> pane = std::exchange(pane_, nullptr);
    if (const Ref<DisplayObjectContainer> home = pane->parent()) {
        // The message goes back to the pane's place before the pane is removed and destroyed, so
        // it does not go down with it.
        home->addChildAt(message_, home->getChildIndex(pane));
        home->removeChild(pane);
    }
    pane->destroy();
    message_->setWidth(messageWidth_);
    message_->move(messageAt_);
}

void Alert::fitSkin() {
    const bool agreement = mode_ == kAgreement;
    const double before = height_;
    const double least = agreement ? kAgreementHeight : skinSize_.y;
    // Keeps the upper bound from falling below the lower one on a small stage, as std::clamp
    // requires.
    const double most = std::max(least, tallest());
    // The text must be measured at its full width, not at the narrower one it has inside a pane.
    unscrollMessage();
    // With a least height of 204 and a most of 584, a text 20 high wants 160 and gets 204, and one
    // of 100 gets 240. One of 500 wants 640, so the box stops at 584 and the text scrolls in 444.
    const double wanted = std::ceil(message_->textHeight()) + 2 * kMessageMargin;
    if (wanted > most) {
        scrollMessage(most - 2 * kMessageMargin);
    }
    height_ = std::clamp(wanted, least, most);
    if (const auto background = part("__bg")) {
        background->setHeight(height_);
    }
    if (const auto foot = part("__bottomBg")) {
        foot->setY(agreement ? height_ - kAgreementFootRise : foot->y() + height_ - before);
        if (agreement) {
            foot->setHeight(kAgreementFootHeight);
        }
    }
}

Ref<DisplayObject> Alert::part(std::string_view name) const {
    return skin_ ? skin_->getChildByName(name) : nullptr;
}

void Alert::showTitle(std::string_view title) {
    if (const auto builtIn = part("__defaultTitle")) {
        builtIn->setVisible(title.empty());
    }
    title_->setVisible(!title.empty());
    setTextTitle(title);
}

void Alert::setTextTitle(std::string_view title) {
    // The text is set first because the field sizes itself to it, and the centring below uses that
    // width.
    title_->setText(title);
    title_->move(Point(std::floor((skinSize_.x - title_->width()) / 2), 0) + kTitleOffset);
}

void Alert::showButtons(const Choice& ok, const Choice& cancel, const Choice& never) {
    // Clearing the row drops the previous buttons along with the callbacks their listeners hold.
    DisplayObjectManager::clearChildren(buttonRow_);
    switch (mode_) {
    case kNotice:
    case kYesOnly: addButtonRow({ok}, kUsualBottomGap); break;
    case kQuestion: addButtonRow({ok, cancel}, kQuestionBottomGap); break;
    case kCancelOnly: addButtonRow({cancel}, kCancelBottomGap); break;
    case kAgreement: addAgreementButtons(ok.action, cancel.action); break;
    case kNoButtons: break;
    case kYesNoNever: addButtonRow({ok, cancel, never}, kUsualBottomGap); break;
    default: addButtonRow({ok, cancel}, kUsualBottomGap); break;
    }
}

// Buttons are created and widened first, because the row can be centred only once its full width
// is known. Two buttons of 64 in a box 380 wide make a row of 20 + 128 = 148, so they start at 116
// and 200.
void Alert::addButtonRow(const std::vector<Choice>& choices, double bottomGap) {
    double rowWidth = choices.size() > 1 ? kRowGap : 0;
    for (const Choice& choice : choices) {
        const Ref<CustomButton> button = addChoice(choice, true);
        button->setWidth(
            std::max(button->width(), text::length(choice.label) * kLabelLetterWidth + kLabelMargin));
        rowWidth += button->width();
    }
    double x = std::floor((skinSize_.x - rowWidth) / 2);
    for (const Ref<DisplayObject>& button : buttonRow_->children()) {
        button->move(x, height_ - bottomGap - button->height());
        x += button->width() + (choices.size() > 2 ? kGapOfThree : kRowGap);
    }
}

void Alert::addAgreementButtons(const Callback<>& onOk, const Callback<>& onCancel) {
    const auto stack = [this](const Ref<CustomButton>& button, double rise) {
        button->setWidth(kAgreementButtonSize.x);
        button->setHeight(kAgreementButtonSize.y);
        button->setTextFormat({.size = 14, .color = 0xFFFFFF});
        button->move(std::floor((skinSize_.x - kAgreementButtonSize.x) / 2), height_ - rise);
    };
    stack(addChoice({"我已经阅读并同意以上声明", onOk}, true), kAgreeRise);
    // Refusing runs its callback but leaves the box open, unlike agreeing.
    stack(addChoice({"不同意，退出游戏", onCancel}, false), kRefuseRise);
}

Ref<CustomButton> Alert::addChoice(const Choice& choice, bool closes) {
    auto button = buttonRow_->add<CustomButton>(kButtonStyle);
    button->setLabel(std::string(choice.label));
    button->addEventListener(MouseEvent::CLICK, this,
                             [this, closes, action = choice.action.retained()]() mutable {
                                 // The action is moved into a local first, because close clears
                                 // the button row and may destroy this listener with its captures.
                                 // It also means that a second click on a button that stays open
                                 // does not repeat the action.
                                 const Callback<> once = std::exchange(action, {});
                                 if (closes) {
                                     close();
                                 }
                                 once();
                             });
    return button;
}

void Alert::close() {
    const Ref<Alert> self = this;
    auto& waiting = AlertSwitch::getInstance().waiting;
    std::erase(waiting, self);
    // Read before removal, which detaches the alert. Closing an alert that was still waiting must
    // not bring up another.
    const bool wasShown = parent() != nullptr;
    // The alert has to leave PopUpManager before showNextWaiting, which does nothing while an
    // alert is registered there.
    PopUpManager::removePopUp(self);
    if (pane_) {
        std::exchange(pane_, nullptr)->destroy();
    }
    DisplayObjectManager::clearChildren(buttonRow_);
    removeChildren();
    skin_ = nullptr;
    closed_ = true;
    if (wasShown) {
        showNextWaiting();
    }
}

} // namespace korivan
