/*
 * Fills in the certificate, centres it on the stage and holds it topmost on the window layer until
 * a one-shot timer hides it. Showing puts it on the layer and listens there for additions, and
 * keepInFront answers an addition by moving the certificate back to the last index. Hiding, by the
 * timer or by a caller, drops that listener before leaving the parent.
 */
#include "game/marriage/view/MarryBookView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/openInTurn.hpp"

#include <utility>

namespace korivan {

MarryBookView::MarryBookView() : skin_(placeSymbol(*this, "MarryBookBG")) {
    setName("marryBookView");
    setMouseChildren(false);
    text_ = addHtmlLabel(*this, "",
                         {.x = 40,
                          .y = 76,
                          .width = 300,
                          .size = 16,
                          .bold = true,
                          .wrap = true,
                          .leading = 8,
                          .name = "certificate"});
}

void MarryBookView::setInfo(std::string_view boyName, std::string_view girlName, std::string_view time,
                            int num) {
    // Names and time go into HTML text, where an unescaped < would be read as the start of a tag.
    text_->setHtmlText(StringTool::changeTxt(
        "<font color='#FFFF00'>新郎：{0}\n新娘：{1}</font>\n于公元{2}成婚，成为服务器第{3}对结发夫妻",
        text::escapeMarkup(boyName), text::escapeMarkup(girlName), text::escapeMarkup(time),
        number::toText(num)));
}

void MarryBookView::setIsPop(bool shown) {
    // While it shows, what comes by itself waits, so as not to stand over it.
    holdInvitationsAway(this, shown);
    if (!shown) {
        stopKeepingInFront();
        removeFromParent();
        return;
    }
    move((StageProxy::width() - skin_->width() * scaleX()) / 2,
         (StageProxy::height() - skin_->height() * scaleY()) / 2);
    const Ref<Sprite> layer = LayerManager::windowLayer();
    if (!isPop()) {
        layer->addChild(this);
    }
    // layer_ remembers where the listener sits, so showing again on the same layer adds no second
    // one.
    if (layer_.lock() != layer) {
        stopKeepingInFront();
        layer_ = layer;
        layer->addEventListener(ADDED, this, &MarryBookView::keepInFront);
    }
    // Shown again while still up, it gets its full ten seconds anew instead of being cut short by
    // the earlier timer.
    hide_.cancel();
    hide_.start(kShownFor, {this, [this] { setIsPop(false); }});
}

// Reacts just to direct children of the layer, and not to the certificate's own arrival.
void MarryBookView::keepInFront(const HierarchyEvent& added) {
    const auto* const object = added.targetAs<DisplayObject>();
    const Ref<DisplayObjectContainer> layer = layer_.lock();
    if (object != this && layer && object != nullptr && object->parent() == layer && parent() == layer) {
        layer->setChildIndex(Ref<DisplayObject>(this), layer->numChildren() - 1);
    }
}

// layer_ is emptied first, so a second call finds nothing to remove; a layer already destroyed
// locks to null and is passed over.
void MarryBookView::stopKeepingInFront() {
    if (const Ref<DisplayObjectContainer> layer = std::exchange(layer_, nullptr).lock()) {
        layer->removeEventListener(ADDED, this, &MarryBookView::keepInFront);
    }
}

} // namespace korivan
