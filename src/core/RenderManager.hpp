/// Steps the registered objects, then calls the named callbacks, once a frame while it runs.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"
#include "core/IRender.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

/// It runs from its creation and holds what is registered. Whatever is removed is not called again,
/// not even later in the same frame.
class RenderManager : public Object, public Single<RenderManager> {
public:
    void add(const Ref<IRender>& object);
    void remove(const Ref<IRender>& object);

    /// A name has one slot: while it is taken, another callback for it is ignored.
    void addFrame(const std::string& name, const Callback<>& callback);
    void removeFrame(const std::string& name);

    void start();
    /// The registrations stay.
    void stop();
    bool isRunning() const { return running_; }

    /// One frame's work.
    void nextStep();

protected:
    void init() override { start(); }

private:
    bool contains(const Ref<IRender>& object) const;

    std::vector<Ref<IRender>> objects_;
    std::map<std::string, Callback<>> callbacks_;
    bool running_ = false;
};

} // namespace korivan
