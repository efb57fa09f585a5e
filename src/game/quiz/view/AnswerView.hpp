/// The quiz window: the question and its options, the phase's countdown, the tools, the counts and the top
/// list.
#pragma once

#include "game/quiz/events.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <optional>
#include <string>

namespace korivan {

class AnswerButton;
class BitmapMovieClip;
class CustomList;
class CustomRadioButton;
class CustomTextfield;
class RadioButtonGroup;
class Timer;
struct CacheEvent;
struct SCMD37003;
struct SCMD37005;

/// What every player chose, and where the player stands, after a question.
struct AnswerCount {
    int answerA = 0;
    int answerB = 0;
    int answerC = 0;
    int answerD = 0;
    int roleScore = 0;
    int roleRank = 0;
    int isRight = 0;
};

class AnswerView : public PopContainer {
public:
    enum Tool { kNoTool, kStar, kEye, kGlass };

    AnswerView();
    ~AnswerView() override;

    void openWindow();
    void closeWindow();
    /// Only `openWindow` shows it; anything else hides it.
    void setIsPop(bool shown) override;
    void setType(int phase);
    /// A negative count is ignored.
    void setTime(int seconds);
    void receiveQuestion(const SCMD37003& question);
    void receiveCount(const AnswerCount& count);
    void resetChoose() { _choose = kNoTool; }
    void updateButtonAbleNum(const SCMD37005& spent);
    void answerEnd(const std::string& text);
    void dispose() override;

private:
    void setOptionsEnabled(bool enabled);
    void clearSelection();
    void enableToolsWithUses();
    void stopEffects();
    bool getEnable() const;
    bool refuseTool() const;
    void onChoose();
    void onStarClickHandler();
    void onEyeClickHandler();
    void onGlassClickHandler();
    /// Sends the eye's or the glass's request now, or holds it for the answering time.
    void useHelper(int tool, int otherId);
    void tick();
    void checkAnswer(bool right);
    void placeEffect(BitmapMovieClip& clip, bool right);
    void loadAssets();
    void onEffectLoaded(const CacheEvent& event);
    void updateAnswerRankList();
    void onClosed();

    Ref<CustomTextfield> _question;
    Ref<RadioButtonGroup> _group;
    std::array<Ref<CustomRadioButton>, 4> _answers;
    Ref<CustomRadioButton> _answer5;
    Ref<CustomTextfield> _selectedCount;
    Ref<CustomTextfield> _state;
    Ref<CustomTextfield> _time;
    Ref<CustomTextfield> _num;
    Ref<Timer> _timer;
    int _remain = 0;
    int _choose = kNoTool;
    std::optional<QuizAnswer> _param;
    Ref<AnswerButton> _starBtn;
    Ref<AnswerButton> _eyeBtn;
    Ref<AnswerButton> _glassBtn;
    Ref<CustomTextfield> _score;
    Ref<CustomList> _list;
    Ref<BitmapMovieClip> rightMc;
    Ref<BitmapMovieClip> wrongMc;
    std::string right_url;
    std::string wrong_url;
    bool disposed_ = false;
};

} // namespace korivan
