/*
 * Keeps the merit records of guilds and players in one vector and lists those of the selected tab,
 * highest merit first. New records and tab changes all end in redraw, which sorts, filters and
 * refills the list. The panel folds away to a show button that is a child of the HUD layer and not
 * of the panel, so it can be seen while the panel is hidden. Two flags tell a fold made for the
 * bottom bar from one made by the player.
 */
#include "game/wars/view/BattlegroundRecordsPanel.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/TabBar.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 180;
constexpr double kHeight = 160;
constexpr double kShowButtonY = 185;
constexpr std::uint32_t kRowColor = 0xff7700;
constexpr std::string_view kFirstHeader = "帮派名        帮派功勋";
constexpr std::string_view kGuildHeader = "帮派名           帮派功勋";
constexpr std::string_view kPlayerHeader = "玩家              个人功勋";

/// A name and its merit, in orange.
class BattlegroundRecordsCellReader : public ListRow<SCMDUpdateInfo> {
public:
    BattlegroundRecordsCellReader() {
        name_ = addLabel(*this, "", {.x = 5, .y = 5, .width = 100, .size = 12, .color = kRowColor});
        merit_ = addLabel(*this, "", {.x = 105, .y = 5, .width = 60, .size = 12, .color = kRowColor});
        name_->setMouseEnabled(false);
        merit_->setMouseEnabled(false);
    }

protected:
    void show(const SCMDUpdateInfo& record) override {
        name_->setText(record.c_name);
        merit_->setText(number::toText(record.b_bp.value));
    }
    // Left empty so that the base draws nothing of its own; the row consists of the two labels.
    void draw() override {}

private:
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> merit_;
};

} // namespace

BattlegroundRecordsPanel::BattlegroundRecordsPanel() {
    setName("battlegroundRecordsPanel");
    const Ref<DisplayObject> background = placeSymbol(*this, "TaskFollowBg", 0, 0, kWidth, kHeight);
    background->setAlpha(0.8);
    const Ref<DisplayObject> hide = placeSymbol(*this, "HideTaskButton", 160, 0);
    hide->setName("hide");
    onTap(hide, {this, &BattlegroundRecordsPanel::fold});
    tabs_ = place<TabBar>(*this, 5, 5, 75, 25, 2, 5);
    tabs_->setName("tabs");
    tabs_->setSelectedColor(0xffff00);
    tabs_->setDataProvider({"帮派信息", "个人信息"});
    // Chosen before the listener is attached, because onTab writes to the header and the list,
    // which are made further down.
    tabs_->setIndex(0);
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this,
                            [this](const TabBarEvent& event) { onTab(event.index); });
    header_ = addLabel(*this, kFirstHeader, {.x = 10, .y = 35, .width = 160, .size = 12, .name = "header"});
    header_->setMouseEnabled(false);
    list_ = place<CustomList>(*this, 3, 62);
    list_->setName("records");
    list_->setSize(170, 83);
    list_->setCellRenderer<BattlegroundRecordsCellReader>();

    // Has no parent yet; showUp adds it to the HUD.
    show_ = make<Sprite>();
    show_->setName("battlegroundRecordsShow");
    const Ref<DisplayObject> arrow = placeSymbol(*show_, "HideTaskButton");
    arrow->setRotation(180);
    show_->setButtonMode(true);
    show_->setVisible(false);
    onTap(show_, {this, &BattlegroundRecordsPanel::unfold});
    // Beside the HUD, enlarged as it is.
    AssetManagement::scaleDisPlay(*this);
    AssetManagement::scaleDisPlay(*show_);
}

double BattlegroundRecordsPanel::panelHeight() const {
    // Taken from the background's nominal height and the panel's scale: at a scale of 1.5 it is
    // 160 * 1.5 = 240.
    return kHeight * scaleY();
}

void BattlegroundRecordsPanel::fold() {
    setVisible(false);
    show_->setVisible(true);
}

void BattlegroundRecordsPanel::unfold() {
    // Remembered before the flag is cleared, since only a panel that was put aside for the bar
    // counts as kept open; unfolding after the player's own fold runs no callback.
    const bool reopened = asideForTheBar_;
    asideForTheBar_ = false;
    setVisible(true);
    show_->setVisible(false);
    if (reopened) {
        keptOpen_ = true;
        // Comes last, so that the callback finds the panel visible and keptOpenOverTheBar()
        // already true.
        keptOpenThen_();
    }
}

void BattlegroundRecordsPanel::standAside(bool aside) {
    // A panel the player folded earlier is not marked, so the bar's folding will not open it. One
    // the player reopened is left alone, even if this is called with true again.
    if (aside && visible() && !keptOpen_) {
        fold();
        asideForTheBar_ = true;
    } else if (!aside) {
        if (asideForTheBar_) {
            asideForTheBar_ = false;
            setVisible(true);
            show_->setVisible(false);
        }
        // Forgotten once the bar folds, so that the next time it unfolds the panel can step aside
        // again.
        keptOpen_ = false;
    }
}

void BattlegroundRecordsPanel::showUp() {
    const Ref<Sprite> hud = LayerManager::uiLayer();
    if (!hud->contains(show_)) {
        hud->addChild(show_);
    }
    // A panel that left folded comes back folded, with its show button.
    show_->setVisible(!visible());
    onScreenSize();
}

void BattlegroundRecordsPanel::onScreenSize() {
    // The arrow is turned by 180 degrees about its origin and so extends to the left of it; moving
    // the button right by its own width brings it back to the screen's left edge.
    show_->move(show_->width(), AssetManagement::getWidth(kShowButtonY, 1, false, AssetManagement::SHOW_ALL));
}

void BattlegroundRecordsPanel::hideButton() {
    // The panel's own visibility is untouched, and showUp later reads it to decide whether the
    // button returns.
    show_->setVisible(false);
    show_->removeFromParent();
}

void BattlegroundRecordsPanel::onTab(int index) {
    _selectedTab = index;
    // Tab 0 lists guilds, and any other index lists players.
    header_->setText(index == 0 ? kGuildHeader : kPlayerHeader);
    redraw();
}

void BattlegroundRecordsPanel::updateInfos(const std::vector<SCMDUpdateInfo>& records) {
    _data = records;
    redraw();
}

void BattlegroundRecordsPanel::updateInfo(const SCMDUpdateInfo& record) {
    bool found = false;
    for (SCMDUpdateInfo& stored : _data) {
        // Both kind and name must match, so a guild and a player of the same name keep separate
        // merits. The loop runs on after a hit, to reach repeated entries that a bulk update may
        // have brought.
        if (stored.a_type == record.a_type && stored.c_name == record.c_name) {
            stored.b_bp = record.b_bp;
            found = true;
        }
    }
    if (!found) {
        _data.push_back(record);
    }
    redraw();
}

void BattlegroundRecordsPanel::redraw() {
    // Sorts the stored records themselves, and being stable it keeps equal merits in their
    // previous order, so tied rows do not swap places from one redraw to the next. Merits 30, 50,
    // 30 become 50, 30, 30 with the two 30s in their old order.
    std::ranges::stable_sort(_data, std::greater{}, [](const SCMDUpdateInfo& r) { return r.b_bp.value; });
    std::vector<SCMDUpdateInfo> shown;
    for (const SCMDUpdateInfo& record : _data) {
        // Kind 0 belongs to the first tab and every other kind to the second: a record of kind 2
        // gives false == true on tab 0 and is skipped, but false == false on tab 1 and is shown.
        if ((record.a_type == 0) == (_selectedTab == 0)) {
            shown.push_back(record);
        }
    }
    list_->removeAll();
    list_->setRows(shown);
}

} // namespace korivan
