#include "game/friends/SListContainer.hpp"

#include "core/GameDispatcher.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/PersonModel.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/friends/view/MinChatBar.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/role/ownRole.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kBarFromRight = 350;
constexpr double kBarFromBottom = 150;
constexpr double kBarFromBottomAfterResize = 90;

void askAboutPartner(int id) {
    if (id != ownRole().id && !FriendModel::getInstance().hasBlack(id)) {
        GameDispatcher::getInstance().dispatchEvent(EventName::FRIEND_FIND_STRANGER, id);
    }
}

} // namespace

SListContainer::SListContainer() {
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_STRANGER, this,
                                                &SListContainer::addNewRows);
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addWeakEventListener(EventName::FRIEND_ADD_STRANGER, this, [](int id) { askAboutPartner(id); });
    bus.addWeakEventListener(EventName::FRIEND_MINIMUM_STRANGER_ALL_STOP_FLASH, this,
                             &SListContainer::bringBack);
}

MinChatBar& SListContainer::bar() {
    if (!bar_) {
        bar_ = makeScaled<MinChatBar>();
        bar_->addEventListener(MinChatBar::PERSONAL_CHAT_SELECTED, this, &SListContainer::bringBack);
        LayerManager::windowLayer()->addChildAt(bar_, 0);
        placeBar(kBarFromBottom);
        GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                           [this] { placeBar(kBarFromBottomAfterResize); });
    }
    return *bar_;
}

void SListContainer::placeBar(double aboveBottom) {
    bar_->move(StageProxy::width() - AssetManagement::getWidth(kBarFromRight),
               StageProxy::height() - AssetManagement::getHeight(aboveBottom));
}

SListContainer::Row* SListContainer::rowOf(int playerId) {
    const auto row = std::ranges::find(elements_, playerId, [](const Row& each) { return each.vo.id; });
    return row == elements_.end() ? nullptr : &*row;
}

void SListContainer::addNewRows() {
    for (const StrangerVo& stranger : FriendModel::getInstance().strangerList()) {
        if (rowOf(stranger.id) == nullptr) {
            elements_.push_back({stranger});
            // The HUD passes this on, and it comes back as `informStrangerItemFlash`.
            GameDispatcher::getInstance().dispatchEvent(EventName::FRIEND_PRIVATE_CHAT_FLASH_GLOW,
                                                        stranger.id);
        }
    }
}

void SListContainer::informStrangerItemFlash(int playerId) {
    if (Row* const row = rowOf(playerId)) {
        row->flash = true;
        bar().addHead({playerId, row->vo.name, row->vo.professional, row->vo.sex});
        bar().setFlash(playerId, true);
    }
}

void SListContainer::bringBack(int playerId) {
    ChatController::bringBackPrivateChat(playerId);
    if (Row* const row = rowOf(playerId)) {
        row->flash = false;
        bar().setFlash(playerId, false);
    }
    if (std::ranges::none_of(elements_, &Row::flash)) {
        ButtomController::endFriendFlash();
    }
}

} // namespace korivan
