/// The acupoint window, which raises the acupoint value of one of the own meridians, ten points at a time.
#pragma once

#include "game/meridians/MeridianVos.hpp"
#include "ui/windows/PopContainer.hpp"

#include <optional>

namespace korivan {

class AcupointOptions;
class CustomButton;
class MeridianItem;
struct SCMD25070;

class MeridianView : public PopContainer {
public:
    /// Selects the first meridian.
    MeridianView();
    ~MeridianView() override;

    /// Marks a meridian in the list and asks for its record. An id of none is ignored.
    void select(int meridianId);
    void showJMgoodInfo();
    void popdispose() override;

private:
    void addList();
    void onRecord(const Meridian25030& record);
    void showRecord();
    void showFires(int linggen);
    void showChance(int linggen);
    void askToRaise();
    void raise(int meridianId, bool isProtected);
    void unlockRaising();
    void onRaiseResult(const SCMD25070& reply);

    std::optional<Meridian25030> shown_;
    int selectedId_ = 1;
    std::vector<Ref<MeridianItem>> entries_;
    Ref<MeridianItem> selectedLook_;
    Ref<Sprite> info_;
    Ref<CustomButton> raiseButton_;
    Ref<AcupointOptions> options_;
};

} // namespace korivan
