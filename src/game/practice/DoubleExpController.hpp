/// Shows the double-experience event in the activity strip for as long as it lasts.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ActivityIcon;
struct SCMD13061;

class DoubleExpController : public Controller, public Single<DoubleExpController> {
protected:
    void init() override;

private:
    void onAnnounced(const SCMD13061& event);
    void removeIcon();

    Ref<ActivityIcon> doubleExpView_;
};

} // namespace korivan
