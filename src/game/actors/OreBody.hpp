/// An ore body that can be mined.
#pragma once

#include "game/actors/SceneElement.hpp"
#include "game/map/SceneVos.hpp"

namespace korivan {

// An ore keeps its record's id but not the record, so later changes to that do not reach it. The
// glow is a filter on the whole element, picture included.
class OreBody : public SceneElement {
public:
    explicit OreBody(const Ref<OreVo>& record);

    int id() const override { return id_; }
    std::string_view type() const override { return ElementType::kOre; }
    bool isInteractive() const override { return true; }
    bool isHit() const override { return isPointerInBounds(); }
    void setGlow(bool on, int /*kind*/ = 0) override { setFilters(pointerGlow(on)); }

private:
    int id_;
};

} // namespace korivan
