/// The own role's figure, wearing one look in place of what it has on.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class ArtClip;

/// It fills 183 x 250 and takes no input.
class BaseClothesPreview : public Sprite {
public:
    BaseClothesPreview();
    ~BaseClothesPreview() override;

    /// Takes the template of clothes, a weapon look or a pendant.
    void showLook(int typeId);

private:
    void addLayer(const std::string& path);

    Ref<Sprite> figure_;
};

} // namespace korivan
