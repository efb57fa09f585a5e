/// The number guessing of Labour Day: the player's three digits, the lucky number and the day's pool.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomButton;
class MovieClip;
class TextField;
class TipHelps;
struct SCMD30031;

/// One rolling digit, 1 to 9.
class GuessingNumberItem : public Sprite {
public:
    GuessingNumberItem();
    ~GuessingNumberItem() override;

    void reset();
    void roll();
    void stopAt(int digit);
    /// 0 while reset or rolling.
    int digit() const { return digit_; }
    bool isRolling() const { return isRolling_; }

private:
    void step();

    Ref<TextField> text_;
    int digit_ = 0;
    int shown_ = 1;
    bool isRolling_ = false;
};

/// Hundreds, tens and units; the digits stop half a second apart.
class GuessingNumberGroup : public Sprite {
public:
    static constexpr Event<> COMPLETE{"complete"};

    GuessingNumberGroup();
    ~GuessingNumberGroup() override;

    /// Shows a number at once, or resets the digits for 0.
    void init(int number = 0);
    void start();
    void stopAtNumber(int number);
    bool isPlaying() const { return isPlaying_; }
    /// What the digits show, 0 for one that is reset or rolling.
    std::array<int, 3> digits() const;
    void dispose() override;

private:
    void stopNext();

    std::array<Ref<GuessingNumberItem>, 3> items_;
    std::array<int, 3> target_{};
    int counter_ = 0;
    bool isPlaying_ = false;
};

class GuessingView : public PopContainer {
public:
    static constexpr int kCentreInactive = 1;
    static constexpr int kCentreStart = 2;
    static constexpr int kCentreStop = 3;

    GuessingView();
    ~GuessingView() override;

    void setData(const SCMD30031& state);
    void getBackMyResult(int number);
    void getBackSystemResult(int number);
    /// Hiding also stops the digits' timers and resets them.
    void setIsPop(bool shown) override;

    const Ref<GuessingNumberGroup>& numbers() const { return numbers_; }
    int centreFrame() const;

private:
    void onCentreTap();
    /// Puts the centre button on a frame; the automatic stop's tip goes with the rolling.
    void showCentre(int frame);
    void autoStop();
    void reveal();
    void stopTimers();

    Ref<MovieClip> background_;
    Ref<MovieClip> centerBtn_;
    Ref<TipHelps> centreTip_;
    Ref<TextField> pool_;
    Ref<TextField> lucky_;
    Ref<TextField> mine_;
    Ref<TextField> lastLucky_;
    Ref<TextField> result_;
    Ref<GuessingNumberGroup> numbers_;
    Ref<CustomButton> claim_;
    int _resultNumb = 0;
};

} // namespace korivan
