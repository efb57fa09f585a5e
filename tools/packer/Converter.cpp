/*
 * Keeps the converters in a linked list that needs no central table: each constructor puts its
 * object at the head, and `forFile` walks the list to match a file name.
 */
#include "packer/Converter.hpp"

#include <utility>

namespace korivan::packer {
namespace {

/// The head of the chain of converters; it changes only before `main` runs.
const Converter*& lastDefined() {
    // A local static is ready whichever file's constants are constructed first.
    static const Converter* converter = nullptr;
    return converter;
}

void copy(Job& job) {
    job.write(job.source().filename().string(), job.readText(job.source()));
}

} // namespace

Converter::Converter(std::string_view ending, Function convert) noexcept
    : ending_(ending), convert_(convert), next_(std::exchange(lastDefined(), this)) {}

Converter::Function Converter::forFile(const Path& source) {
    const std::string name = source.filename().string();
    const Converter* best = nullptr;
    for (const Converter* each = lastDefined(); each != nullptr; each = each->next_) {
        // For "town.map.xml", ".map.xml" wins over ".xml". Between equal endings the one
        // constructed last wins, as it is met first.
        if (name.ends_with(each->ending_) &&
            (best == nullptr || each->ending_.size() > best->ending_.size())) {
            best = each;
        }
    }
    return best != nullptr ? best->convert_ : copy;
}

} // namespace korivan::packer
