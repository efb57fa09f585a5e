/// The base of the pet window and the rename window: the pane with the pet list, and two builders.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextInput;
class ExtendSprite;
class PListView;
class PetModel;
class PetUpgradeItem;
class PetVo;

class BasePetPopContainer : public PopContainer {
public:
    BasePetPopContainer();
    ~BasePetPopContainer() override;

    /// Rebuilds the list (fusion entries on page 2) and selects the pet chosen last, else the fighting
    /// pet, else the first of the highest level.
    void addPetList(const std::vector<Ref<PetVo>>& pets, int currentIndex, int page = 1);
    void updateDrawGray(int petId, bool gray = false);
    void openWindow() { togglePop(); }

    const Ref<PetVo>& data() const { return data_; }
    virtual void setData(const Ref<PetVo>& pet) { data_ = pet; }
    const Ref<PetVo>& petData() const { return petData_; }
    void setPetData(const Ref<PetVo>& pet) { petData_ = pet; }

protected:
    /// With the index of the selection.
    virtual void onPetListViewClick(int /*index*/) {}
    Ref<CustomButton> createButton(const std::string& label, double x, double y, double width, double height,
                                   DisplayObjectContainer* parent = nullptr);
    Ref<CustomTextInput> createTextField(const std::string& text, double x, double y, double width,
                                         double height, std::uint32_t color = 0xFFFFFF, bool bold = false);

    PetModel& petModel;
    Ref<ExtendSprite> helpSprite;
    Ref<PListView> petListView;

private:
    Ref<PetVo> data_;
    Ref<PetVo> petData_;
    std::vector<Ref<PetUpgradeItem>> source_;
};

} // namespace korivan
