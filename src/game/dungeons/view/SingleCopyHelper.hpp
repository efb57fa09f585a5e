/// The score of a finished solo story run, shown over the whole screen: bars slide in, the time, health and
/// total points count up, and the grade fades in. Closing it leaves the chapter.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <cstdint>
#include <string>

namespace korivan {

class Bitmap;
class CustomTextfield;
class SingleTitle;

class SingleCopyHelper : public Object, public Single<SingleCopyHelper> {
public:
    static constexpr int kCountMs = 100;
    static constexpr int kCloseMs = 8000;

    SingleCopyHelper();
    ~SingleCopyHelper() override;

    void updateEndInfo(int key, int seconds, int timePoints, int hpLost, int hpPoints, int total, int grade);
    /// Shows what was prepared; a grade of 0 or less leaves at once.
    void gameOver();

    bool isShown() const;
    const Ref<Sprite>& shade() const { return totalBG_; }
    const Ref<CustomTextfield>& timeText() const { return timeTxt_; }
    const Ref<CustomTextfield>& hpText() const { return hpTxt_; }
    const Ref<CustomTextfield>& totalText() const { return totalTxt_; }
    const Ref<Bitmap>& gradePicture() const { return score_; }

protected:
    void init() override;

private:
    struct Line {
        std::string fixed;
        std::int64_t target = 0;
        std::int64_t running = -1; ///< -1 once the line is finished.
    };

    void onBarsArrived();
    void countTick();
    /// One step of a line; true once it is finished.
    bool count(Line& line, CustomTextfield& field, bool isTotal);
    void finish(Line& line, CustomTextfield& field, bool isTotal);
    void showGrade();
    void onTap();
    void close();
    void onResize();
    void placePieces();
    void drawBars();

    Ref<Sprite> totalBG_;
    Ref<Sprite> upBG_;
    Ref<Sprite> downBG_;
    Ref<SingleTitle> singleTitle_;
    Ref<Bitmap> scoreBG_;
    Ref<CustomTextfield> timeTxt_;
    Ref<CustomTextfield> hpTxt_;
    Ref<CustomTextfield> totalTxt_;
    Ref<Bitmap> score_;
    Line time_;
    Line hp_;
    Line total_;
    int grade_ = 0;
    bool canClick_ = false;
    OneShot allT_;
};

} // namespace korivan
