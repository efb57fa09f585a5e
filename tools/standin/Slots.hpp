/// State that features keep on a role or on the world, one value of each type.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace korivan::standin {

class Slots {
public:
    /// Made on first use: from its owner if it has a constructor for that, else empty.
    template <class T, class Owner>
    T& get(Owner& owner) {
        std::shared_ptr<void>& slot = slots_[typeid(T)];
        if (!slot) {
            if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Owner&>) {
                slot = std::make_shared<T>(owner);
            } else {
                slot = std::make_shared<T>();
            }
        }
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> slots_;
};

} // namespace korivan::standin
