/*
 * Draws a figure and an optional mount as two clips on one rig, which is mirrored for three of the
 * eight angles. Selections come over the bus: a fashion replaces the body, a mount is put beneath
 * it, and a second tap on the same one takes it off again. showBody and addHorse only ask for the
 * art; the arrival callbacks then set the delay and the frames. The angle, the pose and the
 * mounted flag are the shared state from which changeAngle works out what both clips play.
 */
#include "game/shops/view/DressUpPreview.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/art/format.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/ShiZhuangShopController.hpp"
#include "game/shops/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

constexpr int kStandMs = 500;
constexpr int kWalkMs = 50;
constexpr int kWalkFrames = 8;
/// The rider stands this far above the mount's origin.
constexpr double kHorseDrop = 45;
// Body ids below this are the undressed figure, coded as sex x 10 + career; ids from here on are
// fashion templates.
constexpr int kPlainBodies = 100;
// Drawn with the art of 16006 or 16007, depending on the role's sex.
constexpr int kOwnSexMount = 28172;

/// For angles 1 to 8: the body's standing frame, its first walking frame, and the mount's.
struct Frames {
    int bodyStand;
    int bodyWalk;
    int horseStand;
    int horseWalk;
};
// Angles 6 to 8 repeat the rows of 4, 3 and 2, because changeAngle mirrors the rig for them. A
// walk takes kWalkFrames frames: at angle 1 the body walks through 11 to 18 and the mount through
// 7 to 14.
constexpr std::array<Frames, 8> kFrames{{{1, 11, 6, 7},
                                         {3, 19, 2, 15},
                                         {5, 27, 3, 23},
                                         {7, 35, 4, 31},
                                         {9, 43, 5, 39},
                                         {7, 35, 4, 31},
                                         {5, 27, 3, 23},
                                         {3, 19, 2, 15}}};

bool between(int id, int first, int last) {
    return id >= first && id <= last;
}

bool isFashion(int id) {
    return between(id, 10901, 10920) || between(id, 10931, 10940);
}

bool isMount(int id) {
    return between(id, 16000, 16008) || id == kOwnSexMount;
}

// A plain body is split into its digits, so 23 gives player/2/3. A fashion goes by parity, so
// 10901 gives player/1/10901 and 10902 gives player/2/10902.
std::string playerPath(int id) {
    const std::string path = id < kPlainBodies
                                 ? fmt::format("assets/mapAssets/player/{}/{}", id / 10, id % 10)
                                 : fmt::format("assets/mapAssets/player/{}/{}", id % 2 == 1 ? 1 : 2, id);
    return artPackageUrl(ConfigManager::getInstance().root + path);
}

std::string horsePath(int id) {
    // Only the path changes; horseId_ keeps the tapped id, so a second tap is still recognised.
    if (id == kOwnSexMount) {
        id = ownRole().sex() == 1 ? 16006 : 16007;
    }
    return artPackageUrl(ConfigManager::getInstance().root + fmt::format("assets/mapAssets/horse/{}", id));
}

// The last frame is first + length - 1, so a length of 1 stays on a single frame, which is how
// standing is shown.
void play(ArtClip& clip, int first, int length) {
    clip.gotoAndPlay(first, true, first, first + length - 1);
}

} // namespace

DressUpPreview::DressUpPreview() {
    setName("dressUp");
    placeSymbol(*this, "dressup_bg", 0, 0);
    rig_ = place<Sprite>(*this, 113, 186);
    const auto revert = placeSymbol(*this, "body_revert", 190, 8);
    revert->setName("revert");
    onTap(revert, {this, &DressUpPreview::revert});
    const auto left = placeSymbol(*this, "mall_ScalIcon", 34, 212);
    left->setScaleX(-1);
    left->setName("turnLeft");
    onTap(left, {this, [this] { turn(-1); }});
    const auto right = placeSymbol(*this, "mall_ScalIcon", 168, 212);
    right->setName("turnRight");
    onTap(right, {this, [this] { turn(1); }});
    addButton(*this, "站立", {.x = 20, .y = 262, .width = 86, .height = 28, .style = 12, .name = "stand"},
              {this, [this](const MouseEvent&) { setPose(false); }});
    addButton(*this, "行走", {.x = 120, .y = 262, .width = 86, .height = 28, .style = 12, .name = "walk"},
              {this, [this](const MouseEvent&) { setPose(true); }});

    note_ = addLabel(
        *this, "      想要彰显个性？想要与众不同？想要炫出您的风格？拉风坐骑，绚丽时装是您的不二之选！",
        {.x = 236, .y = 20, .width = 206, .size = 14, .color = 0xFFE8A0, .wrap = true, .leading = 4});
    filter_ =
        addButton(*this, "显示全部时装", {.x = 256, .y = 262, .width = 150, .height = 30, .name = "filter"},
                  {this, [this](const MouseEvent&) { toggleFilter(); }});
    note_->setVisible(false);
    filter_->setVisible(false);

    bus().addWeakEventListener(EventName::SELECTED_DRESS_UP, this, &DressUpPreview::onSelected);
}

DressUpPreview::~DressUpPreview() = default;

int DressUpPreview::ownBody() {
    const PlayerBaseVo& role = ownRole();
    return role.sex() * 10 + role.career;
}

void DressUpPreview::showDressUp(int code) {
    angle_ = 1;
    walking_ = false;
    showBody(code);
    // The career filter is on again at each opening. The flag lives in the controller, so the
    // label is refreshed from there.
    ShiZhuangShopController::getInstance().isFilterable = true;
    showFilterLabel();
}

void DressUpPreview::closeDressUp() {
    // Pointers to the members, so that clearing through them empties body_ and horse_ themselves
    // and not copies.
    for (Ref<ArtClip>* clip : {&body_, &horse_}) {
        if (*clip) {
            (*clip)->stopWaiting();
            (*clip)->stop();
            rig_->removeChild(*clip);
            (*clip)->dispose();
            *clip = {};
        }
    }
    // Without this reset a later tap on the same template would count as the second one and take
    // the item off.
    bodyId_ = horseId_ = 0;
    bodyPath_.clear();
    horsePath_.clear();
    mounted_ = dressed_ = false;
}

void DressUpPreview::changeInfo(int mode) {
    const bool fashion = mode == 2;
    note_->setVisible(fashion);
    filter_->setVisible(fashion);
}

void DressUpPreview::onSelected(int id) {
    if (isFashion(id)) {
        addBody(id);
    } else if (isMount(id)) {
        addHorse(id);
    }
}

void DressUpPreview::addBody(int id) {
    if (id == bodyId_ && dressed_) {
        removeDress();
        return;
    }
    showBody(id);
}

void DressUpPreview::showBody(int id) {
    bodyId_ = id;
    dressed_ = id >= kPlainBodies;
    bodyPath_ = playerPath(id);
    if (body_) {
        body_->stopWaiting();
        rig_->removeChild(body_);
        body_->dispose();
    }
    // The new clip has neither the delay nor the frame of the old one; onBodyArrived sets both.
    body_ = rig_->add<ArtClip>();
    body_->setName("body");
    body_->showArt(bodyPath_, ArtLife::Collectable, {this, &DressUpPreview::onBodyArrived});
}

void DressUpPreview::onBodyArrived() {
    setDelay();
    changeAngle();
}

void DressUpPreview::removeDress() {
    dressed_ = false;
    showBody(ownBody());
}

void DressUpPreview::addHorse(int id) {
    if (id == horseId_ && mounted_) {
        removeHorse();
        return;
    }
    mounted_ = true;
    horseId_ = id;
    horsePath_ = horsePath(id);
    if (horse_) {
        horse_->stopWaiting();
        rig_->removeChild(horse_);
        horse_->dispose();
    }
    horse_ = make<ArtClip>();
    horse_->setName("horse");
    horse_->setY(kHorseDrop);
    // Index 0 puts the mount behind the body, whichever of the two was added first.
    rig_->addChildAt(horse_, 0);
    horse_->showArt(horsePath_, ArtLife::Collectable, {this, &DressUpPreview::onHorseArrived});
}

void DressUpPreview::onHorseArrived() {
    // A newly arrived mount is turned from angle 1 to angle 2, while other angles stay. Turning
    // can still bring angle 1 back.
    if (angle_ == 1) {
        angle_ = 2;
    }
    walking_ = false;
    setDelay();
    changeAngle();
}

void DressUpPreview::removeHorse() {
    mounted_ = false;
    if (horse_) {
        horse_->stopWaiting();
        rig_->removeChild(horse_);
        horse_->dispose();
        horse_ = {};
    }
    horseId_ = 0;
    horsePath_.clear();
}

void DressUpPreview::turn(int by) {
    // Adding 8 keeps the remainder from going negative: from angle 1 a step of -1 gives (0 - 1 +
    // 8) % 8 + 1 = 8, and from angle 8 a step of 1 gives 1.
    angle_ = (angle_ - 1 + by + 8) % 8 + 1;
    changeAngle();
}

void DressUpPreview::setPose(bool walking) {
    if (walking == walking_) {
        return;
    }
    walking_ = walking;
    setDelay();
    changeAngle();
}

void DressUpPreview::revert() {
    closeDressUp();
    angle_ = 1;
    walking_ = false;
    showBody(ownBody());
}

void DressUpPreview::toggleFilter() {
    bool& filter = ShiZhuangShopController::getInstance().isFilterable;
    // Flipped before the event, so that a listener reading the flag finds the new value.
    filter = !filter;
    bus().dispatchEvent(EventName::CHANGE_CAREER_CLOTH);
    showFilterLabel();
}

void DressUpPreview::showFilterLabel() {
    // The label names what the next tap will do, not the current state.
    filter_->setLabel(ShiZhuangShopController::getInstance().isFilterable ? "显示全部时装" : "只显示本职业");
}

void DressUpPreview::setDelay() {
    const int delay = walking_ ? kWalkMs : kStandMs;
    for (const Ref<ArtClip>& clip : {body_, horse_}) {
        if (clip) {
            clip->setDelay(delay);
        }
    }
}

void DressUpPreview::changeAngle() {
    rig_->setScaleX(angle_ >= 6 ? -1 : 1);
    const Frames& frames = kFrames[angle_ - 1];
    if (body_) {
        // A rider holds the standing frame while the mount does the walking; the body's walking
        // frames are for going on foot.
        if (walking_ && !mounted_) {
            play(*body_, frames.bodyWalk, kWalkFrames);
        } else {
            play(*body_, frames.bodyStand, 1);
        }
    }
    if (horse_ && mounted_) {
        if (walking_) {
            play(*horse_, frames.horseWalk, kWalkFrames);
        } else {
            play(*horse_, frames.horseStand, 1);
        }
    }
}

} // namespace korivan
