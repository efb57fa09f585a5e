/*
 * Stacks the layers above the head and runs the health bar, the speech bubble and the rising
 * messages. y grows downwards, so the stack climbs towards smaller values, with layers placed from
 * the ones below them. Messages wait in a list whose callbacks hold iterators to their own
 * entries, so the list type must keep those valid while others are added or erased.
 */
#include "game/actors/player/PlayerHeadDisplay.hpp"

#include "game/actors/NPCChat.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/actors/player/PlayerParts.hpp"
#include "game/chat/chatMarkup.hpp"
#include "ui/widgets/ProgressBar.hpp"

namespace korivan {
namespace {

constexpr double kCharmOverlap = 5;
constexpr double kBubbleShift = 2.5;
constexpr double kMountedBubbleShift = 5;
constexpr double kBigFaceX = -20;
constexpr double kBigFaceOverName = 50;
constexpr double kSpeechTime = 30000;

constexpr double kMessageSpacing = 200;
constexpr double kMessageStartY = -100;
constexpr double kMessageEndY = -200;
constexpr double kMessageSeconds = 1;

} // namespace

// The own player has a bar from the start; updateHpBar gives others one when hp first differs from
// the maximum.
PlayerHeadDisplay::PlayerHeadDisplay(Player& player, PlayerParts& parts) : PlayerPart(player, parts) {
    if (player.isMainBody()) {
        hpBar_ = player.hpLayer->add<ProgressBar>();
    }
}

void PlayerHeadDisplay::dispose() {
    // Timers and tweens are cancelled before the list is cleared, because their callbacks point
    // into it.
    for (Rising& rising : headMessages_) {
        rising.start.cancel();
        rising.motion.cancel();
    }
    headMessages_.clear();
    disposeAndForget(chatText_, hpBar_);
}

void PlayerHeadDisplay::layout() {
    double headTop = -player_.getBodyHeight();
    double middle = 0;
    const bool isMounted = parts_.body.hasHorse();
    // A rider's head is found from the picture: a clip at -40 with its picture's top at -90 puts
    // it at -130. Multiplying by scaleX turns the sideways offset round when the body is mirrored.
    if (isMounted) {
        const Rect rider = parts_.body.bodyMovieClip->pictureRect();
        headTop = parts_.body.bodyMovieClip->y() + rider.top();
        middle = rider.center().x * player_.bodyLayer->scaleX();
    }
    headTop -= player_.headLift();
    Player::stackLayer(*player_.hpLayer, headTop, middle);
    Player::stackLayer(*player_.nameLayer, player_.hpLayer->y(), middle);
    parts_.subweapon.subweaponLayer->move(player_.nameLayer->position());
    parts_.bigFace.bigFaceLayer->move(kBigFaceX, player_.nameLayer->y() - kBigFaceOverName);

    double top = player_.nameLayer->y();
    if (const Ref<Sprite>& charms = parts_.decorations.charmLayer()) {
        Player::stackLayer(*charms, top + kCharmOverlap, middle);
        top = charms->y();
    }
    Player::stackLayer(*player_.stateLayer, top, middle);
    top = player_.stateLayer->y();
    // The peach does not move top on, so the chat starts from the state layer either way.
    if (const Ref<Sprite>& peach = parts_.decorations.peachLayer()) {
        Player::stackLayer(*peach, top, middle);
    }
    Player::stackLayer(*player_.chatLayer, top + player_.bubbleDown(),
                       middle + (isMounted ? kMountedBubbleShift : kBubbleShift) + player_.bubbleAside());
}

void PlayerHeadDisplay::updateHpBar() {
    if (!hpBar_ && record_.hp() != record_.maxHp()) {
        hpBar_ = player_.hpLayer->add<ProgressBar>();
    }
    if (hpBar_) {
        // A maximum of 0 or less is caught before the division; 60 of 120 gives 0.5.
        const bool isEmpty = player_.poseState->isDyingOrDead() || record_.maxHp() <= 0;
        hpBar_->setProgress(isEmpty ? 0 : static_cast<double>(record_.hp()) / record_.maxHp());
    }
}

void PlayerHeadDisplay::say(const std::string& text) {
    if (!chatText_) {
        chatText_ = make<NPCChat>();
        chatText_->delay = kSpeechTime;
    }
    chatText_->setHtmlText(chatMarkup::inertText(text));
    player_.chatLayer->addChild(chatText_);
    player_.redraw();
}

void PlayerHeadDisplay::hush() {
    if (chatText_) {
        chatText_->hush();
    }
}

void PlayerHeadDisplay::addHeadMessage(const Ref<DisplayObject>& message) {
    // Entries stay listed until they have finished rising, so with two listed a new one waits 400
    // ms.
    const double wait = static_cast<double>(headMessages_.size()) * kMessageSpacing;
    const auto rising = headMessages_.insert(headMessages_.end(), Rising{message});
    rising->start.start(wait, tied([this, rising] { raise(rising); }));
}

void PlayerHeadDisplay::raise(RisingList::iterator rising) {
    const Ref<DisplayObject>& message = rising->message;
    message->move(-message->width() / 2, kMessageStartY);
    player_.addChild(message);
    const Callback<> remove = tied([this, rising] {
        // The child is removed first, since erase destroys the entry that rising refers to.
        player_.removeChild(rising->message);
        headMessages_.erase(rising);
    });
    rising->motion =
        Tween::to(message, kMessageSeconds, {.y = kMessageEndY, .ease = Ease::backOut, .onComplete = remove});
}

} // namespace korivan
