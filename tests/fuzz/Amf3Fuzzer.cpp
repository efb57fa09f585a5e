// Reads an AMF3 value and converts what it holds, as the readers of maps and items do.
#include "formats/Amf3.hpp"

namespace korivan::test {
namespace {

/// References let a few bytes name a value very many times, so a walk has to stop somewhere.
constexpr int kMaxVisits = 10'000;

void visit(const Amf3Value& value, int& visits) {
    if (++visits > kMaxVisits) {
        return;
    }
    value.toInt();
    value.toString();
    for (const Amf3Value& item : value.items()) {
        visit(item, visits);
    }
    for (const auto& [name, member] : value.members()) {
        visit(member, visits);
    }
}

} // namespace
} // namespace korivan::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        int visits = 0;
        korivan::test::visit(korivan::Amf3Value::parse({data, size}), visits);
    } catch (const korivan::FormatError&) {
        // The one failure that a bad file may cause.
    }
    return 0;
}
