/*
 * Drives the per-frame work from the loop's frame event. Objects step in the order they were
 * added, then the callbacks run in the order of their names, since they sit in a sorted map. Both
 * passes walk copies and check the live collections before each call, so a call may add or remove
 * entries.
 */
#include "core/RenderManager.hpp"

#include "base/failures.hpp"
#include "platform/Loop.hpp"

#include <algorithm>

namespace korivan {

void RenderManager::add(const Ref<IRender>& object) {
    if (object && !contains(object)) {
        objects_.push_back(object);
    }
}

void RenderManager::remove(const Ref<IRender>& object) {
    std::erase(objects_, object);
}

void RenderManager::addFrame(const std::string& name, const Callback<>& callback) {
    callbacks_.try_emplace(name, callback.retained());
}

void RenderManager::removeFrame(const std::string& name) {
    // Taken out first: letting the receiver go may lead back here.
    const auto removed = callbacks_.extract(name);
}

void RenderManager::start() {
    running_ = true;
    Loop::getInstance().addEventListener(Loop::FRAME, this, &RenderManager::nextStep);
}

void RenderManager::stop() {
    // The loop's listener stays, and `nextStep` returns early instead. A stop from within a frame
    // lets that frame finish.
    running_ = false;
}

void RenderManager::nextStep() {
    if (!running_) {
        return;
    }
    // An object added during this pass takes its first step in the next frame.
    for (const Ref<IRender>& object : std::vector(objects_)) {
        if (contains(object)) {
            contain("frame step", [&] { object->step(); });
        }
    }
    for (const auto& [name, callback] : std::map(callbacks_)) {
        const auto current = callbacks_.find(name);
        // The comparison skips a name that was freed and taken by another callback since the copy
        // was made.
        if (current != callbacks_.end() && current->second == callback) {
            contain(name, callback);
        }
    }
}

bool RenderManager::contains(const Ref<IRender>& object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace korivan
