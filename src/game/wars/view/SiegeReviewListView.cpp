/*
 * Lists guilds in a closable window under a header picture. The constructor builds the frame, the
 * picture and the list, and update hands the received records to the list, whose rows are drawn by
 * the cell reader.
 */
#include "game/wars/view/SiegeReviewListView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan {
namespace {

constexpr double kHeaderX = 14;
constexpr double kHeaderY = 14;

/// The columns of the header picture: the guild, its level, its members and its chief.
class SiegeReviewListCellReader : public ListRow<SCMDGuildInfoNode> {
public:
    // The widths add up to 350 and have to match the titles drawn in the header picture.
    SiegeReviewListCellReader() { setColumns({130, 60, 60, 100}, 14); }

protected:
    void show(const SCMDGuildInfoNode& guild) override {
        // Guild and chief names are escaped so that markup characters in them show as text.
        showColumns({text::escapeMarkup(guild.d_name), number::toText(guild.b_lev.value),
                     number::toText(guild.c_num.value), text::escapeMarkup(guild.e_owner)});
    }
};

} // namespace

SiegeReviewListView::SiegeReviewListView() {
    setName("siegeReviewListView");
    setSize(380, 350);
    setImageTitle("BattlegroundSignupViewTitle");
    placeSymbol(*this, "commonBg1", 8, 8, 364, 334);
    const Ref<Bitmap> header = place<Bitmap>(
        *this, kHeaderX, kHeaderY, TembriBitMapData::getBitMapDataByKey("BattlegroundSignupListTitle"));
    header->setName("header");
    // The list hangs on the picture's lower edge and takes its width, so the header has to be
    // placed first.
    list_ = place<CustomList>(*this, kHeaderX, kHeaderY + header->height());
    list_->setName("guilds");
    list_->setSize(header->width(), 300);
    list_->setRowHeight(30);
    list_->setCellRenderer<SiegeReviewListCellReader>();
    setHasCloseBtn(true);
}

void SiegeReviewListView::update(const std::vector<SCMDGuildInfoNode>& records) {
    list_->setRows(records);
}

} // namespace korivan
