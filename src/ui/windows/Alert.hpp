/// The message box. There is one at a time. Showing another while the player answers one (it has a callback)
/// queues the new one until that is answered; otherwise the new one replaces it and drops its callbacks.
/// A message too long for the screen scrolls inside the box, so the box and its buttons stay on the stage.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class CustomButton;
class CustomVScrollPane;
class TextField;

/// `Alert::show("确定要离开吗？", "", Alert::kQuestion, {this, &Dungeon::leave});`
///
/// A button closes the alert before it calls back, so a callback may show the next one. An open alert keeps
/// the receivers of its callbacks alive: whoever remembers it does so with a `Weak`.
class Alert : public Sprite {
public:
    static constexpr std::string_view YESLABEL = "是";
    static constexpr std::string_view NOLABEL = "否";
    static constexpr std::string_view OKLABEL = "确定";

    /// The modes. Any other number has the yes and no buttons, like `kYesNo`.
    static constexpr int kNotice = 0;
    static constexpr int kYesNo = 1;
    static constexpr int kQuestion = 3;
    static constexpr int kCancelOnly = 5;
    static constexpr int kAgreement = 6;
    static constexpr int kYesOnly = 7;
    static constexpr int kNoButtons = 8;
    static constexpr int kYesNoNever = 9;

    /// `text` is markup. An empty title or label means the default. The result is empty while `ENABLE` is
    /// off.
    static Ref<Alert> show(std::string_view text = {}, std::string_view title = {}, int mode = kNotice,
                           const Callback<>& onOk = {}, const Callback<>& onCancel = {},
                           std::string_view okLabel = {}, std::string_view cancelLabel = {},
                           bool modal = true, std::string_view neverLabel = {},
                           const Callback<>& onNever = {});

    /// `Alert::ENABLE() = false` switches every later `show` off.
    static bool& ENABLE();

    Alert();

    std::string text() const;
    void setText(std::string_view text);
    void setTextTitle(std::string_view title);
    /// Finishes this alert without calling back. One that waits its turn leaves the queue.
    void close();
    /// Whether something hangs on the player's answer.
    bool awaitsAnswer() const;
    /// Escape: presses the no of a question, or closes a notice that nothing hangs on. False when it has
    /// no such way out.
    bool answerNo();
    /// Lets Escape press the only button of a notice whose button does what closing it would, such as putting
    /// away the window that it ends. Until the next `show`.
    void letEscapePressOk() { escapePressesOk_ = true; }
    /// Enter: presses the button of an alert that has only one. False for any other.
    bool pressOnlyButton();

    /// It has been fitted to the screen.
    bool isScale = false;

private:
    struct Choice {
        std::string_view label;
        Callback<> action;
    };

    void showTitle(std::string_view title);
    void showButtons(const Choice& ok, const Choice& cancel, const Choice& never);
    void addButtonRow(const std::vector<Choice>& choices, double bottomGap);
    void addAgreementButtons(const Callback<>& onOk, const Callback<>& onCancel);
    Ref<CustomButton> addChoice(const Choice& choice, bool closes);
    void fitSkin();
    /// The tallest the box may be, in its own units, to stay on the logical stage.
    double tallest() const;
    void scrollMessage(double room);
    void unscrollMessage();
    /// After a new text: the box, the buttons and the place on the stage follow it.
    void refit();
    void centreMessage();
    Ref<DisplayObject> part(std::string_view name) const;

    Ref<Sprite> skin_;
    Ref<TextField> message_;
    Ref<TextField> title_;
    Ref<Sprite> buttonRow_;
    /// Holds the message while it is taller than the box has room for.
    Ref<CustomVScrollPane> pane_;
    /// Where the message stands and how wide it is when it does not scroll.
    Point messageAt_;
    double messageWidth_ = 0;
    /// The size of the skin as it was drawn, and its height now.
    Point skinSize_;
    double height_ = 0;
    static void showNextWaiting();

    int mode_ = kNotice;
    bool modal_ = true;
    /// The text as it was asked, to know the same question again.
    std::string asked_;
    bool answered_ = false;
    bool closed_ = false;
    bool escapePressesOk_ = false;
};

} // namespace korivan
