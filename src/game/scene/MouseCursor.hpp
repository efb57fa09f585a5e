/// The pointer's picture over things that can be talked to, fought or gathered, and while flight is armed.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

#include <string>
#include <string_view>

namespace korivan {

class MovieClip;

/// The application root puts it on the stage, above everything; until then a state is only remembered.
class MouseCursor final : public Sprite, public Single<MouseCursor> {
public:
    // The frame labels of the skin.
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view TALK = "talk";
    static constexpr std::string_view FIGHT = "fight";
    static constexpr std::string_view COLLECT = "collect";
    static constexpr std::string_view PET_CATCH = "petCatch";
    static constexpr std::string_view Fly = "fly";
    static constexpr std::string_view NOWALK = "nowalk";
    static constexpr std::string_view HANDS = "hands";
    static constexpr std::string_view SEED = "seed";
    static constexpr std::string_view CATCH = "catch";
    static constexpr std::string_view SPEEDUP = "speedup";
    static constexpr std::string_view CUT = "cut";

    const std::string& state() const { return state_; }
    /// `NORMAL` gives the system's own pointer back.
    void setState(std::string_view state);

protected:
    void init() override;

private:
    void onAddedToStage();
    void followPointer();

    Ref<MovieClip> skin_;
    std::string state_{NORMAL};
};

} // namespace korivan
