/// The lantern riddle: the riddle of the day's count, the wrong answers left, and four answers to pick from.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"
#include "ui/windows/TakesTurns.hpp"

#include <string>
#include <vector>

namespace korivan {

class BitmapMovieClip;
class CustomRadioButton;
class CustomTextfield;
class RadioButtonGroup;
class Shape;
struct CacheEvent;
struct SCMD30020;

/// Four answers in two rows, and a fifth button that is never shown, so that none of the four need be
/// selected.
class CaiDengMiSelector : public Sprite {
public:
    CaiDengMiSelector();
    ~CaiDengMiSelector() override;

    void updata(const std::vector<std::string>& answers);
    const std::vector<Ref<CustomRadioButton>>& buttons() const { return buttons_; }

private:
    Ref<RadioButtonGroup> group_;
    std::vector<Ref<CustomRadioButton>> buttons_;
    std::vector<Ref<CustomTextfield>> labels_;
    Ref<CustomRadioButton> hidden_;
};

class CaiDengMiView : public Sprite, public Closable, public TakesTurns {
public:
    CaiDengMiView();
    ~CaiDengMiView() override;

    void updataTheQuestion(const SCMD30020& reply);
    /// Plays the right or the wrong animation, or says it when that has not loaded.
    void checkAnswer(bool right);
    void setCenter();
    bool isPop() const override { return isPop_; }
    void setIsPop(bool shown) override;

    const Ref<CaiDengMiSelector>& selector() const { return selector_; }
    bool isAnswering() const;

private:
    void onChosen();
    void onAnswered();
    void onAnimationLoaded(const CacheEvent& event);
    void endAnimation();

    Ref<CustomTextfield> question_;
    Ref<CustomTextfield> chances_;
    Ref<CaiDengMiSelector> selector_;
    Ref<Shape> shield_;
    Ref<BitmapMovieClip> right_;
    Ref<BitmapMovieClip> wrong_;
    bool isPop_ = false;
};

} // namespace korivan
