/*
 * Mirrors the model's team as a column of frames, driven entirely by events. Changes of membership
 * run synchronise, which adds, reorders and removes frames and then announces the new list.
 * Changes to one mate go straight to that mate's frame, and scene events update whether it is in
 * range. Frames are found by player id in frames_, while their place in the column comes from the
 * index that synchronise hands out. mapIds_ keeps the last reported scene apart from the frames,
 * so it can be known before a frame exists.
 */
#include "game/teams/view/TeammateContainer.hpp"

#include "core/GameDispatcher.hpp"
#include "game/hud/avatarPicture.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "game/teams/view/TeammateView.hpp"

#include <algorithm>
#include <vector>

namespace korivan {

// No frame is built here; the first ones come with the first membership event.
TeammateContainer::TeammateContainer() : layer_(add<Sprite>()) {
    setName("teammates");
    TeamModel& model = TeamModel::getInstance();
    model.addEventListener(TeamModel::ADD_USER, this, &TeammateContainer::synchronise);
    model.addEventListener(TeamModel::REMOVE_USER, this, [this](const Ref<TeamUserVO>&) { synchronise(); });
    model.addEventListener(TeamModel::REMOVE_USER_ALL, this, &TeammateContainer::synchronise);
    model.addEventListener(TeamModel::MATE_INFO_UPDATE, this, &TeammateContainer::onMateInfo);
    model.addEventListener(TeamModel::UPDATE_INTIMACY_INFO, this, &TeammateContainer::onIntimacy);
    SceneManager& scene = SceneManager::getInstance();
    scene.addEventListener(SceneManager::ADDPLAYER, this,
                           [this](const Ref<PlayerBaseVo>& player) { setOutRange(player->id, false); });
    scene.addEventListener(SceneManager::REMOVEPLAYER, this, [this](int id) { setOutRange(id, true); });
    scene.addEventListener(SceneManager::START, this, &TeammateContainer::onSceneStart);
    scene.addEventListener(SceneManager::TEAM_MATE_WALK, this, &TeammateContainer::onWalk);
    // A mate's departure heard on the global bus only marks the frame out of range. Removing it is
    // left to synchronise.
    GameDispatcher::getInstance().addEventListener(TeamModel::TEAMMATE_LEAVE, this,
                                                   [this](int id) { setOutRange(id, true); });
}

// Returns null for an id without a frame, the own player among them; callers test for it.
Ref<TeammateView> TeammateContainer::frameOf(int id) const {
    const auto found = frames_.find(id);
    return found != frames_.end() ? found->second : nullptr;
}

void TeammateContainer::synchronise() {
    const TeamModel::Users users = TeamModel::getInstance().getAllUsers();
    GameDispatcher& bus = GameDispatcher::getInstance();
    const int ownId = ownRole().id;
    // With no team the role is told it is neutral and all frames go. The loops below then find
    // nothing, and the closing event is still sent.
    if (users.empty()) {
        bus.dispatchEvent(EventName::ROLE_TEAM_LEAD_CHANGE, TeamMemberStates::NEUTRAL);
        layer_->removeChildren();
        frames_.clear();
    }
    // Counts frames, not users, so the own player and skipped mates leave no gap. If the model
    // lists A, the own player and B, then A gets 0 and B gets 1.
    int counter = 0;
    for (const Ref<TeamUserVO>& user : users) {
        // The own player has no frame; the entry serves to pass on the own state in the team.
        if (user->id == ownId) {
            bus.dispatchEvent(EventName::ROLE_TEAM_LEAD_CHANGE, user->state);
            continue;
        }
        // A known mate keeps its frame and takes only the new position and state. Level, health
        // and mana arrive through onMateInfo, intimacy through onIntimacy.
        if (const Ref<TeammateView> frame = frameOf(user->id)) {
            frame->index = counter++;
            frame->setState(user->state);
            continue;
        }
        // A mate with neither name nor level has nothing to show yet. It gets a frame once a later
        // call finds either of them.
        if (user->name.empty() && user->level == 0) {
            continue;
        }
        const auto frame = layer_->add<TeammateView>();
        frame->setName("teammate" + std::to_string(user->id));
        frame->id = user->id;
        frame->setMateName(user->name);
        frame->setLevel(user->level);
        frame->setHp(user->curHp, user->maxHp);
        frame->setMp(user->curMp, user->maxMp);
        frame->setIsLive(user->isLive);
        frame->country = user->camps;
        frame->sex = user->sex;
        frame->career = user->professional;
        frame->setIntimacy(user->intimacy);
        frame->setState(user->state);
        frame->setRoleIcon(avatarPictureUrl(user->professional, user->sex));
        frame->index = counter++;
        // A walk may have been reported before this frame existed; its scene is taken over here. A
        // stored 0 counts as no scene.
        if (const auto seen = mapIds_.find(user->id); seen != mapIds_.end() && seen->second != 0) {
            frame->mapID = seen->second;
        }
        // The scene's arrival event may have passed before the frame was made, so the scene is
        // asked directly.
        frame->setOutRange(!SceneManager::getInstance().getPlayer(user->id));
        frames_[user->id] = frame;
    }
    // Drops the frames of those who have left, with their last scene. erase returns the next
    // position, so the iterator advances in just one of the branches.
    for (auto each = frames_.begin(); each != frames_.end();) {
        const int id = each->first;
        if (std::ranges::none_of(users, [id](const Ref<TeamUserVO>& user) { return user->id == id; })) {
            mapIds_.erase(id);
            layer_->removeChild(each->second);
            each = frames_.erase(each);
        } else {
            ++each;
        }
    }
    // frames_ is sorted by id, not by the model's order, so the height follows from index: index 2
    // stands at 104.
    for (const auto& [id, frame] : frames_) {
        frame->setX(0);
        frame->setY(frame->index * TeammateView::kHeight);
    }
    dispatchEvent(UPDATE_TEAM_LIST_FOLLOWVIEW);
}

void TeammateContainer::onMateInfo() {
    // The model holds the mate that changed, since the event carries none. A null mate or one
    // without a frame is ignored.
    const Ref<TeamUserVO>& mate = TeamModel::getInstance().changeMateInfo();
    if (const Ref<TeammateView> frame = mate ? frameOf(mate->id) : nullptr) {
        frame->setIsLive(mate->isLive);
        frame->setLevel(mate->level);
        frame->setHp(mate->curHp, mate->maxHp);
        frame->setMp(mate->curMp, mate->maxMp);
    }
}

void TeammateContainer::onIntimacy() {
    const Ref<TeamUserVO>& mate = TeamModel::getInstance().updateIntimacyInfo();
    if (const Ref<TeammateView> frame = mate ? frameOf(mate->id) : nullptr) {
        frame->setIntimacy(mate->intimacy);
    }
}

void TeammateContainer::onWalk(const TeamMateWalk& walk) {
    // Recorded even without a frame, for synchronise to use when it makes one.
    mapIds_[walk.id] = walk.sceneId;
    if (const Ref<TeammateView> frame = frameOf(walk.id); frame && frame->mapID != walk.sceneId) {
        frame->mapID = walk.sceneId;
    }
}

void TeammateContainer::setOutRange(int id, bool out) {
    if (const Ref<TeammateView> frame = frameOf(id)) {
        frame->setOutRange(out);
    }
}

// Entering a scene changes who is near, so each frame is checked against the new scene.
void TeammateContainer::onSceneStart() {
    for (const auto& [id, frame] : frames_) {
        frame->setOutRange(!SceneManager::getInstance().getPlayer(id));
    }
}

} // namespace korivan
