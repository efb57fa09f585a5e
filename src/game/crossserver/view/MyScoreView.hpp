/// The own championship record: how far the player came, and one row per knock-out match.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/PopContainer.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
struct SCMDSingleHistory;

/// One match of the record.
struct MyScoreRow {
    int sceenNum = 0;
    int time = 0;
    std::string against;
    int score1 = 0;
    int score2 = 0;
};

class MyScoreItem : public Sprite {
public:
    static constexpr double kWidth = 420;
    static constexpr double kHeight = 40;

    MyScoreItem();
    void setData(const MyScoreRow& row);
    double height() const override { return kHeight; }

private:
    Ref<CustomTextfield> round_;
    Ref<CustomTextfield> day_;
    Ref<CustomTextfield> against_;
    Ref<CustomTextfield> score_;
};

class MyScoreView : public PopContainer {
public:
    MyScoreView();
    ~MyScoreView() override;

    void changeInfo(int status, const std::vector<SCMDSingleHistory>& list);

private:
    Ref<CustomTextfield> status_;
    Ref<CustomVScrollPane> pane_;
};

} // namespace korivan
