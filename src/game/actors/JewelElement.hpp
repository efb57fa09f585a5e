/// A crystal that can be picked up. It has no art but the placeholder.
#pragma once

#include "game/actors/SceneElement.hpp"
#include "game/map/SceneVos.hpp"

namespace korivan {

class ArtClip;

class JewelElement : public SceneElement {
public:
    explicit JewelElement(const Ref<JewelVo>& record);
    void dispose() override;

    const Ref<JewelVo> jewelVo;

    int id() const override { return jewelVo->id; }
    std::string_view type() const override { return ElementType::kJewel; }
    bool isInteractive() const override { return true; }
    bool isHit() const override;
    bool hitTest(Point point) const override;
    void loadDefautRes();

private:
    Ref<ArtClip> clip_;
};

} // namespace korivan
