/*
 * Counts the users of weak cells, frees objects whose count has run out and keeps a list, for each
 * thread, of the objects alive on it. Constructors link an object in at the newest end and the
 * destructor unlinks it, so the census can walk from newest to oldest without any storage of its
 * own.
 */
#include "base/Object.hpp"

#include "base/Ref.hpp"
#include "base/text.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

namespace korivan {

namespace {

/// Set while a destructor runs, so that a passing reference to the object cannot free it again.
constexpr std::uint32_t kDyingCount = 1U << 30U;

thread_local Object* newestLive = nullptr;
thread_local std::size_t liveObjects = 0;

// Gives up one share in a cell; the last user frees it, be it the object or a weak reference.
void leave(detail::WeakCell* cell) {
    if (cell != nullptr && --cell->users == 0) {
        delete cell;
    }
}

} // namespace

Object::Object() : olderLive_(newestLive) {
    if (olderLive_ != nullptr) {
        olderLive_->newerLive_ = this;
    }
    newestLive = this;
    ++liveObjects;
}

Object::Object(const Object& /*other*/) : Object() {}

Object::~Object() {
    // Needed here as well as in destroy, since an object may end without it, for example when a
    // derived constructor throws.
    if (weakCell_ != nullptr) {
        weakCell_->object = nullptr;
        leave(weakCell_);
    }
    // Joins the neighbours: with C, B, A from newest to oldest, removing B links C to A. Removing
    // C makes B the newest.
    if (olderLive_ != nullptr) {
        olderLive_->newerLive_ = newerLive_;
    }
    (newerLive_ != nullptr ? newerLive_->olderLive_ : newestLive) = olderLive_;
    --liveObjects;
}

void Object::destroy() const {
    count_ = kDyingCount;
    // Emptied before the delete, so weak references already read null while derived destructors
    // run.
    if (weakCell_ != nullptr) {
        weakCell_->object = nullptr;
    }
    delete this;
}

std::size_t Census::liveCount() {
    return liveObjects;
}

std::vector<std::string> Census::describeNewest(std::size_t count) {
    // The map sorts by name, so the lines come out in alphabetical order, not by age.
    std::map<std::string, int> numbers;
    for (const Object* object = newestLive; object != nullptr && count > 0; object = object->olderLive_) {
        ++numbers[className(typeid(*object))];
        --count;
    }
    std::vector<std::string> lines;
    lines.reserve(numbers.size());
    for (const auto& [name, number] : numbers) {
        lines.push_back(fmt::format("{} x{}", name, number));
    }
    return lines;
}

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // Falls back to the raw type name when demangling fails and returns null.
    return text::replaceAll(name ? name.get() : type.name(), "korivan::", "");
}

namespace detail {

void throwEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference (" + className(pointerType) + ")");
}

WeakCore::WeakCore(const Object* object) {
    // A dying object gets no cell, so a weak reference made in its destructor starts out empty.
    if (object == nullptr || object->count_ >= kDyingCount) {
        return;
    }
    if (object->weakCell_ == nullptr) {
        // The first user is the object itself, so the first weak reference brings the number to
        // two.
        object->weakCell_ = new WeakCell{.object = object, .users = 1};
    }
    cell_ = object->weakCell_;
    ++cell_->users;
}

WeakCore::~WeakCore() {
    leave(cell_);
}

} // namespace detail

} // namespace korivan
