/// The evolve page: the fighting mount beside what the next ladder makes of it, and what an attempt takes.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class AwardItem;
class CustomCheckBox;
class CustomTextfield;
class ProgressBar;

class HorseAnagenesisView : public Sprite {
public:
    HorseAnagenesisView();

    bool autoAnagen() const { return autoAnagen_; }
    /// Automatic evolving repeats the attempt after each failure until another result.
    void setAutoAnagen(bool on);
    void onUpdateHorseAnageInfo();
    void playFlash();
    void dispose() override;

private:
    void attempt();
    void onData();

    Ref<CustomTextfield> now_;
    Ref<CustomTextfield> next_;
    Ref<CustomTextfield> cost_;
    Ref<CustomTextfield> luck_;
    Ref<ProgressBar> luckBar_;
    Ref<AwardItem> material_;
    Ref<CustomCheckBox> autoBuy_;
    Ref<CustomCheckBox> autoEvolve_;
    Ref<DisplayObject> flash_;
    OneShot repeat_;
    OneShot flashEnd_;
    bool autoAnagen_ = false;
};

} // namespace korivan
