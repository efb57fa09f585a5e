/// What an icon slot holds: a picture with a count and a tooltip.
#pragma once

#include "display/Sprite.hpp"

#include <any>
#include <string>

namespace korivan {

class ITipHelper;

class IIcon : public Sprite {
public:
    /// What the count label shows.
    virtual std::string text() const = 0;
    virtual const std::string& tips() const = 0;
    /// A tap opens the tooltip only on an icon that was made with a tooltip text.
    virtual void setTips(const std::string& tips) = 0;
    /// For adding a second text or picture. Empty after `dispose`, and while the game supplies no tooltips.
    virtual Ref<ITipHelper> tipHelper() const = 0;
    /// Replaces the picture in the tooltip, for the kinds that have one.
    virtual void setPic(const Ref<DisplayObject>& picture) = 0;
    /// Whatever the icon's maker attached. A literal text is kept as a `std::string`.
    virtual const std::any& data() const = 0;
    /// A disabled icon opens no tooltip and starts no drag.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

    /// The data if it is a `T`, or null.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data());
    }
};

} // namespace korivan
