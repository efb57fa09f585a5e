/// A challenger card of the arena lobby: the head, name, level, career, rank and fight value. A tap on it
/// challenges that player, or first offers the purchase that the challenge waits for.
#pragma once

#include "display/Sprite.hpp"
#include "game/arena/ArenaManager.hpp"

#include <optional>

namespace korivan {

class MovieClip;
class TextField;

class ArenaChallengerItem : public Sprite {
public:
    static constexpr double kWidth = 96;
    static constexpr double kHeight = 180;

    ArenaChallengerItem();

    void setData(const ChallengerIArenaInfoVO& data);
    const std::optional<ChallengerIArenaInfoVO>& data() const { return data_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    /// Only a card that shows a challenger takes part in moving the selection.
    bool selectable() const { return data_.has_value(); }

    void dispose() override;

private:
    void onTap();

    Ref<MovieClip> art_;
    Ref<MovieClip> head_;
    Ref<DisplayObject> frame_;
    std::optional<ChallengerIArenaInfoVO> data_;
    bool selected_ = false;
};

} // namespace korivan
