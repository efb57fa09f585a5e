/// The small picture button of one article of the growth handbook.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct GrowArticle;

class GrowUpLitBtn : public Sprite {
public:
    explicit GrowUpLitBtn(const GrowArticle& article);

    void setSelected(bool selected);

private:
    Ref<DisplayObject> picture_;
};

} // namespace korivan
