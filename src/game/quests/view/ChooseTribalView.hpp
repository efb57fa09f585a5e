/// The window in which the player picks one of the three camps.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class TextField;

/// It raises `EventName::SEND_CHOOSE_TRIBAL_MSG` on itself.
class ChooseTribalView : public PopContainer {
public:
    /// By camp.
    static constexpr std::array<std::string_view, 4> tribalNameArr{"随机选择", "人  皇", "仙  帝", "妖  尊"};

    /// It begins on a camp drawn at random.
    ChooseTribalView();

    void dispose() override;

private:
    Ref<DisplayObject> partOf(int camp) const;
    void select(int camp);
    void confirm();

    Ref<Sprite> board_;
    Ref<TextField> description_;
    int camp_ = 0;
};

} // namespace korivan
