/// Stands between the meridian windows and the server, and shows the reminder to train.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class MeridianView;
class Sprite;
class PopNotification;
struct SCMD25011;
struct SCMD25090;

/// It judges nothing: levels, costs, items and timers are the server's to check.
class MeridianController : public Controller, public Single<MeridianController> {
public:
    MeridianController();
    ~MeridianController() override;

    /// The acupoint window; empty until it is first opened.
    const Ref<MeridianView>& meridianView() const { return view_; }

    /// The meridians page of a character window: the own role's, or that of the player looked at.
    static Ref<Sprite> makePage(bool selfShow);
    /// Turns such a page to the one or the other.
    static void showPageOf(const Ref<Sprite>& page, bool selfShow);

protected:
    void init() override;

private:
    void forwardRequests();
    void forwardReplies();
    void toggleWindow();
    void onBreakthrough(const SCMD25090& reply);
    void showReminder();
    void rewordReminder(const SCMD25011& reply);
    void onReminderClosed();

    Ref<MeridianView> view_;
    Weak<PopNotification> reminder_;
    bool ignoresReminders_ = false;
};

} // namespace korivan
