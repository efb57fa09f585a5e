/// What arranges the children of a `Container`.
#pragma once

#include "base/Ref.hpp"

namespace korivan::framework {

class Container;

class ILayout : public Object {
public:
    virtual void layout() = 0;

    /// The container it serves.
    Weak<Container> target;
};

/// Arranges nothing. Its measures are for the layouts that derive from it.
class EmptyLayout : public ILayout {
public:
    void layout() override {}

    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double grapX = 0;
    double grapY = 0;
};

} // namespace korivan::framework
