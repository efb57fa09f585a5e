/// The message box. There is one at a time. Showing another while the player answers one (it has a callback)
/// queues the new one until that is answered; otherwise the new one replaces it and drops its callbacks.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class CustomButton;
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
    void centreMessage();
    Ref<DisplayObject> part(std::string_view name) const;

    Ref<Sprite> skin_;
    Ref<TextField> message_;
    Ref<TextField> title_;
    Ref<Sprite> buttonRow_;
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
};

} // namespace korivan
