/// A slot for one icon.
#pragma once

#include "ui/icons/IconContainerBase.hpp"

namespace korivan {

class SingleIconSlot : public IconContainerBase {
public:
    using IconContainerBase::IconContainerBase;

    /// Pulls the held icon out first.
    int putIn(const Ref<IIcon>& icon) override;
    /// Pulls the held icon out, whatever the index.
    Ref<IIcon> pullOut(int index = 0) override;

    /// The held icon if it is a `T`, or an empty reference.
    template <class T = IIcon>
    Ref<T> icon() const {
        return items().empty() ? Ref<T>() : items().front().template as<T>();
    }
};

} // namespace korivan
