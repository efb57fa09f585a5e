/// Shows the online-time present's countdown near the top right of the screen and claims it.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class OnlinePresentsNotification;
struct SCMD30900;
struct SCMD30901;

class OnlinePresentsController : public Controller, public Single<OnlinePresentsController> {
public:
    OnlinePresentsController();
    ~OnlinePresentsController() override;

    /// The server pushes the state by itself; nothing in the client asks.
    void queryTheFreshGift();
    /// For the full-screen fights; neither does anything before there is an icon, and the counter stays
    /// hidden while a piece covers it. The countdown runs on.
    void showTheCounterVisible();
    void hideTheCounterVisible();
    /// A piece stands where the counter does: the counter waits, also one that comes meanwhile.
    void setCovered(bool covered);

    /// From the first state that shows a countdown until the day's last claim.
    const Ref<OnlinePresentsNotification>& icon() const { return icon_; }

protected:
    void init() override;

private:
    void onState(const SCMD30900& reply);
    void onClaimed(const SCMD30901& reply);
    void dropIcon();

    Ref<OnlinePresentsNotification> icon_;
    bool covered_ = false;
};

} // namespace korivan
