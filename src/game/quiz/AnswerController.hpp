/// The timed quiz: the server's phases, questions and counts reach the icon and the window, answers go out.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

namespace korivan {

class AnswerLogo;
class AnswerView;
struct QuizAnswer;
struct SCMD37001;
struct SCMD37002;
struct SCMD37003;
struct SCMD37004;
struct SCMD37005;
struct SCMD37006;
struct SCMD37007;
struct SCMD37009;

class AnswerController : public Controller, public Single<AnswerController> {
public:
    void init() override;

    /// Makes the window, hidden, if there is none.
    bool isAnswerViewPop();
    const Ref<AnswerView>& answerView();
    /// Empty while no quiz is announced.
    const Ref<AnswerLogo>& answerLogo() const { return _ansLogo; }
    /// The question whether to take part, which came unasked, goes: the role is taken into a fight that
    /// would go on under it, as a bout of the championship. The quiz's icon still asks it.
    void withdrawInvitation();

private:
    void ensureLogo();
    void onSignUp(const SCMD37001& reply);
    void onPhase(const SCMD37002& reply);
    void onQuestion(const SCMD37003& reply);
    void onAnswered(const SCMD37004& reply);
    void onWindow(const SCMD37005& reply);
    void onLeft(const SCMD37006& reply);
    void onCounts(const SCMD37007& reply);
    void onSummary(const SCMD37009& reply);
    void onSend(const QuizAnswer& answer);
    void onDispose(int what);

    Ref<AnswerView> _answerView;
    Ref<AnswerLogo> _ansLogo;
};

} // namespace korivan
