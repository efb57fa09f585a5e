/// The small window that shows the role in a look.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BaseClothesPreview;

class ClothesPreView : public PopContainer {
public:
    ClothesPreView();
    ~ClothesPreView() override;

    void addBody(int typeId);

private:
    Ref<BaseClothesPreview> preview_;
};

} // namespace korivan
