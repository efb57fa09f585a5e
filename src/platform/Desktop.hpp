/// The small services of the device round the game, each reached with `Instances::require<...>()`.
#pragma once

#include <string>
#include <vector>

#include "base/Instances.hpp"
#include "base/geometry.hpp"

namespace korivan {

class Clipboard : public Object {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

/// The input method and the on-screen keyboard. Typed text arrives only between `begin` and `end`.
class InputMethod : public Object {
public:
    /// `caret`, in window pixels, places the candidate list; call again when it moves.
    virtual void begin(const Rect& caret) = 0;
    virtual void end() = 0;
};

enum class CursorShape { Arrow, Hand, IBeam };

class Cursor : public Object {
public:
    virtual void setShape(CursorShape shape) = 0;
    virtual void setVisible(bool visible) = 0;
};

class Browser : public Object {
public:
    /// Shows a web page. Anything but an http or https address is refused.
    bool open(const std::string& address);

protected:
    virtual bool launch(const std::string& address) = 0;
};

class NetworkInfo : public Object {
public:
    /// Of the network interfaces that have one, as "AA:BB:CC:DD:EE:FF".
    virtual std::vector<std::string> hardwareAddresses() const = 0;
};

} // namespace korivan
