/// A pet slot of the fusion page: it shows a pet's head, and a named slot lets its pet be dragged out again.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class PetVo;
class PicLoadingContent;
class SkillDrag;

class PetOverPanelContianer : public Sprite {
public:
    static constexpr double kSide = 64;

    /// An empty name makes a slot that nothing can be dragged from or dropped on.
    explicit PetOverPanelContianer(std::string slotName = {});
    ~PetOverPanelContianer() override;

    void setPetVo(const Ref<PetVo>& pet);
    const Ref<PetVo>& petVo() const { return pet_; }
    void dispose() override;

private:
    void beginDrag();

    std::string slotName_;
    Ref<PetVo> pet_;
    Ref<PicLoadingContent> head_;
    Ref<SkillDrag> drag_;
};

/// The tip of the pet that a fusion would give.
class PetInfoPanel : public Sprite {
public:
    PetInfoPanel();
    void showTip(const std::string& html);
    void hideTip();

private:
    Ref<DisplayObject> text_;
};

} // namespace korivan
