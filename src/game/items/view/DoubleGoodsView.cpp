/*
 * Draws one or two tip boxes with their pictures, a stamp on the second box and a close button.
 * ininPos comes first, as it stores the point; setText then rebuilds all the content, places the
 * window by its finished size and shows it.
 */
#include "game/items/view/DoubleGoodsView.hpp"

#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "game/items/view/floatingTips.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kSecondBoxFromTextEnd = 28;
constexpr Point kStampPlace{135, 100};
constexpr Point kCloseFromTextEnd{5, 5};

} // namespace

void DoubleGoodsView::ininPos(double x, double y) {
    removeChildren();
    sit_ = {x, y};
}

void DoubleGoodsView::setText(std::string_view leftHtml, const Ref<DisplayObject>& leftPicture,
                              std::string_view rightHtml, const Ref<DisplayObject>& rightPicture,
                              bool withCloseButton) {
    removeChildren();
    Ref<FloatingTipBox> box = add<FloatingTipBox>(leftHtml);
    addPicture(leftPicture, "goodsIcon1", 0);
    if (!rightHtml.empty()) {
        // A box is drawn 25 wider than its text, so 28 leaves a gap of 3: with text 200 wide the
        // first box is 225 wide and the second starts at 228.
        box = place<FloatingTipBox>(*this, box->textWidth() + kSecondBoxFromTextEnd, 0, rightHtml);
        addPicture(rightPicture, "goodsIcon2", box->x());
        addWornStamp(*box);
    }
    // removeChildren has already taken the old button away, so the reference to it is cleared as
    // well.
    setCloseButton(nullptr);
    if (withCloseButton) {
        const auto button =
            placeSymbol(*this, "_task_guide_close", box->x() + box->textWidth() + kCloseFromTextEnd.x,
                        kCloseFromTextEnd.y);
        button->setName("closeBtn");
        onTap(button, {this, [this] { setShow(false); }});
        setCloseButton(button);
    }
    move(placeOfFloatingTip(*this, sit_, {StageProxy::width(), StageProxy::height()}));
    setShow(true);
}

void DoubleGoodsView::addPicture(const Ref<DisplayObject>& picture, const char* name, double boxX) {
    if (picture) {
        // The picture's own x counts from the edge of its box, so the box's x is added to it.
        picture->setName(name);
        picture->setX(picture->x() + boxX);
        addChild(picture);
    }
}

void DoubleGoodsView::addWornStamp(const DisplayObject& box) {
    const auto stamp = add<Bitmap>(Reflection::createBitmapDataInstance("onLoadImg"));
    // The stamp is pulled in to stay inside a small box: 60 wide in a box of 150, it goes to 90
    // instead of 135.
    stamp->move(box.x() + std::min(kStampPlace.x, box.width() - stamp->width()),
                std::min(kStampPlace.y, box.height() - stamp->height()));
}

void DoubleGoodsView::setShow(bool shown) {
    if (shown) {
        LayerManager::goodsInfoLayer()->addChild(this);
    } else {
        removeChildren();
        removeFromParent();
    }
}

} // namespace korivan
