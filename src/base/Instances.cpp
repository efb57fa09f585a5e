/*
 * Keeps a stack of registries for each thread and answers lookups from the one on top. A class has
 * one slot number, shared by all registries, and each registry holds its own pointer and counted
 * owner at that index. Creating an instance marks its slot, constructs the object, stores it and
 * then runs init, while a second stack tells guarded constructors which class is being made.
 */
#include "base/Instances.hpp"

#include "base/SingleGuard.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace korivan {

namespace {

/// The registries in use on this thread; the last is the current one.
thread_local std::vector<Instances*> active;
/// The classes whose instance is being constructed, innermost last.
thread_local std::vector<const std::type_info*> underConstruction;

void leave(const Instances& instances) {
    const auto found = std::find(active.rbegin(), active.rend(), &instances);
    if (found != active.rend()) {
        // The base of a reverse iterator lies one past the element it names, hence the step. Only
        // the latest entry goes: leaving A turns A, B, A into A, B.
        active.erase(std::next(found).base());
    }
}

} // namespace

Instances::Scope::Scope(Instances& instances) : instances_(instances) {
    active.push_back(&instances);
}

Instances::Scope::~Scope() {
    leave(instances_);
}

Instances::Construction::Construction(std::size_t slot, const std::type_info& type) : slot_(slot) {
    // When this throws, the destructor does not run, so the flag stays set until the outer
    // construction clears it.
    if (std::exchange(current().slotAt(slot).constructing, true)) {
        throw std::logic_error(className(type) + " is asked for by its own constructor; move that to init()");
    }
    underConstruction.push_back(&type);
}

Instances::Construction::~Construction() {
    underConstruction.pop_back();
    // Looked up again by index, because the constructor may have grown the slots and moved them.
    // The registry on top must be the same one as at the start.
    active.back()->slots_[slot_].constructing = false;
}

Instances::Instances() {
    active.push_back(this);
}

Instances::~Instances() {
    // Puts this registry on top, so that destructors asking for the current one reach it.
    active.push_back(this);
    while (!creationOrder_.empty()) {
        const std::size_t newest = creationOrder_.back();
        creationOrder_.pop_back();
        // The slot is emptied before its object is let go, so a lookup from the destructor finds
        // null.
        const Slot released = std::exchange(slots_[newest], {});
    }
    std::erase(active, this);
}

Instances& Instances::current() {
    if (active.empty()) {
        throw std::logic_error("no client is running on this thread");
    }
    return *active.back();
}

bool Instances::hasCurrent() {
    return !active.empty();
}

std::size_t Instances::nextSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* Instances::find(std::size_t slot) {
    if (active.empty()) {
        return nullptr;
    }
    const std::vector<Slot>& slots = active.back()->slots_;
    return slot < slots.size() ? slots[slot].pointer : nullptr;
}

void Instances::throwMissing(const std::type_info& type) {
    throw std::logic_error("nothing provides " + className(type));
}

Instances::Slot& Instances::slotAt(std::size_t slot) {
    if (slot >= slots_.size()) {
        slots_.resize(slot + 1);
    }
    return slots_[slot];
}

void Instances::store(std::size_t slot, void* pointer, const Object* owner) {
    Slot& stored = slotAt(slot);
    // A replacement keeps the place of the first one in the release order.
    if (stored.pointer == nullptr) {
        creationOrder_.push_back(slot);
    }
    stored.pointer = pointer;
    stored.owner = detail::RefCore(owner);
}

bool isMadeByGetInstance(const std::type_info& type) {
    // Only the innermost class counts: a guarded class built directly inside another's constructor
    // is still refused.
    return !underConstruction.empty() && *underConstruction.back() == type;
}

void guardSingle(const std::type_info& type) {
    if (!isMadeByGetInstance(type)) {
        const std::string name = className(type);
        throw TryInstanceASinglableError(name.substr(name.rfind(':') + 1) +
                                         "不允许通过new方式创建实例，请使用getInstance()获得该对象的实例。");
    }
}

void guardSingle(const std::type_info& type, const char* message) {
    if (!isMadeByGetInstance(type)) {
        throw std::logic_error(message);
    }
}

} // namespace korivan
