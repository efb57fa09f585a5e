/// A row of the quiz's top list: name, camp and score.
#pragma once

#include "game/quiz/AnswerModel.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {

class Shape;

class AnswerRankListCellRenderer : public ListRow<AnswerListVo> {
public:
    static constexpr double kWidth = 165;
    static constexpr double kHeight = 26;

    AnswerRankListCellRenderer();

    void setSelected(bool selected) override;
    void setMouseState(MouseState) override {}

protected:
    void show(const AnswerListVo& row) override;

private:
    void paint();

    Ref<Shape> over_;
    Ref<Shape> frame_;
    bool chosen_ = false;
    bool pointerOver_ = false;
};

} // namespace korivan
