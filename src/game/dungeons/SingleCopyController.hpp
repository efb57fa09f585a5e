/// The solo story Korivan传说: routes its replies to the chapter window, the chapter's notice and combo
/// counter, the dialogue and the result screen; shows the exit button and the wind inside a chapter, and
/// keeps the activity strip's button and its tooltip of the own standing.
#pragma once

#include "core/Controller.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class DisplayObject;
class SingleCopyCount;
class SingleCopyDialog;
class SingleCopyView;
class SingleNotice;
class Sprite;
class TipHelps;
struct IntoScene;
struct SCMD35010;
struct SCMD35011;
struct SCMD35012;
struct SCMD35013;
struct SCMD35014;
struct SCMD35015;
struct SCMD35016;
struct SCMD35017;

class SingleCopyController : public Controller, public Single<SingleCopyController> {
public:
    /// From this level the player's standing is asked for at the start.
    static constexpr int kStandingLevel = 25;
    static constexpr int kIntroQuest = 40512;

    SingleCopyController();
    ~SingleCopyController() override;

    /// The activity strip's button, made on the first call.
    const Ref<Sprite>& singleBtn();
    /// Brings the button in from the middle of the screen to the activity strip.
    void toFlyIcon();
    /// The chapter's notice is on screen.
    bool containSingleNotice() const;
    void onOpenSingleCopyViewHandler();
    void onStartHandler();

    /// Each made on first use.
    SingleCopyView& singleCopyView();
    SingleNotice& singleNotice();
    SingleCopyCount& singleCopyCount();
    SingleCopyDialog& singleCopyDialog();
    /// Null until the first chapter.
    const Ref<DisplayObject>& exitBtn() const { return exitBtn_; }
    const Ref<TipHelps>& singleTips() const { return singleTips_; }

protected:
    void init() override;

private:
    void onIntoScene(const IntoScene& scene);
    void onResize();
    void askToExit();
    void placeCount();
    void endFlyIn();
    void pointAtButton();
    void askForStanding();

    void on35010Handler(const SCMD35010& reply);
    void on35011Handler(const SCMD35011& reply);
    void on35012Handler(const SCMD35012& notice);
    void on35013Handler(const SCMD35013& notice);
    void on35014Handler(const SCMD35014& reply);
    void on35015Handler(const SCMD35015& notice);
    void on35016Handler(const SCMD35016& notice);
    void on35017Handler(const SCMD35017& notice);

    Ref<SingleCopyView> singleCopyView_;
    Ref<SingleNotice> singleNotice_;
    Ref<SingleCopyCount> singleCopyCount_;
    Ref<SingleCopyDialog> singleCopyDialog_;
    Ref<DisplayObject> exitBtn_;
    Ref<Sprite> singleBtn_;
    Ref<TipHelps> singleTips_;
    OneShot startDelay_;
    OneShot t_;
};

} // namespace korivan
