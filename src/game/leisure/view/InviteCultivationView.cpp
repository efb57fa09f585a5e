/*
 * Builds the invite window and turns its controls into events: the ones declared on the class go
 * out from the view itself, while starting, inviting and offline practice go over bus(). The rows
 * are read from CultivationModel when onShowCanInviteList is called, and the list's selection then
 * decides whom an invitation names. The two HUD icons are made along with the window but live on
 * the UI layer, so addCultivationIcon shows and hides them apart from it. placeIcons works out
 * where they stand from the chat, the tray's request row and the shortcut bar.
 */
#include "game/leisure/view/InviteCultivationView.hpp"

#include "base/text.hpp"
#include "game/hud/ShortCutController.hpp"
#include "game/leisure/CultivationModel.hpp"
#include "game/leisure/events.hpp"
#include "game/practice/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

namespace korivan {
namespace {

constexpr double kWidth = 360;
constexpr double kHeight = 420;
constexpr double kListX = 20;
constexpr double kListY = 90;
// The heads and the cell columns split this width alike: 130 + 80 + 110 = 320. If one split
// changes the other must follow, or the heads no longer stand over their columns.
constexpr double kRowWidth = 320;
constexpr double kRowHeight = 28;
// Eight rows of 28 make 224, so the list runs from 90 to 314 and ends inside the background, whose
// lower edge is at 14 + 318 = 332.
constexpr int kRows = 8;
// The refusal text in practiseOffline spells this number out, so the two change together.
constexpr int kOfflineLevel = 36;
constexpr double kIconsBottom = 150;
/// Between the two HUD icons.
constexpr double kIconsGap = 4;

class InviteItemCellRenderer : public ListRow<CultivationPlayerVo> {
public:
    InviteItemCellRenderer() { setColumns({130, 80, 110}, 14); }

protected:
    void show(const CultivationPlayerVo& player) override {
        // The name is escaped so that an angle bracket in it is shown instead of being read as
        // markup.
        showColumns({text::escapeMarkup(player.playerName), std::to_string(player.playerLevel),
                     CultivationModel::getProfession(player.playerProfession)});
    }
};

} // namespace

InviteCultivationView::InviteCultivationView() : PopContainer(1, true, false) {
    setName("inviteCultivationView");
    setSize(kWidth, kHeight);
    setImageTitle("InviteCultivationTitle");
    placeSymbol(*this, "commonBg1", 12, 14, kWidth - 24, 318);
    name_ = place<CustomTextInput>(*this, kListX, 26, 3);
    name_->setName("playerName");
    name_->setAlign(TextAlign::Left);
    name_->setSize(220, 28);
    addButton(*this, "查询", {.x = 250, .y = 22, .width = 80, .height = 34, .name = "queryButton"},
              {this, [this](const MouseEvent&) { query(); }});
    placeSymbol(*this, "cultivationListTitleBg", kListX, 62, kRowWidth, 26);
    const std::tuple<std::string_view, double, double> heads[] = {
        {"名称", 0, 130}, {"等级", 130, 80}, {"职业", 210, 110}};
    for (const auto& [head, x, width] : heads) {
        addLabel(*this, head,
                 {.x = kListX + x,
                  .y = 64,
                  .width = width,
                  .size = 16,
                  .color = 0xFFFF00,
                  .align = TextAlign::Center});
    }
    list_ = place<CustomList>(*this, kListX, kListY);
    list_->setName("partners");
    list_->setSize(kRowWidth, kRowHeight * kRows);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<InviteItemCellRenderer>();

    // Both boxes share this handler, which sends the combined setting and not the box that
    // changed. From the starting state, both ticked, unticking the first box sends 3 and unticking
    // the second sends 2.
    const auto tellSetting = [this] { dispatchEvent(CHANGE_INVITE_CULTIVATION_BOX, answerSetting()); };
    acceptBox_ = addCheckBox(*this, "接受双修", {30, 340}, {this, tellSetting});
    acceptBox_->setName("acceptBox");
    acceptBox_->setStyle(7);
    acceptBox_->setSelected(true);
    autoBox_ = addCheckBox(*this, "自动同意双修", {190, 340}, {this, tellSetting});
    autoBox_->setName("autoBox");
    autoBox_->setStyle(7);
    autoBox_->setSelected(true);

    addButton(*this, "邀请双修", {.x = 30, .y = 374, .width = 80, .name = "inviteButton"},
              {this, [this](const MouseEvent&) { inviteSelected(); }});
    addButton(*this, "双修简介", {.x = 140, .y = 374, .width = 80, .name = "introButton"},
              {this, [this](const MouseEvent&) { dispatchEvent(SHOW_INVITEINTRO_VIEW); }});
    addButton(*this, "刷新列表", {.x = 250, .y = 374, .width = 80, .name = "refreshButton"},
              {this, [this](const MouseEvent&) { dispatchEvent(UPDATE_INVITE_LIST); }});

    // The icons are not children of the window: addCultivationIcon puts them on the UI layer,
    // where they stay when the window closes.
    cultivationIcon_ = make<Sprite>();
    cultivationIcon_->setName("doubleCultivationIcon");
    placeSymbol(*cultivationIcon_, "doubleCultivationIcon");
    AssetManagement::scaleDisPlay(*cultivationIcon_);
    onTap(cultivationIcon_, {this, [] { bus().dispatchEvent(EventName::START_DOUBLE_CULTIVATION); }});
    offlineIcon_ = make<Sprite>();
    offlineIcon_->setName("ningshenIcon");
    placeSymbol(*offlineIcon_, "ningshenIcon");
    AssetManagement::scaleDisPlay(*offlineIcon_);
    onTap(offlineIcon_, {this, &InviteCultivationView::practiseOffline});
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, [this](bool) { placeIcons(); });
    // Hidden icons are passed over here, which loses nothing, because addCultivationIcon places
    // them afresh before it shows them.
    dispatcher.addEventListener(EventName::REQUEST_ROW_CHANGE, this, [this] {
        if (cultivationIcon_->parent()) {
            placeIcons();
        }
    });
}

// The other containers are cleared before the base call, ahead of this window's own opening.
// CLOSE_VIEW goes out for both values of the argument, so a listener can't take it as a sign of
// closing alone.
void InviteCultivationView::setIsPop(bool shown) {
    if (shown) {
        PopManage::getInstance().removeAllContainer();
    }
    PopContainer::setIsPop(shown);
    setCenter();
    dispatchEvent(CLOSE_VIEW);
}

void InviteCultivationView::onShowCanInviteList() {
    list_->setRows(CultivationModel::getInstance().cultivationArr());
    // Index 0 exists only in a list with rows. With an empty list nothing is selected here, and
    // inviteSelected handles a missing selection with a message.
    if (list_->length() > 0) {
        list_->setSelectedIndex(0);
    }
}

int InviteCultivationView::answerSetting() const {
    const bool accepts = acceptBox_->selected();
    const bool agrees = autoBox_->selected();
    if (accepts) {
        return agrees ? 1 : 2;
    }
    return agrees ? 3 : 4;
}

void InviteCultivationView::query() {
    const std::string name = name_->text();
    if (!name.empty()) {
        dispatchEvent(PLAYER_QUERY, name);
    }
}

void InviteCultivationView::inviteSelected() {
    const ListItem* const row = list_->selectedItem();
    if (row == nullptr) {
        Message::show("未选择邀请双修的玩家");
        return;
    }
    bus().dispatchEvent(EventName::INVITE_CULTIVATION_PLAYER, row->as<CultivationPlayerVo>().playerId);
}

// Both icons are taken off first, whatever the argument, so a second call with true puts them up
// anew at freshly computed places.
void InviteCultivationView::addCultivationIcon(bool show) {
    cultivationIcon_->removeFromParent();
    offlineIcon_->removeFromParent();
    if (!show) {
        return;
    }
    placeIcons();
    const Ref<Sprite> layer = LayerManager::uiLayer();
    // Index 0 puts the icons behind everything else on the layer. The second insertion pushes the
    // first up by one, so the offline icon ends up lowest.
    layer->addChildAt(cultivationIcon_, 0);
    layer->addChildAt(offlineIcon_, 0);
}

// Places the pair around the middle of the stage: on a stage 1000 wide with icons 60 wide, the
// first stands at 440 and the second at 440 + 60 + 4 = 504. Both share one y.
void InviteCultivationView::placeIcons() {
    const double middle = StageProxy::width() / 2;
    const NotificationsManager& tray = NotificationsManager::getInstance();
    // Over the chat, it rises with the chat when the bottom bar unfolds.
    const double top = StageProxy::height() - kIconsBottom * cultivationIcon_->scaleY() - tray.chatRise();
    const double wide = cultivationIcon_->width() + kIconsGap + offlineIcon_->width();
    const double high = std::max(cultivationIcon_->height(), offlineIcon_->height());
    // The tray's row of requests reaches the bottom centre: the pair stands just beside the row, and back in
    // its place when the row has gone.
    const Point home{middle - cultivationIcon_->width(), top};
    // The tray answers with home itself when the pair may stay there. The test below relies on
    // that: only a place that differs from home counts as stepping aside.
    Point place = tray.besideRequestRow(home, wide, high);
    // Stepped aside along the bottom, the pair would reach the shortcut bar's potions, which rise with the
    // bottom bar: it stands above the row and the pieces beside it instead.
    if (const std::optional<double> slots = ShortCutController::leftOfSlots();
        !(place == home) && slots && place.x + wide > *slots) {
        // Takes the highest top edge among the row and its neighbours. With tops at 500 and 480
        // and icons 60 high, y becomes 480 - 4 - 60 = 416, and x goes back to home.
        double above = tray.requestRow().top();
        for (const Rect& taken : tray.neighbourAreas()) {
            above = std::min(above, taken.top());
        }
        place = {home.x, above - kIconsGap - high};
    }
    cultivationIcon_->move(place);
    offlineIcon_->move(place.x + cultivationIcon_->width() + kIconsGap, place.y);
}

void InviteCultivationView::practiseOffline() {
    if (ownRole().lev() < kOfflineLevel) {
        raiseSystemMessage("您的等级不够36级，无法修炼！");
        return;
    }
    bus().dispatchEvent(EventName::SHOW_UI_OFFLINE);
}

} // namespace korivan
