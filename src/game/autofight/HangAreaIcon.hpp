/// The activity icon of the high-experience area: it leads there, and counts down the time left inside.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ActivityIcon;
class HangTimeEnterView;
struct SCMD26006;

class HangAreaIcon : public Controller {
public:
    /// It stays away until the server opens the area again.
    void remove();

protected:
    void init() override;

private:
    void onAreaSwitched(bool isOpen);
    void refresh();
    void onTimeLeft(const SCMD26006& reply);
    void leaveStrip();
    void openEntryView();

    Ref<ActivityIcon> icon_;
    Ref<HangTimeEnterView> entryView_;
    int lastTime_ = 0;
    bool isWanted_ = false;
};

} // namespace korivan
