/*
 * Hands out a GoodView as a plain Sprite, and stops the build if the published card size differs
 * from it.
 */
#include "game/shops/mallCard.hpp"

#include "game/shops/view/GoodView.hpp"

namespace korivan {

static_assert(kMallCardWidth == GoodView::kWidth && kMallCardHeight == GoodView::kHeight);

Ref<Sprite> makeMallCard(const Good& good) {
    Ref<GoodView> card = make<GoodView>();
    card->setGoodInfo(good);
    return card;
}

} // namespace korivan
