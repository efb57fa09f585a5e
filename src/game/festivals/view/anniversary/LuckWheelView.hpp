/// The prize wheel of the two wheel items: the category wheel, whose player first picks a kind of prize, and
/// the anniversary wheel, whose prize the server has fixed before it turns.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <array>
#include <vector>

namespace korivan {

class MovieClip;
class PicLoadingContent;
class Timer;
class TipHelps;
struct SCMD30018;
struct SCMD30019;

/// The disc turns in whole tenths of a degree, so that its ticks land exactly where they should.
class LuckWheelView : public Sprite {
public:
    static constexpr int kCategoryWheel = 31229;
    static constexpr int kKorivanWheel = 28750;
    static constexpr int kNoCategory = -1;
    static constexpr int kKorivanCategory = 5;
    static constexpr int kNoPrize = -1;

    static constexpr int kIdle = -1;
    static constexpr int kAccelerating = 0;
    static constexpr int kCruising = 1;
    static constexpr int kBraking = 2;

    /// Five prizes a category, cell by cell.
    static const std::array<std::array<int, 5>, 4> GIFT_TYPE;
    static const std::array<int, 9> KORIVAN_RANDOM_GOOD_LIST;
    /// The disc's rotation, in tenths of a degree, that brings each cell under the pointer.
    static const std::array<int, 5> STOP_ANGLE_LIST;

    LuckWheelView();
    ~LuckWheelView() override;

    /// An opening with a fresh wheel or one that was spun and not yet taken. False when a reopened category
    /// wheel names a prize that no category holds: the wheel is then given up.
    bool setLuckWheelState(const SCMD30018& reply);
    /// Names the prize; a second later the disc has its target.
    void setLuckWheelGiftAngle(const SCMD30019& reply);
    /// Gives the wheel up as the taking of a prize does, without claiming one: the spin failed, or the prize
    /// is on no cell.
    void giveUp();

    bool isPop() const { return isPop_; }
    void setIsPop(bool shown);
    int luckWheelID() const { return luckWheelID_; }
    void setLuckWheelID(int id) { luckWheelID_ = id; }
    int luckWheelTypeID() const { return luckWheelTypeID_; }
    void setLuckWheelTypeID(int typeId) { luckWheelTypeID_ = typeId; }

    int wheelState() const { return wheelState_; }
    /// Normalised, above -1800 and up to 1800.
    int rotationTenths() const { return rotation_; }
    /// The items of the cells 0 to 4 as they are shown.
    const std::vector<int>& shownGoods() const { return shownGoods_; }

private:
    void showCategoryPage();
    void showWheelPage();
    void chooseCategory(int index);
    void setKorivanGoodGird();
    void setGridInfo(const std::vector<int>& goods);
    void clearGrid();
    void setRotation(int tenths);
    void showCentre(int frame);
    void onCenterTap();
    void spin();
    void take();
    void resetChoice();
    void onRotationHandler();
    void stopToRunning(int cell);
    void stopMotion();
    void centre();

    Ref<MovieClip> skin_;
    Ref<MovieClip> centerBtn_;
    Ref<MovieClip> wheel_;
    Ref<MovieClip> wheelword_;
    std::array<Ref<MovieClip>, 5> cells_;
    std::vector<Ref<PicLoadingContent>> pictures_;
    std::vector<Ref<TipHelps>> tips_;
    std::vector<int> shownGoods_;
    std::vector<int> korivanGoods_;
    Ref<Timer> motion_;
    OneShot targetDelay_;

    int luckWheelID_ = 0;
    int luckWheelTypeID_ = 0;
    int chosenCategory_ = kNoCategory;
    int chosenPrize_ = kNoPrize;
    int korivanPrize_ = 0;
    int korivanResult_ = 0;
    int wheelState_ = kIdle;
    int speed_ = 0;
    int rotation_ = 0;
    int target_ = 0;
    bool hasTarget_ = false;
    bool isCentreListening_ = false;
    bool isPop_ = false;
};

} // namespace korivan
