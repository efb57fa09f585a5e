/// A grid of three rows of three preview items that cannot be dragged.
#pragma once

#include "ui/icons/MultipleIconSlot.hpp"

namespace korivan {

class SealPreviewItems : public MultipleIconSlot {
public:
    SealPreviewItems();

    int putIn(const Ref<IIcon>& icon) override;
};

} // namespace korivan
