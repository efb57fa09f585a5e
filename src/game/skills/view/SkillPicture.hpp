/// The picture of a skill or an action in its cell, with a tooltip if it is given one.
#pragma once

#include "display/Sprite.hpp"
#include "ui/services.hpp"

namespace korivan {

class BitmapData;
class PicLoadingContent;
class TipHelps;

class SkillPicture : public Sprite, public IShowsOwnTooltip {
public:
    SkillPicture();
    ~SkillPicture() override;

    void show(int id);
    /// A tap opens the text; an empty one opens nothing.
    void setTips(const std::string& html);
    /// A copy of what shows now, which may be the placeholder.
    Ref<BitmapData> copy() const;

private:
    Ref<PicLoadingContent> picture_;
    Ref<TipHelps> tips_;
};

} // namespace korivan
