/*
 * Shows at most one ally for each of the two other realms and lets the player end an alliance. The
 * constructor fixes which realm each slot stands for; Update then empties both slots and fills
 * them from the server's list by realm. An id of -1 marks an empty slot and decides whether a
 * press shows a notice or the question that leads to command 40092. The slot is not changed by
 * sending, so it shows the ally until the next Update.
 */
#include "game/guild/view/GuildUnion.hpp"

#include "base/text.hpp"
#include "game/role/RoleManager.hpp"
#include "net/send.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr std::string_view kAsk = "帮派联盟";
constexpr std::string_view kBreak = "取消联盟";
constexpr std::string_view kNone = "无";
constexpr double kSlotPitch = 40;

// Lists the other two of the realms 1 to 3 in rising order: own realm 2 gives 1 and 3. The default
// serves realm 1 and also takes in a value outside the three.
std::array<int, 2> otherRealms(int own) {
    switch (own) {
    case 2: return {1, 3};
    case 3: return {1, 2};
    default: return {2, 3};
    }
}

} // namespace

GuildUnion::GuildUnion(int ownRealm) {
    setName("guildUnion");
    const std::array<int, 2> realms = otherRealms(ownRealm);
    for (std::size_t place = 0; place < slots_.size(); ++place) {
        Slot& slot = slots_[place];
        slot.realm = realms[place];
        const double y = place * kSlotPitch;
        addLabel(*this, RoleManager::realmName(slot.realm) + "：", {.y = y + 6, .color = 0xF5D77A});
        placeSymbol(*this, "commonTxtBg1", 60, y, 150, 32);
        slot.nameLabel = addLabel(*this, "",
                                  {.x = 64,
                                   .y = y + 6,
                                   .width = 142,
                                   .align = TextAlign::Center,
                                   .name = "ally" + std::to_string(place + 1)});
        slot.button =
            addButton(*this, std::string(kAsk),
                      {.x = 218, .y = y - 2, .width = 96, .name = "allyButton" + std::to_string(place + 1)},
                      {this, [this, place] { press(place); }});
        // Comes after the label and the button are made, because reset writes to both.
        reset(slot);
    }
}

void GuildUnion::reset(Slot& slot) {
    slot.id = -1;
    slot.name = kNone;
    slot.nameLabel->setText(kNone);
    slot.button->setLabel(std::string(kAsk));
}

void GuildUnion::fill(Slot& slot, const SCMUnionGuild& ally) {
    slot.id = ally.b_guildID;
    slot.name = ally.c_name;
    slot.nameLabel->setText(ally.c_name);
    slot.button->setLabel(std::string(kBreak));
}

/// A later ally of one realm replaces an earlier; one of the own realm is nobody's slot.
void GuildUnion::Update(const std::vector<SCMUnionGuild>& unions) {
    // Emptying both first makes the list the full state: an ally missing from it disappears, and
    // an empty list clears the panel.
    for (Slot& slot : slots_) {
        reset(slot);
    }
    for (const SCMUnionGuild& ally : unions) {
        for (Slot& slot : slots_) {
            if (ally.a_realm == slot.realm) {
                fill(slot, ally);
                break;
            }
        }
    }
}

/// Alliances are asked for from the other guilds' list; this button only says so.
void GuildUnion::press(std::size_t place) {
    const Slot& slot = slots_.at(place);
    if (slot.id == -1) {
        toast("此功能暂未开放！");
        return;
    }
    askToBreak(slot);
}

void GuildUnion::askToBreak(const Slot& slot) {
    // The id is copied into the callback, because an Update while the question is open may refill
    // the slot; the answer still concerns the guild named in the text.
    const int id = slot.id;
    Alert::show(
        "您将取消和<font color='#8800FF'>【" + text::escapeMarkup(slot.name) +
            "】</font>帮派的联盟关系，<font color='#FF0000'>取消24小时后才能再次进行帮派联盟操作。</font>"
            "是否确定该操作？",
        "取消联盟关系", Alert::kYesNo, {this, [id] { send(40092, CCMD40092{.a_id = id}); }}, {}, "确定",
        "取消");
}

} // namespace korivan
