/// One material of a formula: its picture with the count that one compose takes, its name, and how many of it
/// the bag holds, green when that is enough and red when not.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct MaterialVO;

class MtComponent : public Sprite {
public:
    static constexpr double kWidth = 150;
    static constexpr double kHeight = 56;

    MtComponent();

    void setData(const MaterialVO& material);
    void dispose() override;
};

} // namespace korivan
