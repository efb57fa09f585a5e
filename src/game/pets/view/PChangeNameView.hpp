/// Takes a new name for a pet (view type 0) or a mount, and checks it before it is sent.
#pragma once

#include "game/pets/view/BasePetPopContainer.hpp"

#include <optional>

namespace korivan {

class PChangeNameView : public BasePetPopContainer {
public:
    explicit PChangeNameView(int viewType = 0);

    /// Also puts the pet's name into the input.
    void setData(const Ref<PetVo>& pet) override;
    /// The mount to rename, by its id.
    void setShareData(int mountId) { mountId_ = mountId; }

    /// Empty for a name that passes.
    static std::string_view refusalOf(std::string_view name);

private:
    void rename();

    int viewType_;
    std::optional<int> mountId_;
    Ref<CustomTextInput> txtName_;
};

} // namespace korivan
