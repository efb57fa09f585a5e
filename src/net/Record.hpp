/// Declares wire records: a plain struct, followed by one line that names its fields.
///
///     struct SCMD15002 {
///         Int16 a_state;
///         int b_itemId = 0;
///         std::vector<DropNode> c_list;
///     };
///     KORIVAN_RECORD(SCMD15002, a_state, b_itemId, c_list);
///
/// Fields travel in the order of their names, whatever the order of the struct or of the line, and a
/// field missing from the line fails the build. The field types and their wire forms:
///
///     Int8, Int16, Int32, int       1, 2, 4 and 4 bytes, signed
///     unsigned                      2 bytes (the protocol's `uint`)
///     double                        4 bytes, single precision
///     Int4, Int2, Int1              bit fields
///     std::string                   16-bit byte count, then UTF-8
///     std::optional<std::string>    the same; "none" is sent as one blank
///     std::vector<T>                16-bit count, then the elements: integers, texts or records
///
/// A body may end early. The fields that it does not reach keep their initial values, and such a list
/// holds one new element, its template.
#pragma once

#include "net/RecordLayout.hpp"
#include "net/SizedInt.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace korivan {

template <class T>
struct RecordTag {};

template <class T>
concept WireRecord = requires { describeRecord(RecordTag<T>{}); };

template <class T>
const RecordLayout& layoutOf() {
    static_assert(WireRecord<T>, "this type lacks its KORIVAN_RECORD line");
    static const RecordLayout layout = describeRecord(RecordTag<T>{});
    return layout;
}

/// A borrowed record of any type, or none. Records convert to it by themselves.
struct RecordView {
    RecordView() = default;
    RecordView(const RecordLayout& recordLayout, const void* record) : layout(&recordLayout), data(record) {}
    template <WireRecord T>
    RecordView(const T& record) : layout(&layoutOf<T>()), data(&record) {}

    explicit operator bool() const { return data != nullptr; }

    const RecordLayout* layout = nullptr;
    const void* data = nullptr;
};

namespace wire {

template <WireKind Kind>
struct Scalar {
    static constexpr WireKind kind = Kind;
    static constexpr const ListAccess* list = nullptr;
};

/// The wire form of a field type. A type without one is incomplete here and fails the build.
template <class T>
struct Form;

// clang-format off
template <> struct Form<Int8> : Scalar<WireKind::Signed8> {};
template <> struct Form<Int16> : Scalar<WireKind::Signed16> {};
template <> struct Form<Int32> : Scalar<WireKind::Signed32> {};
template <> struct Form<int> : Scalar<WireKind::Signed32> {};
template <> struct Form<unsigned> : Scalar<WireKind::Unsigned16> {};
template <> struct Form<double> : Scalar<WireKind::Real> {};
template <> struct Form<Int1> : Scalar<WireKind::Bits1> {};
template <> struct Form<Int2> : Scalar<WireKind::Bits2> {};
template <> struct Form<Int4> : Scalar<WireKind::Bits4> {};
template <> struct Form<std::string> : Scalar<WireKind::Text> {};
template <> struct Form<std::optional<std::string>> : Scalar<WireKind::OptionalText> {};
// clang-format on

template <class T>
struct Form<std::vector<T>> {
    static ListElements elements(void* field) {
        auto& values = *static_cast<std::vector<T>*>(field);
        return {reinterpret_cast<std::byte*>(values.data()), values.size()};
    }

    static ListElements refill(void* field, std::size_t count) {
        std::vector<T>(count).swap(*static_cast<std::vector<T>*>(field));
        return elements(field);
    }

    static constexpr ListAccess describe() {
        if constexpr (WireRecord<T>) {
            return {WireKind::Record, sizeof(T), &layoutOf<T>, &elements, &refill};
        } else {
            static_assert(wireSizeOf(Form<T>::kind) > 0 || Form<T>::kind == WireKind::Text,
                          "a list holds numbers, texts or records");
            return {Form<T>::kind, sizeof(T), nullptr, &elements, &refill};
        }
    }

    static constexpr ListAccess access = describe();
    static constexpr WireKind kind = WireKind::List;
    static constexpr const ListAccess* list = &access;
};

template <class T>
void* create() {
    return new T();
}

template <class T>
void destroy(void* record) {
    delete static_cast<T*>(record);
}

template <class T, class... Fields>
RecordLayout makeLayout(const char* name, const char* fieldNames, const RecordLayout* base, const T* sample,
                        const Fields&... fields) {
    static_assert(!std::is_polymorphic_v<T>, "a record is a plain struct");
    const DeclaredField declared[] = {{&fields, Form<Fields>::kind, Form<Fields>::list}..., {}};
    return RecordLayout(
        {name, fieldNames, sample, {declared, sizeof...(Fields)}, base, &create<T>, &destroy<T>});
}

/// Stands for one more member when the members of an aggregate are counted.
struct AnyField {
    template <class T>
    operator T() const;
};

/// `T` consists of its base and as many members as there are `Fields`, no more.
template <class T, class Base, class... Fields>
concept ExtendsByExactly = requires(Base base) { T{base, (sizeof(Fields), AnyField{})...}; } &&
                           !requires(Base base) { T{base, (sizeof(Fields), AnyField{})..., {}}; };

template <class T, class Base, class... Fields>
RecordLayout makeDerivedLayout(const char* name, const char* fieldNames, const T* sample,
                               const Fields&... fields) {
    static_assert(std::is_base_of_v<Base, T> && ExtendsByExactly<T, Base, Fields...>,
                  "the KORIVAN_DERIVED_RECORD line must name every field that the record adds");
    return makeLayout<T>(name, fieldNames, &layoutOf<Base>(), sample, fields...);
}

} // namespace wire
} // namespace korivan

// Both macros define a template, so a record that a file neither sends nor registers costs it next to
// nothing. The probe derives from the record only so that the bare field names can be used.

/// Follows a record, in its namespace, and names all its fields.
#define KORIVAN_RECORD(Name, ...)                                                                            \
    template <class Self = Name>                                                                             \
    ::korivan::RecordLayout describeRecord(::korivan::RecordTag<Name>) {                                     \
        struct Probe : Name {                                                                                \
            ::korivan::RecordLayout probeLayout() const {                                                    \
                return ::korivan::wire::makeLayout<Self>(#Name, #__VA_ARGS__, nullptr,                       \
                                                         this __VA_OPT__(, ) __VA_ARGS__);                   \
            }                                                                                                \
        };                                                                                                   \
        const Probe probedRecord{};                                                                          \
        static_assert(__VA_OPT__(true ||) std::is_empty_v<Self>, "the line names no field");                 \
        __VA_OPT__([[maybe_unused]] const auto& [__VA_ARGS__] = static_cast<const Self&>(probedRecord);)     \
        return probedRecord.probeLayout();                                                                   \
    }                                                                                                        \
    static_assert(true)

/// Follows a record that extends the record `Base`, and names the fields that it adds.
#define KORIVAN_DERIVED_RECORD(Name, Base, ...)                                                              \
    template <class Self = Name>                                                                             \
    ::korivan::RecordLayout describeRecord(::korivan::RecordTag<Name>) {                                     \
        struct Probe : Name {                                                                                \
            ::korivan::RecordLayout probeLayout() const {                                                    \
                return ::korivan::wire::makeDerivedLayout<Self, Base>(#Name, #__VA_ARGS__,                   \
                                                                      this __VA_OPT__(, ) __VA_ARGS__);      \
            }                                                                                                \
        };                                                                                                   \
        return Probe{}.probeLayout();                                                                        \
    }                                                                                                        \
    static_assert(true)
