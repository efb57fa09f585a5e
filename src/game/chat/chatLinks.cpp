/*
 * Turns the fields of a tapped link into an action. Feed calls are tried first; after them the
 * number of fields and the leading number together choose a table row, whose handler raises an
 * event, starts a walk or opens the browser. The fields are borrowed from the caller for the
 * length of the call.
 */
#include "game/chat/chatLinks.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/chat/feedCalls.hpp"
#include "game/chat/itemTokens.hpp"
#include "game/crossserver/events.hpp"
#include "game/guild/events.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/TaskController.hpp"
#include "game/shops/events.hpp"
#include "game/teams/events.hpp"
#include "platform/Desktop.hpp"

namespace korivan {
namespace {

struct Tap {
    // Throws `std::out_of_range` for a missing field, so a row's field count must cover each index
    // that its handler reads.
    int number(std::size_t field) const { return number::parseInt(fields.at(field)); }

    const std::vector<std::string>& fields;
    Point point;
};

void viewItem(const Tap& tap) {
    bus().dispatchEvent(
        EventName::VIEW_GOOD,
        {.goodsID = tap.number(1), .playerID = tap.number(2), .type = tap.number(3), .sitPoint = tap.point});
}

void viewSoul(const Tap& tap) {
    bus().dispatchEvent(
        EventName::VIEW_GOOD,
        {.type = ItemTokenType::HORSE_SOUL_SHOW_TYPE, .sitPoint = tap.point, .soulID = tap.number(1)});
}

void viewReport(const Tap& tap) {
    bus().dispatchEvent(EventName::VIEW_GOOD, {.type = ItemTokenType::CHAT_TYPE_SHOW_BEAST_BATTLEFEILD_REPORT,
                                               .sitPoint = tap.point,
                                               .id = tap.number(1)});
}

void walk(const Tap& tap) {
    TaskController::getInstance().findElementHandler(
        {.type = FindVo::kNearTile, .sceneId = tap.number(1), .x = tap.number(2), .y = tap.number(3)});
}

struct LinkKind {
    std::size_t fields;
    int first;
    void (*follow)(const Tap&);
};

// The leading number alone is ambiguous: "4,77" has two fields and views soul 77, while a lone "4"
// opens the VIP details.
constexpr LinkKind kLinkKinds[] = {
    {4, 2, viewItem},
    {4, 6, walk},
    {2, 3, [](const Tap& tap) { Instances::require<Browser>().open(tap.fields[1]); }},
    {2, 4, viewSoul},
    {2, 5, [](const Tap& tap) { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, tap.number(1)); }},
    {2, 7, [](const Tap& tap) { bus().dispatchEvent(EventName::CCMD_24002, tap.number(1)); }},
    {2, 8, viewReport},
    {1, 4, [](const Tap&) { bus().dispatchEvent(EventName::SHOW_UI_VIPDETAIL); }},
    {1, 5, [](const Tap&) { bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE); }},
};

} // namespace

void followChatLink(const std::vector<std::string>& fields, Point touch) {
    if (feedCalls::follow(fields)) {
        return;
    }
    const Tap tap{fields, touch};
    for (const LinkKind& kind : kLinkKinds) {
        // The count is compared first, so an empty list matches no row and field 0 is not read.
        // The loop goes on after a match, but the rows' pairs differ, so at most one handler runs.
        if (kind.fields == fields.size() && kind.first == tap.number(0)) {
            kind.follow(tap);
        }
    }
}

} // namespace korivan
