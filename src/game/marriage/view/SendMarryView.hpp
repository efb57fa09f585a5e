/// The invitation cards: the couple's friends to tick, search and send to, and the purchase of more cards.
#pragma once

#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomCheckBox;
class CustomList;
class CustomNumericStepper;
class CustomTextInput;
class CustomTextfield;

/// A row stands for the entry of the model's list at this place.
struct CardRow {
    std::size_t index = 0;
};

class MarryCardCellRenderer : public ListRow<CardRow> {
public:
    static constexpr double kWidth = 330;
    static constexpr double kHeight = 26;

    MarryCardCellRenderer();
    void setMouseState(MouseState /*state*/) override {}

protected:
    void show(const CardRow& row) override;

private:
    void onTick();

    Ref<CustomCheckBox> tick_;
};

class BuyCardBox : public PopContainer {
public:
    static constexpr int kPrice = 10;
    static constexpr int kMost = 100;

    BuyCardBox();

private:
    void step(int by);
    void buy();

    Ref<CustomNumericStepper> count_;
};

class SendMarryView : public PopContainer {
public:
    SendMarryView();

    void setCountText();
    /// Shows the whole list and the counter, shows the window and takes the wait pop-up away.
    void refresh();

private:
    void showAll();
    void selectAll();
    void search();
    void sendCards();

    Ref<CustomList> list_;
    Ref<CustomCheckBox> all_;
    Ref<CustomTextfield> counter_;
    Ref<CustomTextInput> search_;
    Ref<BuyCardBox> buyBox_;
};

} // namespace korivan
