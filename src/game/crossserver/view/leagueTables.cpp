/*
 * Builds table lines as sprites of centred labels and stacks them in a scroll pane. A caller makes
 * the pane once with placeTablePane, builds its lines with tableRow and hands them all to
 * fillTablePane, which replaces what was there.
 */
#include "game/crossserver/view/leagueTables.hpp"

#include "base/number.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kTextSize = 13;

} // namespace

Ref<Sprite> tableRow(const std::vector<Column>& columns, std::uint32_t color) {
    Ref<Sprite> row = make<Sprite>();
    for (const Column& column : columns) {
        // Columns are placed by their own x and width; nothing here keeps them from overlapping.
        addLabel(*row, column.text,
                 {.x = column.x,
                  .width = column.width,
                  .size = kTextSize,
                  .color = color,
                  .align = TextAlign::Center});
    }
    return row;
}

std::string teamName(const std::string& platform, int server) {
    return ServerGymkManager::changePlatName(platform) + " " + number::toText(server) + "服";
}

Ref<CustomVScrollPane> placeTablePane(DisplayObjectContainer& parent, double x, double y, double width,
                                      double height) {
    Ref<CustomVScrollPane> pane = place<CustomVScrollPane>(parent, x, y, width, height, 1);
    pane->setContent(make<ScrollPaneContent>());
    pane->addedStageWheelEventListener();
    return pane;
}

void fillTablePane(CustomVScrollPane& pane, const std::vector<Ref<Sprite>>& rows) {
    const Ref<ScrollPaneContent>& content = pane.content();
    content->clear();
    double y = 0;
    for (const Ref<Sprite>& row : rows) {
        row->setY(y);
        content->addChild(row);
        // Rows are stacked at a fixed pitch whatever their real height: three rows lie at 0, 22
        // and 44 and make the content 66 high.
        y += kTableRowHeight;
    }
    content->setWidth(pane.width());
    content->setHeight(y);
    // Comes last, once the content has its new size.
    pane.update();
}

} // namespace korivan
