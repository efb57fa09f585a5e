/// One article of the growth handbook: its picture, its title and its text, whose links it passes to the bus.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct GrowArticle;

class GrowUpTxtView : public Sprite {
public:
    explicit GrowUpTxtView(const GrowArticle& article);
};

} // namespace korivan
