/// Lets each feature say, in its own `replies.cpp`, which record each of its replies decodes into:
///
///     namespace korivan {
///     KORIVAN_REPLY(15002, SCMD15002);
///     KORIVAN_REPLY(12082, SCMD12081);
///     }
#pragma once

#include "net/Record.hpp"

#include <source_location>

namespace korivan {

/// One row of the reply table. The rows chain themselves together before `main` starts.
class ReplyRegistration {
public:
    using LayoutSource = const RecordLayout& (*)();

    ReplyRegistration(int replyCommand, LayoutSource replyLayout,
                      std::source_location where = std::source_location::current()) noexcept;
    ReplyRegistration(const ReplyRegistration&) = delete;
    ReplyRegistration& operator=(const ReplyRegistration&) = delete;

    static const ReplyRegistration* first();

    const int command;
    const LayoutSource layout;
    /// The source file of the line, which names the feature that owns the reply.
    const char* const file;
    const ReplyRegistration* const next;
};

} // namespace korivan

#define KORIVAN_REPLY(command, Record)                                                                       \
    static const ::korivan::ReplyRegistration kReply##command(command, &::korivan::layoutOf<Record>)
