/// A feature window that can empty its contents.
#pragma once

namespace korivan {

class IView {
public:
    virtual ~IView() = default;

    virtual void clearUp() = 0;
};

} // namespace korivan
