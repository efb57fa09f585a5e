#include "game/friends/SListContainer.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/friends/view/FListTemp.hpp"
#include "game/friends/view/FuncBox.hpp"
#include "game/friends/view/MinChatBar.hpp"
#include "game/guild/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/mentoring/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kBarFromRight = 350;
/// How far above the bottom edge the first row of heads ends: on the line of the row of requests, whose
/// icons' lower rims stand just clear of the chat's top edge.
constexpr double kBarFloor = 58;
constexpr double kMenuWidth = 80;
/// The gap between the pointer and the row menu.
constexpr double kMenuGap = 3;
constexpr int kMasterLevel = 55;

void askAboutPartner(int id) {
    if (id != ownRole().id && !FriendModel::getInstance().hasBlack(id)) {
        GameDispatcher::getInstance().dispatchEvent(EventName::FRIEND_FIND_STRANGER, id);
    }
}

/// The icons that stand aside for the tray's row keep clear of the heads' bar as well.
void tellTheTray() {
    if (NotificationsManager* const tray = NotificationsManager::existing()) {
        tray->neighbourChanged();
    }
}

RelationRow rowOf(const StrangerVo& vo) {
    return {vo.id, vo.name, vo.level, vo.professional, vo.sex, true, ""};
}

} // namespace

SListContainer::SListContainer() : BaseListContainer(0, 0) {
    setName("recentChatsPage");
    list_ = add<FListTemp>();
    setMenu({{"发起私聊", "privateChat"},
             {"组队邀请", "inviteGroup"},
             {"发起交易", "requestDeal"},
             {"发送信件", "sendMail"},
             {"查看资料", "checkInfo"},
             {"加为好友", "add2Friend"},
             {"加入黑名单", "add2Black"},
             {"拜师申请", "addMaster"},
             {"收徒邀请", "addPrentice"},
             {"帮派邀请", "addGuild"},
             {"复制名字", "copyName"}},
            kMenuWidth);
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_STRANGER, this,
                                                &SListContainer::addNewRows);
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addWeakEventListener(EventName::FRIEND_ADD_STRANGER, this, [](int id) { askAboutPartner(id); });
    bus.addWeakEventListener(EventName::FRIEND_MINIMUM_STRANGER_ALL_STOP_FLASH, this,
                             &SListContainer::bringBack);
    bus.addWeakEventListener(EventName::FLIST_ITEM_CLICK, this, &SListContainer::openMenu);
    bus.addWeakEventListener(EventName::FLIST_ITEM_DOUBLE_CLICK, this, &SListContainer::bringBack);
    const auto follow = [this] {
        if (bar_) {
            placeBar();
        }
    };
    bus.addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, follow);
    bus.addWeakEventListener(EventName::CHAT_RISE_CHANGE, this, follow);
    bus.addWeakEventListener(EventName::REQUEST_ROW_CHANGE, this, follow);
}

MinChatBar& SListContainer::bar() {
    if (!bar_) {
        bar_ = makeScaled<MinChatBar>();
        bar_->addEventListener(MinChatBar::PERSONAL_CHAT_SELECTED, this, &SListContainer::bringBack);
        // With the friend message icons, under the windows and the arena's hall that a head would cover.
        LayerManager::msgLayer()->addChildAt(bar_, 0);
        placeBar();
        bar_->setVisible(!isBarAside_);
        // At the right of the tray's row, where the icons that stand aside for the row would go.
        NotificationsManager::getInstance().addRowNeighbour(bar_);
    }
    return *bar_;
}

void SListContainer::setBarAside(bool aside) {
    isBarAside_ = aside;
    if (bar_) {
        bar_->setVisible(!aside);
        tellTheTray();
    }
}

void SListContainer::placeBar() {
    // At the HUD's lower edge, on the line of the tray's row just over the chat, right of the row: it rises
    // with both when the bottom bar unfolds, and the world above it stays in sight. The rows of heads after
    // the first grow upwards from there.
    const NotificationsManager* const tray = NotificationsManager::existing();
    const double head = MinChatHead::kSize * bar_->scaleY();
    const Point place{StageProxy::width() - AssetManagement::getWidth(kBarFromRight),
                      StageProxy::height() - AssetManagement::getHeight(kBarFloor) - head -
                          (tray ? tray->chatRise() : 0)};
    const Point at = tray ? tray->besideRequestRow(place, head, head, bar_.get()) : place;
    if (at.x == bar_->x() && at.y == bar_->y()) {
        return;
    }
    bar_->move(at);
    tellTheTray();
}

void SListContainer::addNewRows() {
    for (const StrangerVo& stranger : FriendModel::getInstance().strangerList()) {
        const auto row = make<FListElementTemp>();
        row->setProperty(stranger);
        list_->addListItem(row);
    }
    list_->setDataProvider(list_->elements());
}

void SListContainer::informStrangerItemFlash(int playerId) {
    for (const Ref<FListElementTemp>& row : list_->elements()) {
        if (row->vo().id == playerId) {
            row->setFlash(true);
            const StrangerVo& vo = row->vo();
            bar().addHead({playerId, vo.name, vo.professional, vo.sex});
            bar().setFlash(playerId, true);
        }
    }
}

void SListContainer::bringBack(int playerId) {
    removeBox();
    ChatController::bringBackPrivateChat(playerId);
    for (const Ref<FListElementTemp>& row : list_->elements()) {
        if (row->vo().id == playerId) {
            row->setFlash(false);
            bar().setFlash(playerId, false);
        }
    }
    if (std::ranges::none_of(list_->elements(), &FListElementTemp::flash)) {
        ButtomController::endFriendFlash();
    }
}

/// Beside the pointer, on whichever side the screen leaves room for it.
void SListContainer::openMenu() {
    const Ref<FListElementTemp>& selected = list_->selectedElement();
    setSelection(selected ? std::optional(rowOf(selected->vo())) : std::nullopt);
    const Ref<Stage> stage = StageProxy::stage();
    const Point pointer = stage ? stage->pointer() : Point{};
    const double width = box->width();
    const double height = box->height();
    const Point at{pointer.x + kMenuGap + width > StageProxy::width() ? pointer.x - kMenuGap - width
                                                                      : pointer.x + kMenuGap,
                   pointer.y + kMenuGap + height > StageProxy::height() ? pointer.y - kMenuGap - height
                                                                        : pointer.y + kMenuGap};
    const Point local = globalToLocal(at);
    box->move(local.x, local.y);
    addChild(box);
}

void SListContainer::act(const std::string& key, const RelationRow& row) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    if (key == "add2Friend") {
        // With type 0, where the other pages ask with type 1.
        bus.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {.id = row.id});
    } else if (key == "addMaster") {
        if (row.level < kMasterLevel) {
            raiseSystemMessage("对方等级未到55级，不能拜他为师！");
        } else if (ownRole().lev() >= kMasterLevel) {
            raiseSystemMessage("您等级超出拜师等级，不能拜人为师！");
        } else {
            bus.dispatchEvent(EventName::MENTORING_ADD_MASTER, row.id);
        }
    } else if (key == "addPrentice") {
        if (row.level >= kMasterLevel) {
            raiseSystemMessage("对方等级超出拜师等级，不能收他为徒！");
        } else if (ownRole().lev() < kMasterLevel) {
            raiseSystemMessage("您等级未到55，不能为人师，快去练级哦(*^__^*) ");
        } else {
            bus.dispatchEvent(EventName::MENTORING_ADD_PRENTICE, row.id);
        }
    } else if (key == "addGuild") {
        bus.dispatchEvent(EventName::GUILD_INVITE, row.name);
    } else {
        BaseListContainer::act(key, row);
    }
}

} // namespace korivan
