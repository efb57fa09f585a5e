/*
 * Holds the half of `Callback` that knows no argument types: binding stores a receiver, a target
 * and a thunk that restores the types, and `invoke` passes target and arguments to that thunk. A
 * null `thunk_` means empty, and `tied_` says whether the receiver's life matters.
 */
#include "base/Callback.hpp"

namespace korivan {

AnyCallback::AnyCallback() = default;
AnyCallback::AnyCallback(const AnyCallback& other) = default;
AnyCallback::~AnyCallback() = default;

AnyCallback::AnyCallback(AnyCallback&& other) noexcept
    : receiver_(std::move(other.receiver_)),
      held_(std::move(other.held_)),
      closure_(std::move(other.closure_)),
      target_(std::exchange(other.target_, nullptr)),
      thunk_(std::exchange(other.thunk_, nullptr)),
      method_(std::exchange(other.method_, {})),
      tied_(other.tied_) {}

AnyCallback& AnyCallback::operator=(AnyCallback other) noexcept {
    // What this callback held goes with `other`, after the assignment is complete.
    receiver_ = std::move(other.receiver_);
    held_.swap(other.held_);
    closure_.swap(other.closure_);
    target_ = other.target_;
    thunk_ = other.thunk_;
    method_ = other.method_;
    tied_ = other.tied_;
    return *this;
}

AnyCallback::operator bool() const {
    // An untied callback has a null receiver too; without `tied_` it would look like one whose
    // receiver has gone.
    return thunk_ != nullptr && (!tied_ || receiver() != nullptr);
}

bool AnyCallback::operator==(const AnyCallback& other) const {
    // For a lambda `method_` stays zero and `target_` is the closure's address, which copies
    // share; two separately made callbacks of one lambda therefore differ.
    return target_ == other.target_ && method_ == other.method_ && receiver() == other.receiver();
}

void AnyCallback::invoke(void* const* arguments) const {
    if (!*this) {
        return;
    }
    // The function may drop its receiver, or overwrite this very callback.
    const detail::RefCore keepReceiver(receiver());
    const std::shared_ptr<void> keepClosure = closure_;
    thunk_(target_, method_, arguments);
}

void AnyCallback::bindMethod(const Object* receiver, const void* target, const void* method, Thunk thunk) {
    receiver_ = detail::WeakCore(receiver);
    target_ = const_cast<void*>(target);
    std::memcpy(method_.data(), method, method_.size());
    thunk_ = thunk;
    tied_ = true;
}

void AnyCallback::bindClosure(const Object* receiver, void* closure, void (*destroy)(void*), Thunk thunk) {
    receiver_ = detail::WeakCore(receiver);
    // Copies share the closure, and the last one frees it through `destroy`, which still knows its
    // type.
    closure_.reset(closure, destroy);
    target_ = closure;
    thunk_ = thunk;
    tied_ = receiver != nullptr;
}

} // namespace korivan
