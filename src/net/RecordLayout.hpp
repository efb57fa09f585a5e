/// The run-time description of a wire record: the table from which the codec works.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace korivan {

class RecordLayout;

enum class WireKind : std::uint8_t {
    Signed8,
    Signed16,
    Signed32,
    Unsigned16,
    Real,
    Bits1,
    Bits2,
    Bits4,
    Text,
    OptionalText,
    List,
    Record,
};

/// The bytes that a value of this kind always takes, or 0 when that depends on the value.
constexpr std::size_t wireSizeOf(WireKind kind) {
    switch (kind) {
    case WireKind::Signed8: return 1;
    case WireKind::Signed16:
    case WireKind::Unsigned16: return 2;
    case WireKind::Signed32:
    case WireKind::Real: return 4;
    default: return 0;
    }
}

/// The elements of a list, whatever their type.
struct ListElements {
    std::byte* first = nullptr;
    std::size_t count = 0;
};

/// How to reach into one `std::vector<T>`.
struct ListAccess {
    WireKind elementKind;
    std::size_t stride;
    /// Null unless the elements are records.
    const RecordLayout& (*elementLayout)();
    ListElements (*elements)(void* list);
    /// Replaces the content by `count` new elements.
    ListElements (*refill)(void* list, std::size_t count);
};

struct RecordField {
    std::string_view name;
    std::size_t offset = 0;
    WireKind kind = WireKind::Signed32;
    const ListAccess* list = nullptr;
};

/// A field as its record's `KORIVAN_RECORD` line names it.
struct DeclaredField {
    const void* address = nullptr;
    WireKind kind = WireKind::Signed32;
    const ListAccess* list = nullptr;
};

/// A record of any type, owned.
using AnyRecord = std::unique_ptr<void, void (*)(void*)>;

class RecordLayout {
public:
    struct Declaration {
        const char* name;
        /// Separated by commas, in the order of `fields`.
        const char* fieldNames;
        /// The record into which the addresses of `fields` point.
        const void* sample;
        std::span<const DeclaredField> fields;
        const RecordLayout* base;
        void* (*create)();
        void (*destroy)(void*);
    };

    explicit RecordLayout(const Declaration& declaration);
    RecordLayout(const RecordLayout&) = delete;
    RecordLayout& operator=(const RecordLayout&) = delete;
    ~RecordLayout();

    std::string_view name() const { return name_; }
    /// In wire order, inherited fields included.
    std::span<const RecordField> fields() const;
    /// The size of every body of this record, or 0 when it has texts, lists or bit fields.
    std::size_t fixedSize() const { return fixedSize_; }
    /// Whether this is `other` or extends it.
    bool isA(const RecordLayout& other) const;
    /// The command in a name such as "CCMD15050", or 0 when the name holds none.
    int commandInName() const;

    AnyRecord create() const;

private:
    std::string_view name_;
    std::vector<RecordField> fields_;
    std::size_t fixedSize_ = 0;
    const RecordLayout* base_;
    void* (*create_)();
    void (*destroy_)(void*);
};

} // namespace korivan
