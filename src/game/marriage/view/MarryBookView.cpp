#include "game/marriage/view/MarryBookView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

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
    text_->setHtmlText(StringTool::changeTxt(
        "<font color='#FFFF00'>新郎：{0}\n新娘：{1}</font>\n于公元{2}成婚，成为服务器第{3}对结发夫妻",
        text::escapeMarkup(boyName), text::escapeMarkup(girlName), text::escapeMarkup(time),
        number::toText(num)));
}

void MarryBookView::setIsPop(bool shown) {
    if (!shown) {
        removeFromParent();
        return;
    }
    move((StageProxy::width() - skin_->width() * scaleX()) / 2,
         (StageProxy::height() - skin_->height() * scaleY()) / 2);
    if (!isPop()) {
        LayerManager::windowLayer()->addChild(this);
    }
    hide_.cancel();
    hide_.start(kShownFor, {this, [this] { setIsPop(false); }});
}

} // namespace korivan
