/*
 * One clip for each row of the table is made and loaded in init() and then kept, before the event
 * that plays it is listened for. show() finds the row of the effect and either plays its clip from
 * the first frame on the top layer or shows one of the row's two texts.
 */
#include "game/quests/QuestEffects.hpp"

#include "game/actors/ArtClip.hpp"
#include "game/hud/SettingController.hpp"
#include "game/quests/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kFrameMs = 45;
constexpr double kEffectY = 100;

struct EffectArt {
    int effect;
    std::string_view path;
    std::string_view textWhenHidden;
    std::string_view textWhenMissing;
};

constexpr EffectArt kEffects[] = {
    {QuestEffect::kAccepted, "taskEffect/acceptTask", "接受任务！", "接受任务！"},
    {QuestEffect::kReady, "taskEffect/canCompleteTask", "任务可提交！", "任务可以提交！"},
    {QuestEffect::kCompleted, "taskEffect/completeTask", "完成任务！", "完成任务！"},
};

bool areEffectsHidden() {
    // While there is no controller, or it has no settings yet, effects count as shown.
    const SettingController* const settings = SettingController::existing();
    return settings != nullptr && settings->settingInfo() && settings->settingInfo()->hideSkillEffect;
}

} // namespace

void QuestEffects::init() {
    for (const EffectArt& art : kEffects) {
        const auto player = make<ArtClip>(kFrameMs);
        // At its end the clip only leaves the stage; `players_` still holds it for the next time.
        player->addEventListener(ArtClip::END, player, &ArtClip::removeFromParent);
        player->showArt(mapPackageUrl(art.path), ArtLife::Permanent);
        players_[art.effect] = player;
    }
    dispatcher.addEventListener(EventName::TASK_SHOW_EFFECT, this, &QuestEffects::show);
}

void QuestEffects::show(int effect) {
    const auto* const art = std::ranges::find(kEffects, effect, &EffectArt::effect);
    // Unknown effects stop here, which is why at() below finds a player: init() made one for each
    // row.
    if (art == std::end(kEffects)) {
        return;
    }
    const Ref<ArtClip>& player = players_.at(effect);
    if (areEffectsHidden()) {
        Message::show(art->textWhenHidden);
    } else if (!player->movieClipData()) {
        Message::show(art->textWhenMissing);
    } else {
        player->move(StageProxy::width() / 2, kEffectY);
        LayerManager::topLayer()->addChild(player);
        player->gotoAndPlay(1, false);
    }
}

} // namespace korivan
