/*
 * Shows a paged board of masters and lets the player search it, apply to a master or register.
 * Page arrows, the jump field and the search dispatch requests; new rows come back through
 * MentoringModel, whose UPDATE_POTENTIAL event leads to updatePotentialList, and page numbers
 * through updatePage. A row click opens a menu, and openMenu copies that player's details into
 * members for choose to use later. The pager's current_ and the view's currentPage_ are separate
 * values: the arrows work from the first, and apply reloads the page held in the second.
 */
#include "game/mentoring/view/PotentialView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/Tools.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/mentoring/MentoringModel.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/view/rowMenu.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Desktop.hpp"
#include "ui/controls/List.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <any>
#include <array>
#include <limits>

namespace korivan {
namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 430;
constexpr double kRowHeight = 26;
constexpr int kRowsInView = 10;
constexpr double kListX = 16;
constexpr double kHeaderY = 50;
constexpr double kListY = kHeaderY + 26;
constexpr double kListWidth = kWidth - 32;
// 76 for the list's top, 260 for ten rows and a gap of 12 put the controls below the list at 348.
constexpr double kBottomY = kListY + kRowHeight * kRowsInView + 12;
constexpr std::uint32_t kOnline = 0xFFFFFF;
constexpr std::uint32_t kOffline = 0x808080;
constexpr std::uint32_t kSelected = 0xFFFF00;
constexpr std::uint32_t kHover = 0x2E5662;

// Shared by the headings and the rows, so both stay aligned. The widths add up to 768, which is
// kListWidth; a changed width needs another to make up for it.
constexpr std::array<std::pair<std::string_view, double>, 6> kColumns = {
    {{"姓名", 168}, {"等级", 100}, {"职业", 100}, {"师道值", 120}, {"徒弟数量", 120}, {"登记时间", 160}}};

// The position of an entry is the index that choose() switches on, so both must change together.
const std::vector<std::string> kMenuEntries = {"拜师申请", "发送私聊", "查看资料", "加为好友", "复制名字"};

std::string hex(std::uint32_t color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#000000";
    for (int i = 0; i < 6; ++i) {
        // Digits are taken from the low end and written from the right: 0xFFFF00 gives 0 for i = 0
        // and 1 at positions 6 and 5, then F four times, making #FFFF00.
        text[static_cast<std::size_t>(6 - i)] = kDigits[(color >> (4 * i)) & 0xF];
    }
    return text;
}

/// Name, level, career, mentoring value, apprentices and the day of registration.
class PotentialListCellRenderer : public ListRow<PotentialVo> {
public:
    PotentialListCellRenderer() {
        std::vector<double> widths;
        for (const auto& column : kColumns) {
            widths.push_back(column.second);
        }
        setColumns(widths, 15);
        setName("potentialRow");
    }

    void setSelected(bool selected) override {
        ListRow<PotentialVo>::setSelected(selected);
        selected_ = selected;
        restyle();
    }

    void setMouseState(MouseState state) override {
        ListRow<PotentialVo>::setMouseState(state);
        over_ = state != MouseState::UP;
        restyle();
    }

protected:
    // restyle reads the row from data(), as selection and mouse changes reach it with no row at
    // hand.
    void show(const PotentialVo& /*master*/) override { restyle(); }

private:
    void restyle() {
        const ListItem& item = data();
        // Gives null while the row holds no PotentialVo, for example when a state change comes
        // before its data.
        const auto* master = std::any_cast<PotentialVo>(&item.data);
        if (master == nullptr) {
            return;
        }
        // Offline is tested first, so a selected offline master keeps grey text and shows the
        // selection by the frame alone.
        const std::uint32_t color = master->online == 0 ? kOffline : selected_ ? kSelected : kOnline;
        const std::string font = "<font color='" + hex(color) + "'>";
        showColumns({font + text::escapeMarkup(master->name) + "</font>",
                     font + number::toText(master->level) + "</font>", font + master->career + "</font>",
                     font + number::toText(master->masterValue) + "</font>",
                     font + number::toText(master->prenticeNum) + "</font>",
                     font + Tools::timeConversion(master->registerTime, "date") + "</font>"});
        Graphics& pen = graphics();
        // Earlier drawing stays until cleared, so without this a former hover fill or frame would
        // remain.
        pen.clear();
        if (over_ && !selected_) {
            pen.beginFill(kHover).drawRect(0, 0, width(), kRowHeight - 1).endFill();
        }
        if (selected_) {
            pen.lineStyle(1, kSelected).drawRect(0, 0, width() - 1, kRowHeight - 2);
        }
    }

    bool selected_ = false;
    bool over_ = false;
};

} // namespace

PotentialPageList::PotentialPageList(const Ref<List>& list, int pageSize)
    : PagingListComponent(list, pageSize) {}

void PotentialPageList::setDataProvider(const Ref<DataProvider>& provider) {
    // Skipping an empty provider leaves the old rows in place, so updatePotentialList clears the
    // list itself when there are none.
    if (provider && provider->length() > 0) {
        dataProvider_ = provider;
        list_->setDataProvider(provider);
    }
}

void PotentialPageList::prevPage() {
    // On page 1 there is nothing before, so nothing is sent. Otherwise current_ moves before the
    // request goes out: from page 3 it becomes 2, and that is the page asked for.
    if (current_ <= 1) {
        return;
    }
    --current_;
    GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, current_);
}

void PotentialPageList::nextPage() {
    // Covers the last page and a max_ of 0 alike; on page 4 of 5 the request is for 5.
    if (current_ >= max_) {
        return;
    }
    ++current_;
    GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, current_);
}

PotentialView::PotentialView() {
    setName("potentialWindow");
    initPopUI(1, true, false);
    setSize(kWidth, kHeight);
    setImageTitle("potential_title");
    placeSymbol(*this, "commonBg4", kListX - 4, kHeaderY - 4, kListWidth + 8, kRowHeight * kRowsInView + 34);
    placeSymbol(*this, "listTitleBg", kListX, kHeaderY, kListWidth, 26);
    placeSymbol(*this, "potential_bar", kListX, kHeaderY, kListWidth, 26);
    double x = kListX;
    for (const auto& [heading, width] : kColumns) {
        addLabel(*this, heading,
                 {.x = x,
                  .y = kHeaderY + 4,
                  .width = width,
                  .size = 15,
                  .color = 0x00FF00,
                  .align = TextAlign::Center});
        x += width;
    }
    list_ = place<CustomList>(*this, kListX, kListY);
    list_->setName("potentialList");
    list_->setSize(kListWidth, kRowHeight * kRowsInView);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<PotentialListCellRenderer>();
    list_->addEventListener(ListEvent::ITEM_CLICK, this, &PotentialView::openMenu);

    searchField_ = place<CustomTextInput>(*this, kListX, kBottomY + 4);
    searchField_->setName("potentialSearch");
    searchField_->setSize(150, 28);
    searchField_->setAlign(TextAlign::Left);
    searchField_->setText(kPlaceholder);
    // The placeholder is real text in the field, so it has to be removed on focus and put back
    // when the field is left empty; search() relies on it to recognise that no name was typed.
    searchField_->addEventListener(FocusEvent::FOCUS_IN, this, [this] {
        if (searchField_->text() == kPlaceholder) {
            searchField_->setText("");
        }
    });
    searchField_->addEventListener(FocusEvent::FOCUS_OUT, this, [this] {
        if (searchField_->text().empty()) {
            searchField_->setText(kPlaceholder);
        }
    });
    addButton(*this, "搜索",
              {.x = kListX + 156, .y = kBottomY + 2, .width = 60, .height = 32, .name = "searchMaster"},
              {this, [this](const MouseEvent&) { search(); }});

    pager_ = place<PotentialPageList>(*this, 0, kBottomY + 4, list_, kRowsInView);
    pager_->centerOn(330);
    addLabel(*this, "跳转到          页", {.x = 410, .y = kBottomY + 9, .width = 140, .size = 15});
    jumpField_ = place<CustomTextInput>(*this, 458, kBottomY + 4);
    jumpField_->setName("potentialJumpPage");
    jumpField_->setSize(40, 26);
    jumpField_->setRestrict("0-9");
    // Five digits keep the number at 99999 or less, which fits an int; jump() then applies the
    // page limit.
    jumpField_->setMaxChars(5);
    addButton(*this, "确定",
              {.x = 550, .y = kBottomY + 2, .width = 56, .height = 32, .name = "potentialJump"},
              {this, [this](const MouseEvent&) { jump(); }});

    addButton(*this, "拜师申请",
              {.x = 16, .y = kBottomY + 44, .width = 96, .height = 32, .name = "applyMaster"},
              {this, [this](const MouseEvent&) { apply(); }});
    addButton(*this, "收徒登记",
              {.x = 560, .y = kBottomY + 44, .width = 96, .height = 32, .name = "registerTop"},
              {this, [this](const MouseEvent&) { registerTop(); }});
    addButton(*this, "取消登记",
              {.x = 672, .y = kBottomY + 44, .width = 96, .height = 32, .name = "cancelTop"},
              {this, [](const MouseEvent&) {
                   GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_CANCEL_TOP);
               }});

    MentoringModel::getInstance().addEventListener(MentoringModel::UPDATE_POTENTIAL, this,
                                                   &PotentialView::updatePotentialList);
    addEventListener(MouseEvent::CLICK, this, &PotentialView::onPress);
    setCenter();
}

PotentialView::~PotentialView() = default;

void PotentialView::openWindow() {
    if (isPop()) {
        setIsPop(false);
    } else {
        setIsPop(true);
        setCenter();
    }
}

void PotentialView::updatePage(int pageCount, int currentPage) {
    pager_->update(pageCount, currentPage);
}

void PotentialView::updatePotentialList() {
    const std::vector<PotentialVo>& rows = MentoringModel::getInstance().potentialList();
    if (rows.empty()) {
        list_->removeAll();
        return;
    }
    pager_->setRows(rows);
}

void PotentialView::search() {
    const std::string typed = searchField_->text();
    GameDispatcher& bus = GameDispatcher::getInstance();
    // An untouched field stands for no name, and the board starts again from page 1.
    if (typed == kPlaceholder) {
        bus.dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, 1);
    } else {
        bus.dispatchEvent(EventName::MENTORING_SEARCH_MASTER, typed);
    }
}

void PotentialView::jump() {
    const std::string typed = jumpField_->text();
    if (typed.empty()) {
        return;
    }
    // Five digits may exceed what a page number can carry; such a page is none.
    const int page = number::parseInt(typed);
    // Pages up to 32767 are sent; 0 and 40000 are dropped without a message.
    if (page >= 1 && page <= std::numeric_limits<std::int16_t>::max()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, page);
    }
}

void PotentialView::apply() {
    // The same limit as in registerTop, from the other side: level 54 may apply but not register,
    // level 55 may register but not apply.
    if (ownRole().lev() >= kMasterLevel) {
        raiseSystemMessage("等级太高，不能再拜师了！");
        return;
    }
    // Takes the list's selected row, also when the menu calls this, and not the player remembered
    // by openMenu.
    const ListItem* item = list_->selectedItem();
    const auto* master = item != nullptr ? std::any_cast<PotentialVo>(&item->data) : nullptr;
    if (master == nullptr) {
        raiseSystemMessage("请选择一个师傅！");
        return;
    }
    // Copied before dispatching, because the reload may replace the rows and with them the item
    // that master points into.
    const int id = master->id;
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, currentPage_);
    bus.dispatchEvent(EventName::MENTORING_ADD_MASTER, id);
}

void PotentialView::registerTop() {
    if (ownRole().lev() < kMasterLevel) {
        raiseSystemMessage("等级小于55级，不能收徒登记！");
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_REGISTER_TOP);
}

void PotentialView::openMenu(const ListEvent& event) {
    const auto* master = std::any_cast<PotentialVo>(&event.item.data);
    if (master == nullptr) {
        return;
    }
    // Comes before the own-row test, so clicking the own row also dismisses a menu left open on
    // another.
    closeMenu();
    if (master->id == ownRole().id) {
        return;
    }
    menu_ = make<CustomDownMenu>();
    menu_->setName("potentialMenu");
    menu_->setBtn(kMenuEntries);
    menu_->addEventListener(CustomDownMenu::DOWN_MENU_CHANGE, this, &PotentialView::choose);
    // Copied out of the row, since a new page may replace the list's rows while the menu is open.
    playerId_ = master->id;
    playerName_ = master->name;
    playerSex_ = master->sex;
    // The row carries the career as text, while the private chat event needs its code.
    playerCareer_ = MentoringModel::careerCode(master->career);

    rowMenu::showAtPointer(*this, menu_);
}

void PotentialView::closeMenu() {
    rowMenu::close(menu_, this);
}

void PotentialView::choose(int index) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    switch (index) {
    case 0: apply(); break;
    case 1:
        bus.dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT,
                          {.id = playerId_, .name = playerName_, .career = playerCareer_, .sex = playerSex_});
        break;
    case 2: bus.dispatchEvent(EventName::SHOW_OTHER_PLAYER, playerId_); break;
    case 3:
        bus.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {.id = playerId_, .name = playerName_, .type = 1});
        break;
    case 4: Instances::require<Clipboard>().setText(playerName_); break;
    default: break;
    }
    closeMenu();
}

void PotentialView::onPress(const MouseEvent& /*event*/, const EventFlow& flow) {
    if (!menu_) {
        return;
    }
    // Walks from the pressed object up through its parents. Inside the menu the press is left to
    // the entries, and inside the list a row click is openMenu's to handle, which closes the old
    // menu itself.
    for (const auto* each = flow.targetAs<DisplayObject>(); each != nullptr; each = each->parent().get()) {
        if (each == list_.get() || each == menu_.get()) {
            return;
        }
    }
    closeMenu();
    // Elsewhere the press serves to dismiss the menu and goes no further.
    flow.stopPropagation();
}

} // namespace korivan
