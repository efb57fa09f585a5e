/// The base of every feature window: frame, title, close button, drag strip and the switch that shows it.
#pragma once

#include "core/GameDispatcher.hpp"
#include "display/Sprite.hpp"
#include "display/text/TextFormat.hpp"
#include "ui/windows/Closable.hpp"
#include "ui/windows/TakesTurns.hpp"

#include <cstdint>
#include <string_view>

namespace korivan {

class Bitmap;
class TextField;

/// Which of the panel manager's close-all operations leave a window open.
enum class SparedBy : std::uint8_t { None, All, LeftBag, LeftHangSkill, LeftArenaRanking };

///     BagView::BagView() {
///         setSize(400, 430);
///         setImageTitle("title_bag");
///         placeSymbol(*this, "commonBg1", 10, 30, 380, 340);
///         addButton(*this, "整理", {.x = 300, .y = 380}, {this, &BagView::tidy});
///     }
///     view_ = makeScaled<BagView>();
///     view_->setIsPop(true);
///
/// The frame is built by the constructor. The title stands above the origin, so the content may use the whole
/// frame but for its edge and the close button's corner.
class PopContainer : public Sprite, public Closable, public TakesTurns {
public:
    static constexpr Event<> OPEN_CONTAINER{"openContainer"};
    static constexpr Event<> CLOSE_CONTAINER{"closeContainer"};

    /// Style 1 has the frame; any other has nothing.
    explicit PopContainer(int style = 1, bool pressBringsToTop = true, bool modal = false);

    /// Builds the window again after `popdispose`. From then on a tap in the window closes the open tooltip.
    virtual void initPopUI(int style = 1, bool pressBringsToTop = true, bool modal = false);
    /// Tears a built window down to an empty container.
    virtual void popdispose();
    int style() const { return style_; }
    void setStyle(int style);

    bool isPop() const override { return isPop_; }
    /// Showing centres the window. The close button and the close-all operations hide it through here.
    void setIsPop(bool shown) override;
    /// Hides the window if it is shown, and shows it otherwise.
    void togglePop() { setIsPop(!isPop_); }
    /// Hides the window, then raises `CLOSE_CONTAINER` once more.
    void close();
    /// While the window is shown.
    Ref<DisplayObject> closeButton() const override;
    void swapTop();
    /// For the rare window that does not belong on the window layer.
    virtual Ref<Sprite> ownLayer() const { return {}; }
    SparedBy sparedBy() const { return sparedBy_; }
    /// A card that waits for the player's answer: every close-all spares it, and the windows that open while
    /// it shows go beneath it.
    bool keptInFront() const { return keptInFront_; }

    void setSize(double width, double height);
    /// The inside of the frame below the title, in the window's own coordinates: where the window's own
    /// drop-down lists open.
    Rect innerArea() const;
    void setDragBarY(double y);
    void setCloseBtnY(double y);
    void setTextTitle(std::string_view text, double offset = 0, bool yellow = false);
    /// In smaller letters, which later text titles keep.
    void setLongTextTitle(std::string_view text);
    /// An undefined symbol changes nothing.
    void setImageTitle(std::string_view symbol, double offset = 0);

    /// Whatever the window adds goes below its close button, which stays on top while it is a child.
    void addChildAt(const Ref<DisplayObject>& child, int index) override;

    /// Every position is clamped so that the window can still be reached.
    void setX(double x) override;
    void setY(double y) override;
    /// With `scaled`, by the frame's size on this screen rather than by the window's extent.
    void setCenter(bool scaled = false, double factor = 1);
    void setLeft();
    void setRight();
    static constexpr int leftMargin() { return 165; }
    static constexpr int topMargin() { return 9; }

    // These change nothing on screen; a window need not call them.
    void setBottomBar(double /*x*/ = 0, double /*y*/ = 0, double /*width*/ = 0, double /*height*/ = 0) {}
    void setBottomBarVisible(bool /*visible*/) {}
    void setButtonImg() {}
    void fixBirds() {}
    void setDefaultBgWidth(double /*width*/) {}
    void setDefaultBgY(double /*y*/) {}
    void mouseUpHandler() {}

    /// A press on the close button hides the window; any other brings it to the front.
    void mouseDownHandler(const MouseEvent& event);

    /// The pointer at the last step of a drag.
    double px = 0;
    double py = 0;
    Ref<InteractiveObject> closeBtn;
    bool modeWindow = false;
    /// The shade under a modal window.
    Ref<Sprite> modeSprite;

protected:
    /// Gives the window another frame, which it keeps when it is built again.
    void initBg(std::string_view symbol);
    /// False takes the close button away; true brings it back, on top.
    void setHasCloseBtn(bool has);
    void setSparedBy(SparedBy sparedBy) { sparedBy_ = sparedBy; }
    void keepInFront() {
        keptInFront_ = true;
        sparedBy_ = SparedBy::All;
    }

    void DragDown(const MouseEvent& event);
    void DragUp();
    /// One step of a drag. A window that must stay put overrides it with nothing.
    virtual void onDraging(const MouseEvent& event);

    GameDispatcher& dispatcher = GameDispatcher::getInstance();
    Ref<DisplayObject> _winbg;

private:
    void setUp(int style, bool pressBringsToTop, bool modal);
    void buildFrame();
    void show();
    void hide();
    void showTitleText(std::string_view text, const TextFormat& format);
    void fitTitlePlate();
    void onDragMove(const MouseEvent& event);
    void onCloseClick(const MouseEvent& event);
    void closeTooltipOnClick(const MouseEvent& event);

    std::string frameSymbol_ = "windowsBg";
    Ref<Sprite> innerHolder_;
    Ref<Sprite> titleStrip_;
    Ref<DisplayObject> titlePlate_;
    Ref<TextField> textTitle_;
    Ref<Bitmap> imageTitle_;
    double frameWidth_ = 0;
    double frameHeight_ = 0;
    int style_ = 0;
    SparedBy sparedBy_ = SparedBy::None;
    bool keptInFront_ = false;
    bool isPop_ = false;
    bool smallTitle_ = false;
};

} // namespace korivan
