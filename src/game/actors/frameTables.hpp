/// Which frames of an actor's art make up each pose, for each drawn row of `DirState`.
#pragma once

#include <array>
#include <cstddef>

namespace korivan {

/// Frames count from 1. A range whose last frame is not after its first shows the first alone.
struct FrameRange {
    int first = 1;
    int last = 1;

    constexpr bool operator==(const FrameRange&) const = default;
};

/// One pose in the five drawn rows: `PlayerFrame::walk[dirState->frame()]`.
struct FrameSequence {
    /// Down, down-left, left, up-left, up.
    static constexpr std::array kRows{2, 1, 4, 7, 8};

    std::array<FrameRange, kRows.size()> ranges;

    /// Five rows of `length` frames, each beginning `stride` frames after the one before.
    static constexpr FrameSequence spaced(int first, int length, int stride) {
        FrameSequence sequence{};
        for (FrameRange& range : sequence.ranges) {
            range = {first, first + length - 1};
            first += stride;
        }
        return sequence;
    }
    static constexpr FrameSequence packed(int first, int length) { return spaced(first, length, length); }

    /// A row that is not drawn reads as facing down.
    constexpr FrameRange operator[](int row) const {
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            if (kRows[i] == row) {
                return ranges[i];
            }
        }
        return ranges[0];
    }
};

namespace MonsterFrame {
inline constexpr FrameSequence stand{{{{26, 26}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}};
inline constexpr auto walk = FrameSequence::packed(6, 4);
inline constexpr auto attack = FrameSequence::packed(26, 5);
inline constexpr auto hit = stand;
/// The "Ten" variants are for art of 120 frames.
inline constexpr auto attackTen = attack;
inline constexpr auto hitTen = FrameSequence::packed(51, 2);
inline constexpr auto dead = FrameSequence::packed(161, 1);
inline constexpr auto standFly = FrameSequence::packed(1, 4);
inline constexpr auto attackFly = FrameSequence::packed(21, 5);
inline constexpr auto hitFly = FrameSequence::packed(46, 2);
} // namespace MonsterFrame

/// Also the layout of magic weapons and straps.
namespace PlayerFrame {
inline constexpr FrameSequence stand{{{{51, 2}, {3, 3}, {5, 5}, {7, 7}, {9, 9}}}};
inline constexpr auto walk = FrameSequence::packed(11, 8);
inline constexpr auto attack = FrameSequence::packed(51, 8);
inline constexpr auto hit = FrameSequence::packed(91, 4);
inline constexpr auto dead = FrameSequence::spaced(111, 4, 0);
inline constexpr auto sit = FrameSequence::spaced(131, 1, 2);
inline constexpr auto fly = FrameSequence::packed(141, 1);
inline constexpr auto doubleCultivation = FrameSequence::packed(146, 1);
inline constexpr auto marrySit = FrameSequence::packed(166, 2);
} // namespace PlayerFrame

namespace HorseFrame {
inline constexpr auto dir = FrameSequence::packed(1, 5);
inline constexpr FrameSequence stand{{{{6, 6}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}};
inline constexpr auto walk = FrameSequence::packed(7, 8);
inline constexpr auto special = FrameSequence::packed(1, 10);
inline constexpr auto attackTen = FrameSequence::packed(51, 10);
inline constexpr auto hitTen = FrameSequence::packed(101, 4);
} // namespace HorseFrame

/// Follower art has 90 frames: standing 1-10, walking 11-50 and attacking 51-90.
namespace PetFrame {
inline constexpr auto stand = FrameSequence::packed(1, 2);
inline constexpr auto walk = FrameSequence::packed(11, 8);
inline constexpr auto attack = FrameSequence::packed(51, 8);
} // namespace PetFrame

} // namespace korivan
