/// The play-time control for minors: it asks for the player's identity and shows the server's warnings.
#pragma once

#include "core/Controller.hpp"

#include <string>

namespace korivan {

class EnthrallmentView;
struct IdentityForm;
struct SCMD29000;
struct SCMD29002;

class EnthrallmentController : public Controller, public Single<EnthrallmentController> {
public:
    // The account's states.
    static constexpr int kUncontrolled = -1;
    static constexpr int kRestNotOver = 0;
    static constexpr int kAdult = 1;
    static constexpr int kUnregistered = 2;
    static constexpr int kRegisteredMinor = 3;
    static constexpr int kDeclaredMinor = 4;

    static constexpr std::string_view kRestNotOverText =
        "您的累计下线时间不满5小时，为了保证您能正常游戏，请您稍后登录。";

    /// Only through `getInstance()`.
    EnthrallmentController();

    int state() const { return state_; }
    /// The state came before the world did, so the first scene entry has to call `showEnthrallment`.
    bool isNeedWait() const { return isNeedWait_; }
    void setEnthrallmentFlag(int state, bool isNeedWait = false);

    /// Starts the prompt of the present state, after the configured delays.
    void showEnthrallment();
    /// The prompt itself.
    void riseAlert();
    /// Asks for the remaining play time.
    void queryTimer();
    /// Tells the game server what the identity page answered.
    void post(int result, const std::string& id);

    Ref<EnthrallmentView> view();

protected:
    void init() override;

private:
    void afterFirstDelay();
    void registerIdentity();
    void declareMinor();
    void onPostTo7305Handler(const IdentityForm& form);
    void onIdentityChecked(int code);
    void onPostHandler(const SCMD29000& reply);
    void acceptIdentity(int state);
    void onDeadlineHandler();
    void onTotalResponseHandler(const SCMD29002& reply);
    void onIntoScene();

    int state_ = kUncontrolled;
    bool isNeedWait_ = false;
    Ref<EnthrallmentView> view_;
};

} // namespace korivan
