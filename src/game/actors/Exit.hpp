/// A portal to another scene, with its name.
#pragma once

#include "game/actors/SceneElement.hpp"
#include "game/map/SceneVos.hpp"

namespace korivan {

class ArtClip;
class TextField;

class Exit : public SceneElement {
public:
    // `record` must not be null: the constructor lays out the name from it.
    explicit Exit(const Ref<ExitVo>& record);
    void dispose() override;

    // The reference is fixed for the exit's life, but `layout` reads the name anew on each call.
    const Ref<ExitVo> exitVo;
    static constexpr bool isExit = true;

    /// The scene it leads to.
    int id() const override { return exitVo->id; }
    std::string_view type() const override { return ElementType::kExit; }
    bool isHit() const override;
    // `point` is in the same coordinates as the exit's own position.
    bool hitTest(Point point) const override;
    void setGlow(bool on, int kind = 0) override;

    void loadRes();
    void layout();
    const Ref<TextField>& nameLabel() const { return nameTxt_; }

private:
    Ref<ArtClip> clip_;
    Ref<TextField> nameTxt_;
};

} // namespace korivan
