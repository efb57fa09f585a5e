/// The quiz's icon on the activity strip: the phase, its countdown, and the way into the quiz.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class Alert;
class CustomTextfield;
class TipHelps;
class Timer;

class AnswerLogo : public Sprite {
public:
    static constexpr int kPreparing = 1;
    static constexpr int kSigningUp = 2;
    static constexpr int kRunning = 8;

    AnswerLogo();
    ~AnswerLogo() override;

    void addLogo();
    /// Takes it off the strip and disposes it.
    void removeLogo();
    /// A negative count is ignored.
    void setTime(int seconds);
    void setShow(int phase);
    void setTips(int phase);
    void setSignUp(bool signedUp);
    bool isSignUp() const { return _isSignUp; }
    /// The question goes, shown or waiting its turn, once the sign-up it asks for has closed, or where the
    /// player could not answer it in peace. The icon still asks it.
    void withdrawInvitation();
    void dispose() override;

private:
    void onTap();
    void askToTakePart();
    void tick();
    void showRemain();

    Ref<DisplayObject> _logo;
    Ref<CustomTextfield> _time;
    Ref<CustomTextfield> _show;
    Ref<TipHelps> _tips;
    Ref<Timer> _timer;
    Weak<Alert> _invitation;
    int _remain = 0;
    bool _isSignUp = false;
};

} // namespace korivan
