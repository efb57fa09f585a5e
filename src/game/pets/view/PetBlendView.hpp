/// The fusion page: two pets dragged into their slots, the preview of what the fusion gives, and the fuse.
#pragma once

#include "display/Sprite.hpp"

#include <array>

namespace korivan {

class CustomTextfield;
class PetInfoPanel;
class PetModel;
class PetOverPanelContianer;
class PetVo;
class TextField;

struct PetGreying {
    bool draw = false;
    int petId = 0;
};

class PetBlendView : public Sprite {
public:
    static constexpr Event<> BLEND_PET{"blend_pet"};
    static constexpr Event<PetGreying> DARW_GRAY{"darw_Gray"};

    PetBlendView();
    ~PetBlendView() override;

    void prePetInfo(const Ref<PetVo>& pet);
    void clearView();
    void dispose() override;

private:
    struct Slot {
        Ref<PetOverPanelContianer> panel;
        Ref<CustomTextfield> name;
        std::array<Ref<TextField>, 3> figures{};
        int shownId = 0;
    };

    void onSlotChanged(bool isMain);
    void fuse();

    PetModel& model_;
    Slot main_;
    Slot second_;
    Ref<PetOverPanelContianer> preview_;
    Ref<PetInfoPanel> info_;
};

} // namespace korivan
