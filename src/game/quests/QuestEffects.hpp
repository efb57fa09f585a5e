/// The three animations that mark a quest as accepted, ready to hand in and completed.
#pragma once

#include "core/Controller.hpp"

#include <map>

namespace korivan {

class ArtClip;

/// They are loaded at the start, so that the first quest already has them. A toast stands in for one that is
/// not there.
class QuestEffects : public Controller {
protected:
    void init() override;

private:
    void show(int effect);

    /// By `QuestEffect`.
    std::map<int, Ref<ArtClip>> players_;
};

} // namespace korivan
