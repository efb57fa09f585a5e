/*
 * Shows one request as a row with a text and up to two buttons, and carries its answer back to the
 * feature. A button goes through `onButton`, which runs the function, tells the list and disposes
 * the row. `callFun` and `ignoreFun` give the same answers for a list that removes the row itself,
 * so they raise no event. Links in the text act on their own and leave the request open.
 */
#include "game/shell/tray/NotificationItem.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Bitmap.hpp"
#include "game/guild/records.hpp"
#include "game/role/events.hpp"
#include "net/CustomSocket.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr const char* kSeparator = "GuildCommonListBg";

// A button alone is centred in the row of 60, from 12 to 48. Two are stacked, from 1 to 29 and
// from 29 to 57. All end at x 270.
constexpr Rect kAcceptAlone{200, 12, 70, 36};
constexpr Rect kIgnoreAlone{215, 12, 55, 36};
constexpr Rect kAcceptAbove{200, 1, 70, 28};
constexpr Rect kIgnoreBelow{200, 29, 70, 28};

// What a link's target starts with.
constexpr int kPlayerLink = 1;
constexpr int kGuildLink = 2;

// The text wraps a little before the buttons, so that its longest line never runs under them.
constexpr double kTextX = 5;
constexpr double kTextGap = 6;
// This comes to 200 - 5 - 6 = 189.
constexpr double kTextWidth = kAcceptAbove.x - kTextX - kTextGap;

ButtonSpec buttonAt(const Rect& area) {
    return {.x = area.x, .y = area.y, .width = area.width, .height = area.height};
}

} // namespace

NotificationItem::NotificationItem(std::string_view html, Ref<INotification> notification,
                                   std::string_view acceptLabel, NotificationCallback accept,
                                   std::string_view ignoreLabel, NotificationCallback ignore)
    : noti_(std::move(notification)), yes_(std::move(accept)), no_(std::move(ignore)) {
    addSeparator();
    const auto label =
        addHtmlLabel(*this, html, {.x = kTextX, .y = 8, .width = kTextWidth, .wrap = true, .leading = 4},
                     {this, &NotificationItem::onLink});
    // A third line would run into the next row.
    if (label->numLines() > 2) {
        label->setSize(13);
        label->setLeading(0);
        // The text is set again after the smaller size and leading, so that it is laid out with
        // them.
        label->setHtmlText(html);
        label->setY(3);
    }
    addButtons(acceptLabel, ignoreLabel);
}

void NotificationItem::addSeparator() {
    if (const Ref<BitmapData> picture = TembriBitMapData::getBitMapDataByKey(kSeparator)) {
        const auto line = add<Bitmap>(picture);
        line->setWidth(kWidth);
        line->setY(kHeight - line->height());
        // Remembers that the shared picture was fetched, so that `dispose` gives it back once, and
        // only if there was one.
        usesSeparator_ = true;
    }
}

void NotificationItem::addButtons(std::string_view acceptLabel, std::string_view ignoreLabel) {
    if (!acceptLabel.empty()) {
        addButton(*this, std::string(acceptLabel),
                  buttonAt(ignoreLabel.empty() ? kAcceptAlone : kAcceptAbove),
                  {this, [this] { onButton(yes_); }});
    }
    if (!ignoreLabel.empty()) {
        addButton(*this, std::string(ignoreLabel),
                  buttonAt(acceptLabel.empty() ? kIgnoreAlone : kIgnoreBelow),
                  {this, [this] { onButton(no_); }});
    }
}

// The function is taken by value because callers pass `yes_` or `no_` itself, which the first
// lines empty. Both are emptied before the call, so that an answer given again from inside the
// function cannot run either of them a second time.
void NotificationItem::answer(NotificationCallback function) {
    yes_ = {};
    no_ = {};
    // The function may close the list, which disposes this row.
    const Ref<INotification> notification = noti_;
    function(notification);
}

void NotificationItem::onButton(const NotificationCallback& function) {
    answer(function);
    // The event comes before `dispose`, since the list still reads `notify()` from the row to take
    // the request off the tray.
    dispatchEvent(NOTIFICATION_ITEM_REMOVE);
    dispose();
}

void NotificationItem::callFun() {
    answer(yes_);
    dispose();
}

void NotificationItem::ignoreFun() {
    answer(no_);
    dispose();
}

void NotificationItem::onLink(const TextEvent& event) {
    const std::vector<std::string> parts = text::split(event.text, ",");
    // The text "1,57" shows player 57, and "2,57" asks the server about guild 57. A text with
    // fewer than two parts, or another kind, does nothing.
    if (parts.size() < 2) {
        return;
    }
    const int kind = number::parseInt(parts[0]);
    const int id = number::parseInt(parts[1]);
    if (kind == kPlayerLink) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_OTHER_PLAYER, id);
    } else if (kind == kGuildLink) {
        CustomSocket::getInstance().sendMessage(40093, CCMD40093{.a_guildId = id});
    }
}

void NotificationItem::dispose() {
    // The separator's bitmap leaves the row before its picture is given back.
    removeChildren();
    if (std::exchange(usesSeparator_, false)) {
        TembriBitMapData::disposeBitMap(kSeparator);
    }
    yes_ = {};
    no_ = {};
    noti_.reset();
}

} // namespace korivan
