/*
 * Walks a pet or cart after its owner. `step` moves it along and, on every tenth call, may let
 * `followToOwner` choose by distance between standing, walking and jumping; `updateAction` turns
 * pose and facing into frames. Attacks end through `endAttackFun`, reached from the clip or from a
 * timer. The owner is set after construction, so the code checks for one before using it.
 */
#include "game/actors/Follower.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/SettingInfo.hpp"
#include "core/TimerManager.hpp"
#include "core/events.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/actors/Player.hpp"
#include "game/actors/actorLabels.hpp"
#include "game/pets/events.hpp"
#include "game/pets/petTitles.hpp"
#include "platform/Random.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kOwnSpeed = 200;
constexpr int kStepsBetweenPlans = 10;
/// A cart makes for a point this far behind its owner.
constexpr int kCartLead = -150;

constexpr int kCartArt = 10020;
constexpr int kLastCartArt = 10034;
constexpr std::array kCartIds{kCartArt, 10031, 10032, 10033, kLastCartArt};
constexpr int kSharedPetArt = 24618;
constexpr std::array kPetsWithSharedArt{24608, 24610, 24613};
constexpr int kTallPet = 24619;
constexpr int kTallPetHeight = 140;

// Milliseconds a frame.
constexpr int kWalkInterval = 50;
constexpr int kStandInterval = 500;
constexpr int kAttackInterval = 60;

constexpr double kAttackLimit = 1000;
constexpr int kChatterPeriod = 2000;
// A draw below this stays silent, so a higher value makes the pet talk less.
constexpr double kChatterThreshold = 0.9;

constexpr std::uint32_t kTextColor = 0x99FF55;
/// By colour type, from 1.
constexpr std::array<std::uint32_t, 7> kNameColors{0xFFFFFF, 0x008000, 0x0000FF, 0xFFFF00,
                                                   0x8800FF, 0x00FF33, 0x00FFFF};
constexpr Rect kDesignationBox{15, 0, 180, 25};
constexpr Rect kNameBox{0, 21, 210, 22};

constexpr std::array<std::string_view, 7> hitTalkList{
    "主人您该去升级强装备了哦，不然人家会觉得丢人的！",
    "偷偷的告诉您哦，心爱的主人，商城里有很多宝贝哟！",
    "主人，副本和boss都会爆新装备，记得换上背包里面最新的装备",
    "主人~今天我们充一块钱嘛，打赏下开发者会得到回报哦~",
    "我的主人，多研究炼器里面，可以让您变得更硬哦~",
    "主人，快去加被动技能，技能界面左边的被动技能最爽~",
    "主人，旁边那怪物在偷看我哦，抄家伙去干他嘛！",
};

constexpr std::array<std::string_view, 7> normalTalkList{
    "主人～多打几次副本不仅可强身健体，还可抢粮抢钱抢女神哦！",
    "心爱的主人，商城每天都有免费道具拿！最近还有活动哟！",
    "主人，50级以后您就可以修炼人家哦~",
    "主人今天您好帅！升到50级前不要下线哦~",
    "主人~越后面玩法越多哦，花点小钱就能当VIP大爷哦",
    "主人，求您帮人家提升一下技巧呗，人家会带给您更大的快感哦~",
    "一定要不断挑战竞技场哦，让他们瞧瞧我的主人是最棒的！",
};

// Takes the whole range up to 10034, not just the ids in `kCartIds`: 10031 and 10025 both give
// 10020. Pet 24610 gives 24618, and the rest keep their own id.
int artOf(int urlId) {
    if (urlId > kCartArt && urlId <= kLastCartArt) {
        return kCartArt;
    }
    return std::ranges::count(kPetsWithSharedArt, urlId) > 0 ? kSharedPetArt : urlId;
}

std::uint32_t nameColorOf(int colorType) {
    // Type 3 reads index 2, blue; 0 or 8 falls outside and gets `kTextColor` instead of making
    // `at` throw.
    const bool isKnown = colorType >= 1 && colorType <= std::ssize(kNameColors);
    return isKnown ? kNameColors.at(static_cast<std::size_t>(colorType) - 1) : kTextColor;
}

Ref<CustomTextfield> addCentredLabel(Sprite& layer, const Rect& box, double size, std::uint32_t color) {
    const auto label = layer.add<CustomTextfield>();
    label->setSize(size);
    label->setColor(color);
    label->setAlign(TextAlign::Center);
    label->setSize(box.width, box.height);
    label->setClipsText(false);
    label->move(box.topLeft());
    return label;
}

} // namespace

Follower::Follower(const Ref<FollowerSceneVo>& record, bool autoTalk)
    : petSceneVo_(record),
      SHORTEST_DIS(record->shortDis),
      LONGEST_DIS(record->longDis),
      MOVEBEFROEDIS(record->beforeDis),
      body_(bodyLayer->add<ArtClip>()),
      chatText_(make<NPCChat>(kTextColor)) {
    makeLabels();
    loadDefautRes();
    setSpeed(kOwnSpeed);
    body_->showArt(mapPackageUrl(fmt::format("pet/{}", artOf(record->urlId))), ArtLife::Collectable,
                   {this, &Follower::update});
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addWeakEventListener(EventName::SETTING_CHANGED, this, &Follower::onSettingChanged);
    bus.addWeakEventListener(EventName::PET_GROW_CHANGE, this, &Follower::onPetGrown);
    setHidden(playerSettings().value_or(SettingInfo{}).hideOtherPlayerAndPet);
    setTouchable(false);
    if (isCartArt(record->urlId)) {
        shadowLayer->setVisible(false);
        // Replaces the record's distance; the negative value turns the goal to the near side of
        // the owner.
        MOVEBEFROEDIS = kCartLead;
    }
    if (autoTalk) {
        TimerManager::getInstance().add(kChatterPeriod, {this, &Follower::autoSay});
    }
}

bool Follower::isCartArt(int urlId) {
    return std::ranges::count(kCartIds, urlId) > 0;
}

void Follower::dispose() {
    // Keeps the object alive to the last line, should the calls below release the last outside
    // reference.
    const Ref<Follower> alive(this);
    LiveThing::dispose();
    GameDispatcher::getInstance().removeEventListeners(this);
    TimerManager::getInstance().remove({this, &Follower::autoSay});
    attackEnd_.cancel();
    // `say` adds the bubble to its layer only when first used, so it is disposed by hand.
    chatText_->dispose();
    body_->dispose();
    owner_.reset();
}

void Follower::setOwner(const Ref<Player>& owner) {
    owner_ = owner;
}

void Follower::makeLabels() {
    addCentredLabel(*nameLayer, kNameBox, kActorNameSize, nameColorOf(petSceneVo_->colorType))
        ->setText(text::shortened(petSceneVo_->name, kLongestActorName));
    designation_ = addCentredLabel(*nameLayer, kDesignationBox, 16, kTextColor);
    updatePetDesig();
}

void Follower::updatePetDesig() {
    const std::pair wanted{petSceneVo_->petQuality, petSceneVo_->petGrow};
    // Stores the new pair and compares the old one, so repeated updates do not rebuild the markup.
    if (std::exchange(designated_, wanted) == wanted) {
        return;
    }
    const auto [quality, growth] = wanted;
    designation_->setHtmlText(quality > 0 && growth > 0 ? petTitles::getDesignationStr(quality, growth) : "");
}

void Follower::onPetGrown(const PetGrowth& growth) {
    if (growth.petId == petSceneVo_->id) {
        // Only the record changes here; the title follows at the next `update`.
        petSceneVo_->petGrow = growth.grow;
    }
}

void Follower::loadDefautRes() {
    body_->showPlaceholder();
}

int Follower::getBodyHeight() const {
    return petSceneVo_->urlId == kTallPet ? kTallPetHeight : number::toInt(body_->height());
}

void Follower::step() {
    // A hidden follower neither moves nor plans, so once shown again it may be far off and jump at
    // its next plan.
    if (isHide_) {
        return;
    }
    nextPosition();
    stepsSincePlan_ = (stepsSincePlan_ + 1) % kStepsBetweenPlans;
    if (stepsSincePlan_ == 0 && owner_ && owner_->pose() != PoseState::STAND) {
        followToOwner();
    }
}

// A vector of length `MOVEBEFROEDIS` from the follower towards the owner. From 0, 0 with the owner
// at 300, 0, a value of 50 makes the walk aim at 350, 0, and a cart's -150 at 150, 0.
Point Follower::leadOffset(Point ownerAt) const {
    const double angle = std::atan2(ownerAt.y - y(), ownerAt.x - x());
    return Point(std::cos(angle), std::sin(angle)) * MOVEBEFROEDIS;
}

// With limits of 100 and 600, a distance of 60 stands, 300 walks at the owner's speed and 700
// jumps. Exactly 100 or 600 walks at the speed it already has.
void Follower::followToOwner() {
    if (!owner_) {
        return;
    }
    const Point ownerAt = owner_->position();
    const double distance = Point::distance(position(), ownerAt);
    if (distance < SHORTEST_DIS) {
        if (pose() == PoseState::MOVE) {
            poseState->setState(PoseState::STAND);
        }
        return;
    }
    if (distance > LONGEST_DIS) {
        positionToOwner();
        return;
    }
    if (distance > SHORTEST_DIS && distance < LONGEST_DIS) {
        setSpeed(owner_->speed());
    }
    dirToPoint(ownerAt);
    moveTo(ownerAt + leadOffset(ownerAt));
}

void Follower::positionToOwner() {
    if (owner_) {
        // Subtracts where the walk adds: a positive lead lands the follower short of the owner, on
        // the side it came from.
        move(owner_->position() - leadOffset(owner_->position()));
        stopWalk();
    }
}

void Follower::moveComplete() {
    stopWalk();
}

void Follower::update() {
    LiveThing::update();
    updatePetDesig();
}

void Follower::updateAction() {
    LiveThing::updateAction();
    // Right-hand facings reuse left-hand rows: facing 6 has row 4 and scale -1, which flips the
    // picture.
    body_->setScaleX(dirState->scale());
    const int row = dirState->frame();
    if (pose() == PoseState::MOVE) {
        body_->setDelay(kWalkInterval);
        body_->loop(PetFrame::walk[row]);
    } else if (pose() == PoseState::STAND) {
        body_->setDelay(kStandInterval);
        body_->loop(PetFrame::stand[row]);
    } else if (pose() == PoseState::ATTACK) {
        playAttack();
    }
}

void Follower::playAttack() {
    body_->setDelay(kAttackInterval);
    body_->playOnce(PetFrame::attack[dirState->frame()], {this, &Follower::endAttackFun});
}

void Follower::toAttack() {
    if (isDisposed()) {
        return;
    }
    poseState->setState(PoseState::ATTACK);
    endMove();
    // A call during an attack changes no pose, so it neither restarts the frames nor extends the
    // limit.
    if (poseState->isChanged()) {
        playAttack();
        attackEnd_.start(kAttackLimit, {this, &Follower::endAttackFun});
    }
}

void Follower::endAttackFun() {
    attackEnd_.cancel();
    // The pose may have changed meanwhile, and a walk must not be turned into standing.
    if (pose() == PoseState::ATTACK) {
        poseState->setState(PoseState::STAND);
    }
}

void Follower::autoSay() {
    Random& random = Random::getInstance();
    if (random.next() < kChatterThreshold) {
        return;
    }
    // The owner's fight wins over the pet's own walk; a pet standing by an idle owner says
    // nothing.
    if (owner_ && owner_->pose() == PoseState::ATTACK) {
        say(std::string(random.pick(hitTalkList)));
    } else if (pose() == PoseState::MOVE) {
        say(std::string(random.pick(normalTalkList)));
    }
}

void Follower::say(const std::string& text) {
    if (!isDisposed()) {
        chatLayer->addChild(chatText_);
        chatText_->setHtmlText(text);
        layout();
    }
}

void Follower::onSettingChanged(const SettingInfo& settings) {
    // Followers of the main body stay in view whatever the setting; one without an owner obeys it.
    setHidden(settings.hideOtherPlayerAndPet && !(owner_ && owner_->isMainBody()));
}

void Follower::setHidden(bool hidden) {
    // The flag also halts `step`; the chat layer is not in the list below.
    isHide_ = hidden;
    setLayersHidden({bodyLayer, nameLayer, shadowLayer}, hidden);
}

} // namespace korivan
