/*
 * Draws a picture with a centred title under it as one tappable sprite, and marks the selection
 * with a glow on the picture alone.
 */
#include "game/guide/view/GrowUpLitBtn.hpp"

#include "game/guide/FreshmanGurdeManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 64;
constexpr double kPictureSide = 44;
constexpr GlowFilter kSelectionGlow{.color = 0xFFFF00, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 2};

} // namespace

GrowUpLitBtn::GrowUpLitBtn(const GrowArticle& article) {
    setName("growKnowledge" + article.name);
    setButtonMode(true);
    // Taps on the picture or the title count as taps on the button itself.
    setMouseChildren(false);
    // The symbol is looked up by the sprite's own name, so setName has to come first. An article
    // without a picture of its own gets the shared one.
    const std::string symbol = Reflection::getClass(name()) ? name() : "growKnowledge";
    picture_ = placeSymbol(*this, symbol, (kWidth - kPictureSide) / 2, 0);
    addLabel(*this, article.title,
             {.y = kPictureSide, .width = kWidth, .size = 14, .align = TextAlign::Center});
}

void GrowUpLitBtn::setSelected(bool selected) {
    if (selected) {
        picture_->setFilters({kSelectionGlow});
    } else {
        picture_->setFilters({});
    }
}

} // namespace korivan
