#include "net/CommandMap.hpp"

#include "net/ReplyRegistration.hpp"

#include <algorithm>
#include <stdexcept>

namespace korivan {
namespace {

struct WaitRow {
    int command;
    WaitEntry entry;
};

constexpr WaitRow kWaitRows[] = {
    {10002, {WaitEntry::Kind::Shielded, "获取角色"}}, {10003, {WaitEntry::Kind::Shielded, "正在创建角色"}},
    {12005, {WaitEntry::Kind::Shielded, {}}}, // entering a scene
    {15020, {WaitEntry::Kind::Shielded, {}}}, // buying from a shop
    {26002, {WaitEntry::Kind::Shielded, {}}}, // fetching the auto-fight settings
    {42000, {WaitEntry::Kind::Shielded, {}}},
};

/// Requests that the server answers at once with nothing, though a reply of the same number comes: the walk,
/// where the role moves at once and the reply is another player's walk; the friend request, whose outcome
/// (14002) comes once the other player has answered, and whose reply is another player's request; and the
/// leader's call to gather, which the server passes on to the members as the same number.
constexpr int kToldOnly[] = {12001, 14001, 24029};

/// The scene's contents, a bag's list, the item details of a location and the quest lists.
constexpr int kCompressedReplies[] = {12002, 15010, 15017, 30000};

} // namespace

CommandMap::CommandMap() {
    std::map<int, const ReplyRegistration*> rows;
    for (const auto* row = ReplyRegistration::first(); row != nullptr; row = row->next) {
        const RecordLayout* layout = &row->layout();
        const auto [known, isNew] = rows.emplace(row->command, row);
        if (!isNew && &known->second->layout() != layout) {
            throw std::logic_error(fmt::format("reply {} is registered as both {} ({}) and {} ({})",
                                               row->command, known->second->layout().name(),
                                               known->second->file, layout->name(), row->file));
        }
        replies_.emplace(row->command, layout);
    }
}

const RecordLayout* CommandMap::replyLayout(int command) const {
    const auto row = replies_.find(command);
    return row == replies_.end() ? nullptr : row->second;
}

AnyRecord CommandMap::getCMDObject(int command) const {
    const RecordLayout* layout = replyLayout(command);
    return layout != nullptr ? layout->create() : AnyRecord(nullptr, nullptr);
}

void CommandMap::setReplyLayout(int command, const RecordLayout& layout) {
    replies_[command] = &layout;
}

WaitEntry CommandMap::getWaitCMDObject(int command) {
    const auto* row = std::ranges::find(kWaitRows, command, &WaitRow::command);
    return row == std::end(kWaitRows) ? WaitEntry{} : row->entry;
}

bool CommandMap::isNeedUnCompress(int command) {
    return std::ranges::find(kCompressedReplies, command) != std::end(kCompressedReplies);
}

bool CommandMap::isToldOnly(int command) {
    return std::ranges::find(kToldOnly, command) != std::end(kToldOnly);
}

} // namespace korivan
