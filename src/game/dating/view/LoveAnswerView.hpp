/// The compatibility quiz "心有灵犀测试": whether to take part, then one question after another with its
/// countdown and the couple's score.
#pragma once

#include "game/dating/view/LoveView.hpp"

#include <string>

namespace korivan {

class CustomCheckBox;
class CustomTextfield;
class Sprite;
class Timer;
struct SCMD30813;

class LoveAnswerView : public LoveView {
public:
    LoveAnswerView();

    /// 1 the ready page; anything else the question page.
    void setSprite(int page);
    void setTime(int seconds);
    void setQuestion(const SCMD30813& step);
    void dispose() override;

private:
    void buildReadyPage();
    void buildQuestionPage();
    void pickReady(int index);
    void pickAnswer(int index);
    void showRemaining();
    void onTick();
    void onComplete();
    void resetChoices();

    Ref<Sprite> readyPage_;
    Ref<Sprite> questionPage_;
    Ref<CustomCheckBox> ready_[2];
    Ref<CustomTextfield> question_;
    Ref<CustomCheckBox> answers_[3];
    Ref<CustomTextfield> countdown_;
    Ref<CustomTextfield> score_;
    Ref<Timer> timer_;
    int remaining_ = 0;
};

} // namespace korivan
