/// The protocol's facts about each command: its reply record, its wait pop-up and its compression.
#pragma once

#include "base/Instances.hpp"
#include "net/Record.hpp"

#include <map>
#include <string_view>

namespace korivan {

/// What the player sees between a request and its reply.
struct WaitEntry {
    enum class Kind { None, Plain, Shielded };

    Kind kind = Kind::None;
    /// When empty, the pop-up keeps the text that it has.
    std::string_view text;

    explicit operator bool() const { return kind != Kind::None; }
};

class CommandMap : public Object, public Single<CommandMap> {
public:
    /// Collects the `KORIVAN_REPLY` lines of the program. Throws if two of them disagree.
    CommandMap();

    /// Null for a command whose reply has no record.
    const RecordLayout* replyLayout(int command) const;
    /// A new reply record of the command, or null.
    AnyRecord getCMDObject(int command) const;
    /// Every reply that has a record, by command.
    const std::map<int, const RecordLayout*>& replies() const { return replies_; }
    /// Adds a row, or replaces an earlier one.
    void setReplyLayout(int command, const RecordLayout& layout);

    static WaitEntry getWaitCMDObject(int command);
    static bool isNeedUnCompress(int command);
    /// A request that the server is told of and does not answer, though a reply of the same number exists.
    static bool isToldOnly(int command);

private:
    std::map<int, const RecordLayout*> replies_;
};

} // namespace korivan
