/*
 * Builds the table that the codec walks, from the addresses and names in a record's declaration.
 * The constructor puts inherited and own fields together, turns addresses into offsets and sorts
 * by name, which sets the wire order.
 */
#include "net/RecordLayout.hpp"

#include <algorithm>
#include <charconv>

namespace korivan {
namespace {

// Cuts the next name off the front: "a_id, b_name" gives "a_id" and leaves ", b_name". The result
// is a view, so the declared text must outlive the layout.
std::string_view takeName(std::string_view& names) {
    constexpr std::string_view kSeparators = ", ";
    names.remove_prefix(std::min(names.find_first_not_of(kSeparators), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
    names.remove_prefix(name.size());
    return name;
}

std::size_t fixedSizeOf(std::span<const RecordField> fields) {
    std::size_t total = 0;
    for (const RecordField& field : fields) {
        const std::size_t size = wireSizeOf(field.kind);
        if (size == 0) {
            return 0;
        }
        total += size;
    }
    return total;
}

} // namespace

RecordLayout::RecordLayout(const Declaration& declaration)
    : name_(declaration.name),
      base_(declaration.base),
      create_(declaration.create),
      destroy_(declaration.destroy) {
    // A record has at most one base and no virtual functions, so inherited fields keep their offsets.
    if (base_ != nullptr) {
        fields_ = base_->fields_;
    }
    std::string_view names = declaration.fieldNames;
    const auto* start = static_cast<const std::byte*>(declaration.sample);
    for (const DeclaredField& field : declaration.fields) {
        const auto offset = static_cast<std::size_t>(static_cast<const std::byte*>(field.address) - start);
        fields_.push_back({takeName(names), offset, field.kind, field.list});
    }
    // Must follow the pairing of names with fields above, which relies on declaration order.
    // Renaming a field can move it on the wire.
    std::ranges::sort(fields_, {}, &RecordField::name);
    fixedSize_ = fixedSizeOf(fields_);
}

RecordLayout::~RecordLayout() = default;

std::span<const RecordField> RecordLayout::fields() const {
    return fields_;
}

bool RecordLayout::isA(const RecordLayout& other) const {
    // Layouts are compared by address, up the chain of bases.
    return this == &other || (base_ != nullptr && base_->isA(other));
}

int RecordLayout::commandInName() const {
    constexpr std::size_t kPrefixLength = 4;
    int command = 0;
    if (name_.starts_with("CCMD") || name_.starts_with("SCMD")) {
        // Without digits after the prefix, or with a number too large for int, the command stays
        // 0.
        std::from_chars(name_.data() + kPrefixLength, name_.data() + name_.size(), command);
    }
    return command;
}

AnyRecord RecordLayout::create() const {
    return {create_(), destroy_};
}

} // namespace korivan
