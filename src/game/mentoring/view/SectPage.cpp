/*
 * Builds the frame that the mentoring pages share and answers the input made in it. The
 * constructor lays out the value bar, headings, list, pager and jump field; afterwards a page
 * writes values by index and hands its members to the pager, which works on the same list. A row
 * click copies the member's data into the page and opens a menu at the pointer, and the choice
 * made there later turns into a bus event or a clipboard text from those copies. At most one menu
 * is open at a time, and each way out of it goes through closeMenu.
 */
#include "game/mentoring/view/SectPage.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/Tools.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mentoring/MentoringModel.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/view/ShowUseBook.hpp"
#include "game/mentoring/view/rowMenu.hpp"
#include "game/role/events.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "platform/Desktop.hpp"
#include "ui/controls/List.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/navigation/PagingListComponent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <any>
#include <array>

namespace korivan {
namespace {

constexpr double kRowHeight = 26;
// Used both for the list's height and for the pager's page size, so that one page fills the list
// exactly: 10 rows of 26 make 260.
constexpr int kRowsAPage = 10;
// Three slots fit the page: the third starts at 8 + 2 * 221 = 450 and ends, after label and value,
// at 662 of 664.
constexpr double kSlotWidth = 221;
constexpr double kLabelWidth = 86;
constexpr double kValueWidth = 126;
constexpr double kBarPitch = 30;
// Leaves room for two rows of values, the second of which ends at 6 + 30 + 26 = 62; a seventh
// label would run into the headings.
constexpr double kHeaderY = 64;
constexpr double kListY = kHeaderY + 26;
// 90 + 260 + 6 = 356, which leaves 34 for the pager row, enough for the jump button's 32.
constexpr double kPagerY = kListY + kRowHeight * kRowsAPage + 6;
constexpr std::uint32_t kHeading = 0x00FF00;
/// Where a menu may still open to the right of and below the pointer, on every screen.

struct Column {
    std::string_view heading;
    double width;
};

// The order has to match the cells that MemberRow::show builds, since headings, widths and cells
// are paired by position alone.
constexpr std::array<Column, 8> kColumns = {{{"名字", 110},
                                             {"等级", 46},
                                             {"职业", 64},
                                             {"关系", 64},
                                             {"当前状态", 76},
                                             {"可汇报等级", 84},
                                             {"入门时间", 110},
                                             {"最近报告时间", 110}}};

// The position of an entry is the index that choose() gets, so entries and cases have to be
// changed together.
const std::vector<std::string> kMenuEntries = {"发送私聊", "组队邀请", "发起交易",
                                               "查看资料", "加为好友", "复制名字"};

std::string timeText(int seconds) {
    // Zero and negative times stand for no time and give a dash instead of a date.
    return seconds > 0 ? Tools::timeConversion(seconds, "date") : "-";
}

/// Name, level, career, relation, state, levels to report, joining and last report; offline members grey.
class MemberRow : public ListRow<MasterVo> {
public:
    MemberRow() {
        std::vector<double> widths;
        for (const Column& column : kColumns) {
            widths.push_back(column.width);
        }
        setColumns(widths, 14);
    }

    void show(const MasterVo& member) override {
        const std::string color = member.online != 0 ? "#FFFFFF" : "#808080";
        // The cells are put into font markup below, so the name is escaped first; otherwise a name
        // with angle brackets would be read as tags.
        const std::vector<std::string> cells = {text::escapeMarkup(member.name),
                                                number::toText(member.level),
                                                member.career,
                                                member.relation,
                                                member.state,
                                                number::toText(member.levelReport),
                                                timeText(member.inMasterTime),
                                                timeText(member.reportTime)};
        std::vector<std::string> colored;
        for (const std::string& cell : cells) {
            colored.push_back("<font color='" + color + "'>" + cell + "</font>");
        }
        showColumns(colored);
    }
};

} // namespace

bool SectPage::hasLeavingBook() {
    return static_cast<bool>(GoodsListManage::getInstance().getGoodsByType(kLeavingBook));
}

void SectPage::askForBook(std::string_view question, const Callback<>& use, const Callback<>& without) {
    // The empty callback belongs to the close button, and the 0 is a number that the box ignores.
    ShowUseBook::show(question, "", 0, use, {}, without, "使用", "关闭", "不使用");
}

void SectPage::openPotentialBoard() {
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.dispatchEvent(EventName::SHOW_UI_POTENTIAL_VIEW);
    // The list is asked for on each call, whether the event before it opened the board or closed
    // it.
    bus.dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, 1);
}

SectPage::SectPage(const std::string& name, const std::vector<std::string_view>& labels) {
    setName(name);
    placeSymbol(*this, "commonBg1", 0, 0, kWidth, kHeight);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Labels fill the bar row by row: index 4 falls in column 1 of row 1, at x = 8 + 221 = 229
        // and y = 6 + 30 = 36.
        const double x = 8 + kSlotWidth * static_cast<double>(i % 3);
        const double y = 6 + kBarPitch * static_cast<double>(i / 3);
        addLabel(*this, labels[i],
                 {.x = x,
                  .y = y + 3,
                  .width = kLabelWidth,
                  .size = 15,
                  .color = 0xFFFF00,
                  .align = TextAlign::Right});
        placeSymbol(*this, "text_bg", x + kLabelWidth, y, kValueWidth, 26);
        // Pushed in label order, so the index that setValue takes is the label's index in the
        // constructor's list.
        values_.push_back(addLabel(*this, "",
                                   {.x = x + kLabelWidth + 4,
                                    .y = y + 3,
                                    .width = kValueWidth - 8,
                                    .size = 15,
                                    .name = name + "Value" + std::to_string(i)}));
    }

    placeSymbol(*this, "listTitleBg", 4, kHeaderY, kWidth - 8, 26);
    double x = 8;
    for (const Column& column : kColumns) {
        addLabel(*this, column.heading,
                 {.x = x,
                  .y = kHeaderY + 4,
                  .width = column.width,
                  .size = 14,
                  .color = kHeading,
                  .align = TextAlign::Center});
        x += column.width;
    }
    list_ = place<CustomList>(*this, 8, kListY);
    list_->setName(name + "List");
    list_->setSize(kWidth - 16, kRowHeight * kRowsAPage);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<MemberRow>();
    list_->addEventListener(ListEvent::ITEM_CLICK, this, [this](const ListEvent& event) {
        // The pointer form of any_cast gives null instead of throwing, so an item that holds no
        // MasterVo opens no menu.
        if (const auto* member = std::any_cast<MasterVo>(&event.item.data)) {
            openMenu(*member);
        }
    });
    // The pager is given the list, which therefore has to exist by now.
    pager_ = place<PagingListComponent>(*this, 0, kPagerY, list_, kRowsAPage);
    pager_->centerOn(150);

    addLabel(*this, "跳转到          页", {.x = 290, .y = kPagerY + 6, .width = 140, .size = 15});
    // The field lies over the gap that the spaces leave in the label before it; moving one means
    // moving the other.
    jumpField_ = place<CustomTextInput>(*this, 338, kPagerY + 2);
    jumpField_->setName(name + "JumpPage");
    jumpField_->setSize(40, 26);
    // Digits alone and at most five of them keep the typed number between 0 and 99999, so it fits
    // an int and has no sign.
    jumpField_->setRestrict("0-9");
    jumpField_->setMaxChars(5);
    addButton(*this, "确定", {.x = 430, .y = kPagerY, .width = 60, .height = 32, .name = name + "Jump"},
              {this, [this](const MouseEvent&) { jump(); }});

    // Listens on the whole page, so that a press beside the list and the menu can close the menu.
    addEventListener(MouseEvent::CLICK, this, &SectPage::onPress);
}

void SectPage::setValue(int index, const std::string& text) {
    // at() throws for an index without a label; a negative one turns into a huge unsigned value
    // and throws as well.
    values_.at(static_cast<std::size_t>(index))->setText(text);
}

void SectPage::showMembers(const std::vector<MasterVo>& members) {
    if (members.empty()) {
        // With no members the rows are removed here and the pager is reset by hand; in the other
        // case setRows alone is enough.
        list_->removeAll();
        pager_->setRows(members);
        pager_->update(1, 1);
        return;
    }
    pager_->setRows(members);
}

const MasterVo* SectPage::selectedMember() const {
    const ListItem* item = list_->selectedItem();
    // The result points into the item's own data, so use it at once and don't keep it past a
    // refill of the list.
    return item != nullptr ? std::any_cast<MasterVo>(&item->data) : nullptr;
}

void SectPage::openMenu(const MasterVo& member) {
    // Comes before the check, so that a click on a row without a menu still takes away the menu of
    // another row.
    closeMenu();
    if (!allowsMenuFor(member)) {
        return;
    }
    menu_ = make<CustomDownMenu>();
    menu_->setName("mentoringMenu");
    // The entries have to be in place before showAtPointer, which measures the menu to decide
    // which way it opens.
    menu_->setBtn(kMenuEntries);
    menu_->addEventListener(CustomDownMenu::DOWN_MENU_CHANGE, this, &SectPage::choose);
    // Copied because the choice comes later, when the list may have been refilled and the member
    // may be gone.
    playerId_ = member.id;
    playerName_ = member.name;
    playerSex_ = member.sex;
    // The member carries its career as text, while the private chat event takes the code.
    playerCareer_ = MentoringModel::careerCode(member.career);

    rowMenu::showAtPointer(*this, menu_);
}

void SectPage::closeMenu() {
    // The page is passed as the listener whose choice handler is removed; menu_ is empty
    // afterwards.
    rowMenu::close(menu_, this);
}

void SectPage::onPress(const MouseEvent& /*event*/, const EventFlow& flow) {
    if (!menu_) {
        return;
    }
    auto* const target = flow.targetAs<DisplayObject>();
    if (target == nullptr) {
        return;
    }
    // Climbs from the pressed object to the root. A press inside the menu is left to the menu, and
    // one inside the list to ITEM_CLICK, which replaces the menu itself; closing here as well
    // could take away the menu that the same click has just opened.
    for (const DisplayObject* each = target; each != nullptr; each = each->parent().get()) {
        if (each == list_.get() || each == menu_.get()) {
            return;
        }
    }
    closeMenu();
    // A press that closed the menu is used up by that and goes no further to listeners above the
    // page.
    flow.stopPropagation();
}

// Works from the fields that openMenu filled, not from the current selection, which may have
// changed since.
void SectPage::choose(int index) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    switch (index) {
    case 0:
        bus.dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT,
                          {.id = playerId_, .name = playerName_, .career = playerCareer_, .sex = playerSex_});
        break;
    case 1: bus.dispatchEvent(EventName::CCMD_24006, {.id = playerId_}); break;
    case 2: bus.dispatchEvent(EventName::CCMD_18000, {.id = playerId_, .name = playerName_}); break;
    case 3: bus.dispatchEvent(EventName::SHOW_OTHER_PLAYER, playerId_); break;
    case 4:
        bus.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {.id = playerId_, .name = playerName_, .type = 1});
        break;
    case 5: Instances::require<Clipboard>().setText(playerName_); break;
    default: break;
    }
    // Reached from every case, so an index without an action closes the menu too.
    closeMenu();
}

void SectPage::jump() {
    const std::string typed = jumpField_->text();
    // An empty field holds no number and leaves the page as it is. Other input goes to the pager
    // as typed, without a check here against the number of pages.
    if (!typed.empty()) {
        pager_->jump(number::parseInt(typed));
    }
}

} // namespace korivan
