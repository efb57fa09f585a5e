#include "game/wars/view/BattlegroundListView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan {
namespace {

constexpr double kHeaderX = 17;
constexpr double kHeaderY = 5;
constexpr double kRowHeight = 30;

/// Guild name, level, chief and members over a row background.
class BattlegroundListCellReader : public ListRow<s39::SCMDGuildInfo> {
public:
    BattlegroundListCellReader() {
        // The rule runs under the row, as in the other lists, rather than as a band behind its text.
        placeSymbol(*this, "GuildCommonListBg", 0, kRowHeight - 2, 370, 0);
        setColumns({95, 88, 90, 88}, 14);
    }

protected:
    void show(const s39::SCMDGuildInfo& guild) override {
        showColumns({text::escapeMarkup(guild.d_name), number::toText(guild.b_lev.value),
                     text::escapeMarkup(guild.e_owner), number::toText(guild.c_num.value)});
    }
};

} // namespace

BattlegroundListView::BattlegroundListView() {
    setName("battlegroundListView");
    setSize(380, 350);
    setImageTitle("BattlegroundSignupViewTitle");
    // The siege's list of guilds shares the title but puts the members before the chief.
    const Ref<Bitmap> header = place<Bitmap>(
        *this, kHeaderX, kHeaderY, TembriBitMapData::getBitMapDataByKey("BattlegroundGuildWarListTitle"));
    header->setName("header");
    list_ = place<CustomList>(*this, kHeaderX, kHeaderY + header->height() + 3);
    list_->setName("guilds");
    list_->setSize(header->width(), 300);
    list_->setRowHeight(kRowHeight);
    list_->setSelectable(false);
    list_->setCellRenderer<BattlegroundListCellReader>();
    setHasCloseBtn(true);
}

void BattlegroundListView::update(const std::vector<s39::SCMDGuildInfo>& records) {
    list_->removeAll();
    list_->setRows(records);
}

void BattlegroundListView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter();
    }
}

} // namespace korivan
