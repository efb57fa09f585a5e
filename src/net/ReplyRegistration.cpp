#include "net/ReplyRegistration.hpp"

namespace korivan {
namespace {

// Written only while the program's statics are initialised.
constinit const ReplyRegistration* firstRow = nullptr;

} // namespace

ReplyRegistration::ReplyRegistration(int replyCommand, LayoutSource replyLayout,
                                     std::source_location where) noexcept
    : command(replyCommand), layout(replyLayout), file(where.file_name()), next(firstRow) {
    firstRow = this;
}

const ReplyRegistration* ReplyRegistration::first() {
    return firstRow;
}

} // namespace korivan
