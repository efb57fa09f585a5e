/*
 * Lays out a single article once, in the constructor, and forwards taps on its links as an event
 * on the global dispatcher, so the page need not know what a link opens.
 */
#include "game/guide/view/GrowUpTxtView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/guide/FreshmanGurdeManager.hpp"
#include "game/guide/events.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"

namespace korivan {
namespace {

constexpr Point kTextSize{322, 172};
constexpr double kTextY = 68;

} // namespace

GrowUpTxtView::GrowUpTxtView(const GrowArticle& article) {
    const std::string picture = "pic" + article.name;
    // An article without a picture class of its own falls back to the shared picture.
    placeSymbol(*this, Reflection::getClass(picture) ? picture : "growPicture");
    addLabel(*this, article.title, {.x = 74, .y = 15, .size = 22, .color = 0xFFE9A8, .bold = true});

    const auto text = place<CustomUIScrollBar>(*this, 2, kTextY, kTextSize.x, kTextSize.y);
    text->setTextFormat({.size = 15, .leading = 6});
    text->setTxtSelectable(false);
    text->setHtmlText(article.text);
    // The handler captures nothing and passes the link's text on unchanged.
    text->addEventListener(TextEvent::LINK, this, [](const TextEvent& link) {
        GameDispatcher::getInstance().dispatchEvent(EventName::GROWUP_TEXTEVENT_CHANGE, link.text);
    });
}

} // namespace korivan
