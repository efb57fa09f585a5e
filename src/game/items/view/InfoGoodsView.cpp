/*
 * Shows a single tip in two steps: initSit opens it empty and marks it as waiting, then setText
 * fills it, places it and ends the wait. Hiding drops the content and raises an event on the view
 * itself.
 */
#include "game/items/view/InfoGoodsView.hpp"

#include "game/items/events.hpp"
#include "game/items/view/floatingTips.hpp"
#include "ui/LayerManager.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr Point kLimit{1000, 580};
constexpr Point kPicturePlace{10, 30};
constexpr Point kCloseFromTextEnd{-5, 1};

} // namespace

InfoGoodsView::InfoGoodsView() {
    onTap(this, {this, [this] { setShow(false); }});
}

void InfoGoodsView::initSit(double x, double y) {
    removeChildren();
    sit_ = {x, y};
    used = true;
    setShow(true);
}

void InfoGoodsView::setText(std::string_view html, const Ref<DisplayObject>& picture, bool withCloseButton) {
    removeChildren();
    const auto box = add<FloatingTipBox>(html);
    setCloseButton(nullptr);
    if (withCloseButton) {
        const auto button = placeSymbol(*this, "_task_guide_close", box->textWidth() + kCloseFromTextEnd.x,
                                        kCloseFromTextEnd.y);
        button->setName("closeBtn");
        setCloseButton(button);
    }
    if (picture) {
        picture->setName("goodsIcon");
        // This replaces any position the picture came with.
        picture->move(kPicturePlace);
        addChild(picture);
    }
    // Placed last, because the place depends on the size of the finished content.
    move(placeOfFloatingTip(*this, sit_, kLimit));
    used = false;
}

void InfoGoodsView::setShow(bool shown) {
    if (shown) {
        // Hiding a tip that is already hidden raises no event.
        LayerManager::goodsInfoLayer()->addChild(this);
    } else if (show()) {
        // The parent may hold the last reference, so this one keeps the object alive until the
        // event has been sent.
        const Ref<InfoGoodsView> self = this;
        removeFromParent();
        removeChildren();
        dispatchEvent(EventName::INFO_GOODS_VIEW_HIDE);
    }
}

} // namespace korivan
