/*
 * Turns a realm box and two name fields into one GUILD_SEARCH event on bus(). The constructor
 * builds the form once, and the inputs keep their content between openings. The button runs
 * search, which reads the three inputs, sends the event and closes the dialog, so showing results
 * is left to the listeners.
 */
#include "game/guild/view/CheckView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kMostNameLength = 10;

} // namespace

CheckView::CheckView() {
    setName("checkGuildView");
    setSize(340, 230);
    setImageTitle("GuildJiazuchazhao");
    placeSymbol(*this, "commonBg1", 10, 8, 320, 160);
    addLabel(*this, "阵营:", {.x = 30, .y = 24, .color = 0x00CC33});
    addLabel(*this, "帮派名称:", {.x = 30, .y = 70, .color = 0x00CC33});
    addLabel(*this, "族长:", {.x = 30, .y = 116, .color = 0x00CC33});
    _guildName = place<CustomTextInput>(*this, 120, 66);
    _guildName->setName("guildNameInput");
    _guildName->setSize(180, 28);
    _guildName->setMaxChars(kMostNameLength);
    _boosName = place<CustomTextInput>(*this, 120, 112);
    _boosName->setName("chiefNameInput");
    _boosName->setSize(180, 28);
    _boosName->setMaxChars(kMostNameLength);
    // In line with the realm chosen above them.
    _guildName->setAlign(TextAlign::Left);
    _boosName->setAlign(TextAlign::Left);
    _horde = place<CustomComboBox>(*this, 120, 20);
    _horde->setName("realmBox");
    _horde->setSize(180, 28);
    // The order of the rows is part of the event: search sends the index of the chosen row, so 全部
    // goes out as 0 and 仙帝 as 2. A row inserted in the middle would renumber those after it.
    _horde->setItems({{"全部"}, {"人皇"}, {"仙帝"}, {"妖尊\u00A0"}});
    _horde->setSelectedIndex(0);
    _checkBtn =
        addButton(*this, "查找", {.x = 128, .y = 178, .name = "checkButton"}, {this, &CheckView::search});
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void CheckView::search() {
    // A negative index is raised to 0 and so searches like 全部. The names go out exactly as typed,
    // even when empty.
    bus().dispatchEvent(EventName::GUILD_SEARCH, {.horde = std::max(_horde->selectedIndex(), 0),
                                                  .guildName = _guildName->text(),
                                                  .chiefName = _boosName->text()});
    setIsPop(false);
}

} // namespace korivan
