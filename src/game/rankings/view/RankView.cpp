/*
 * Runs the ranking window: a tree of categories, three filter bars, a paged list and what opens
 * from a row. Choosing a category sets flag and typeRank, then raiseListChange sends them with the
 * filters; the rows come back as RankEvent::CHANGEDATA, are kept in pageArray and are cut into
 * pages here. A tap on a row opens the menu, card or tip of its list kind, and later answers are
 * placed by what that tap stored. One tap on a row reaches two handlers, which tapOnRow_ ties
 * together: showTipsHandler has to run before unShowTipsHandler.
 */
#include "game/rankings/view/RankView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/chat/events.hpp"
#include "game/chat/itemTokens.hpp"
#include "game/friends/events.hpp"
#include "game/guild/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/InfoGoodsController.hpp"
#include "game/items/events.hpp"
#include "game/items/records.hpp"
#include "game/rankings/IndividualRankEquipmentController.hpp"
#include "game/rankings/RankArg.hpp"
#include "game/rankings/RankManager.hpp"
#include "game/rankings/events.hpp"
#include "game/rankings/view/CustomLabelBar.hpp"
#include "game/rankings/view/IndividualView.hpp"
#include "game/rankings/view/RankCellRenderer.hpp"
#include "game/rankings/view/RankNode.hpp"
#include "game/rankings/view/ShowTitle.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/events.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/SubweaponVO.hpp"
#include "game/treasures/events.hpp"
#include "platform/Desktop.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 750;
constexpr double kHeight = 430;
constexpr double kCenteredHeight = 388;
constexpr double kTreeX = 12;
constexpr double kTreeY = 70;
constexpr double kPaneWidth = 150;
constexpr double kPaneHeight = 210;
constexpr double kRightX = 178;
constexpr double kBarY = 36;
constexpr double kBarGap = 30;
/// Short enough that the three bars keep apart and stay inside their background.
constexpr double kFilterTabHeight = kBarGap - 3;
constexpr double kNameY = 128;
constexpr double kHeadingsY = 152;
constexpr double kListY = 180;
constexpr double kBottomY = 386;
constexpr double kPagerGap = 4;
constexpr double kCounterWidth = 70;
/// The tap point lies this far right of the pointer.
constexpr double kTapOffset = 2;
constexpr double kLeftMenuGap = 5;
constexpr int kFriend = 1;

/// The list kinds in which "我的排名" looks for the own row.
constexpr int kOwnRankKinds[] = {RankArg::kPersonal,       RankArg::kPet,  RankArg::kCharm, RankArg::kAchieve,
                                 RankArg::kSanctityWeapon, RankArg::kHorse};

// Copies the views, not the characters, so the table's text has to outlive the result.
template <std::size_t N>
std::vector<std::string_view> entriesOf(const std::array<std::string_view, N>& table) {
    return {table.begin(), table.end()};
}

// Turns a career's name into its number, which is its place in the table plus one: 皓月 at index 3
// gives 4. A name that is not in the table gives 1.
int regetCareer(std::string_view text) {
    constexpr std::string_view careers[] = {"烈阳", "苍穹", "乾坤", "皓月", "星辰"};
    for (std::size_t i = 0; i < std::size(careers); ++i) {
        if (careers[i] == text) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

int regetSex(std::string_view text) {
    return text == "女" ? 2 : 1;
}

// Has to match the columns of the rows that follow, so setPageChange calls it before setRows. A
// flag without a case gets the horse list's renderer.
void setRenderer(CustomList& list, int flag) {
    switch (flag) {
    case RankArg::kPersonal: list.setCellRenderer<PersonalCellRenderer>(); break;
    case RankArg::kEquipment: list.setCellRenderer<EquipCellRenderer>(); break;
    case RankArg::kGuild: list.setCellRenderer<GuildCellRenderer>(); break;
    case RankArg::kPet: list.setCellRenderer<PetCellRenderer>(); break;
    case RankArg::kOverlord:
    case RankArg::kZhuxian: list.setCellRenderer<OverlordCellRenderer>(); break;
    case RankArg::kGuildWar: list.setCellRenderer<GuildWarCellRenderer>(); break;
    case RankArg::kExploit: list.setCellRenderer<ExploitCellRenderer>(); break;
    case RankArg::kGuardSingle: list.setCellRenderer<GuardSingleCellRenderer>(); break;
    case RankArg::kGuardMore: list.setCellRenderer<GuardMoreCellRenderer>(); break;
    case RankArg::kCharm: list.setCellRenderer<CharmCellRenderer>(); break;
    case RankArg::kAchieve: list.setCellRenderer<AchieveCellRenderer>(); break;
    case RankArg::kLastBattle: list.setCellRenderer<LastBattleCellRenderer>(); break;
    case RankArg::kBattle: list.setCellRenderer<BattleCellRenderer>(); break;
    case RankArg::kSanctityWeapon: list.setCellRenderer<SanctityWeaponCellRenderer>(); break;
    default: list.setCellRenderer<HorseCellRenderer>(); break;
    }
}

} // namespace

RankView::RankView() {
    setName("rankView");
    initPopUI(1, true, true);
    setSize(kWidth, kHeight);
    setImageTitle("rank_title");

    placeSymbol(*this, "rank_bg_1", kTreeX - 4, kBarY, kPaneWidth + 8, kBottomY - kBarY - 6);
    regularTitle = place<ShowTitle>(*this, kTreeX, kBarY + 4, ShowTitle::kRegular);
    pane_ = place<CustomVScrollPane>(*this, kTreeX, kTreeY, kPaneWidth, kPaneHeight, 3u);
    pane_->setName("rankTree");
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    initTree();

    placeSymbol(*this, "rank_tab_bg_2", kRightX - 4, kBarY - 2, RankCellRenderer::kWidth + 8, kBarGap * 3)
        ->setName("filterBg");
    // The position of a tab is the value that is sent, 0 standing for all, so the order of the
    // tabs is part of the request. The career bar is the exception, see getCareer.
    tab1 = place<CustomLabelBar>(
        *this, kRightX, kBarY, "阵营",
        std::vector<TabEntry>{{"所有阵营", 90}, {"人皇", 70}, {"仙帝", 70}, {"妖尊\u00a0", 70}},
        kFilterTabHeight);
    tab2 = place<CustomLabelBar>(
        *this, kRightX, kBarY + kBarGap, "职业",
        std::vector<TabEntry>{{"所有职业", 90}, {"烈阳", 70}, {"乾坤", 70}, {"皓月", 70}}, kFilterTabHeight);
    tab3 = place<CustomLabelBar>(*this, kRightX, kBarY + 2 * kBarGap, "性别",
                                 std::vector<TabEntry>{{"所有", 70}, {"帅哥", 70}, {"美女", 70}},
                                 kFilterTabHeight);
    tab1->setName("campBar");
    tab2->setName("careerBar");
    tab3->setName("sexBar");
    for (const auto& bar : {tab1, tab2, tab3}) {
        bar->addEventListener(CustomLabelBar::TAB_CHANGE, this, [this](int) { onFilter(); });
    }

    showTitle = place<ShowTitle>(*this, kRightX, kNameY, ShowTitle::kName);
    showListTitle = place<ShowTitle>(*this, kRightX, kHeadingsY, ShowTitle::kColumns);
    showTitle->setTitle("战斗力排行");
    showListTitle->setListTitle("战斗力排行");

    placeSymbol(*this, "commonBg4", kRightX - 4, kListY - 4, RankCellRenderer::kWidth + 8,
                RankCellRenderer::kHeight * defaultPageNum + 8);
    _list = place<CustomList>(*this, kRightX, kListY);
    _list->setName("rankList");
    _list->setSize(RankCellRenderer::kWidth, RankCellRenderer::kHeight * defaultPageNum);
    _list->setRowHeight(RankCellRenderer::kHeight);
    _list->setSelectable(true);
    setRenderer(*_list, flag);
    _list->addEventListener(ListEvent::ITEM_CLICK, this, &RankView::showTipsHandler);

    // Under the rows rather than the tree, so that the ranked player's card, which covers the tree on a
    // narrow screen, leaves it in reach.
    addButton(*this, "我的排名",
              {.x = kRightX + 20, .y = kBottomY, .width = 90, .height = 32, .style = 9, .name = "btnMyRank"},
              {this, [this] { findMyRank(); }});

    // The pager: first, previous, the page of the count, next, last.
    double x = kRightX + 150;
    // Places a button at x and moves x on by its width and the gap, so the calls must run from
    // left to right. The tap handler copies step, because the constructor's locals are gone by the
    // time of a tap.
    const auto pageButton = [&](std::string_view symbol, auto step) {
        const Ref<DisplayObject> button = Reflection::createInstance(symbol);
        button->setName(std::string(symbol));
        button->move(x, kBottomY + 4);
        addChild(button);
        onTap(button, {this, [this, step] { step(*this); }});
        x += button->width() + kPagerGap;
    };
    pageButton("btn_pageFirst", [](RankView& view) { view.turnTo(1); });
    // On page 1 this asks for page 0, which turnTo drops, so the buttons need no disabled state.
    pageButton("btn_pagePrev", [](RankView& view) { view.turnTo(view.currentPage - 1); });
    placeSymbol(*this, "text_bg", x, kBottomY + 2, kCounterWidth, 26);
    counter_ = addLabel(*this, "1/1",
                        {.x = x,
                         .y = kBottomY + 6,
                         .width = kCounterWidth,
                         .size = 15,
                         .align = TextAlign::Center,
                         .name = "rankPage"});
    x += kCounterWidth + kPagerGap;
    pageButton("btn_pageNext", [](RankView& view) { view.turnTo(view.currentPage + 1); });
    pageButton("btn_pageLast", [](RankView& view) { view.turnTo(view.totalPage); });
    addButton(*this, "刷新",
              {.x = kWidth - 90, .y = kBottomY, .width = 70, .height = 32, .style = 12, .name = "btnRefresh"},
              {this, [this] { refreshHandler(); }});

    RankManager::getInstance().addEventListener(RankEvent::CHANGEDATA, this, &RankView::setDataGridHandler);
    addEventListener(PopContainer::CLOSE_CONTAINER, this, &RankView::onClosed);
    addEventListener(MouseEvent::CLICK, this, &RankView::unShowTipsHandler);
    bus().addEventListener(RankEvent::EQUIP_INFO, this, &RankView::onSaveEquipInfoHandler);
    bus().addEventListener(EventName::SUBWEAPON_INFO_BACK, this, &RankView::onSubWeaponInfoBack);
}

RankView::~RankView() = default;

void RankView::initTree() {
    const struct {
        std::string_view symbol;
        std::vector<std::string_view> entries;
    } groups[] = {{"personnal_rank", entriesOf(RankArg::personalArr)},
                  {"equip_rank", entriesOf(RankArg::equi)},
                  {"guild_rank", entriesOf(RankArg::guild)},
                  {"overlord_rank", entriesOf(RankArg::overlord)},
                  {"battle_rank", entriesOf(RankArg::battle)}};
    for (const auto& group : groups) {
        // nodes_ is empty for the first group alone, so that one starts open.
        auto node = make<RankNode>(group.symbol, nodes_.empty(), group.entries);
        node->addEventListener(RankNode::SELECTED_RANK_LIST, this,
                               [this](const std::string& name) { onClickHandler(name); });
        // Keeps at most one group open: the one that opened or closed hides all the others, then
        // the tree is stacked again. hide() raises no event, so this does not call itself. The raw
        // pointer spares the node a Ref to itself.
        node->addEventListener(RankNode::UPDATE_RANK_NODE_HEIGHT, this, [this, raw = node.get()] {
            for (const auto& other : nodes_) {
                if (other.get() != raw) {
                    other->hide();
                }
            }
            resetHeight();
        });
        pane_->content()->addChild(node);
        nodes_.push_back(node);
    }
    // Marks the first category without raising an event; its rows are asked for at the first
    // opening.
    nodes_.front()->items.front()->setSelected(true);
    resetHeight();
}

// Stacks the groups by their present heights. Five closed ones take 5 * 30 = 150; with four
// entries open in one of them it is 150 + 4 * 26 = 254, more than the 210 of the pane, so the bar
// is needed.
void RankView::resetHeight() {
    double y = 0;
    for (const auto& node : nodes_) {
        node->setY(y);
        y += node->height();
    }
    pane_->content()->setHeight(y);
    updateContainer();
}

void RankView::updateContainer() {
    const Ref<ScrollBar>& bar = pane_->verticalScrollBar();
    // Read before update(), so that the reader's place can be put back afterwards.
    const double position = bar ? bar->scrollPosition() : 0;
    pane_->update();
    if (bar) {
        const bool needed = pane_->content()->height() > pane_->height();
        bar->setVisible(needed);
        if (needed) {
            bar->setScrollPosition(position);
        }
    }
}

// The node that raised the event already has the chosen item marked, which is how it is
// recognised. The marks of the other groups are cleared here, as a group clears just its own.
void RankView::onClickHandler(const std::string& name) {
    for (const auto& node : nodes_) {
        const bool raised = std::any_of(node->items.begin(), node->items.end(), [&](const auto& item) {
            return item->selected() && item->label() == name;
        });
        if (!raised) {
            node->setSelected(false);
        }
    }
    currentPage = 1;
    setIndex(name);
}

// An unknown name leaves everything as it is. Otherwise flag and typeRank must be set before
// raiseListChange, which reads them.
void RankView::setIndex(const std::string& name) {
    const auto category = RankArg::categoryNamed(name);
    if (!category) {
        return;
    }
    flag = category->flag;
    // kKeepType is no type to send: the request goes out with the type of the list before.
    if (category->type != RankArg::kKeepType) {
        typeRank = category->type;
    }
    showTitle->setTitle(name);
    showListTitle->setListTitle(name);
    showLabelBar(category->filters);
    raiseListChange();
}

void RankView::showLabelBar(bool shown) {
    tab1->setVisible(shown);
    tab2->setVisible(shown);
    tab3->setVisible(shown);
}

// The bar offers three of the five careers, so its index skips 苍穹, number 2: index 1 stays 1, 2
// becomes 3 (乾坤) and 3 becomes 4 (皓月). 0 means all.
int RankView::getCareer() const {
    const int index = tab2->getIndex();
    return index > 1 ? index + 1 : index;
}

// Tree, filters, refresh and opening all ask through here, so they send the same set of values.
// The rows arrive later in setDataGridHandler.
void RankView::raiseListChange() {
    dispatchEvent(RankEvent::LIST_CHANGE, {.type = typeRank,
                                           .horde = tab1->getIndex(),
                                           .career = getCareer(),
                                           .sex = tab3->getIndex(),
                                           .flag = flag});
}

void RankView::refreshHandler() {
    raiseListChange();
}

void RankView::onFilter() {
    if (flag == RankArg::kPersonal) {
        raiseListChange();
    }
}

// Takes a new list and goes to its first page. An answer without data leaves the old list
// standing.
void RankView::setDataGridHandler(const RankRows& rows) {
    if (rows.data == nullptr) {
        return;
    }
    pageArray = rows.data;
    dataNum = static_cast<int>(pageArray->size());
    // A list without rows is one empty page, not the page count of the list before it.
    currentPage = 1;
    // Rounds up: at 4 rows a page, 9 rows would give (9 + 3) / 4 = 3 pages.
    totalPage = std::max(1, (dataNum + defaultPageNum - 1) / defaultPageNum);
    setPageChange();
    // The rows have to be in the list before one can be selected, and an empty list has none.
    if (dataNum > 0) {
        _list->setSelectedIndex(0);
    }
}

// Shows the slice of pageArray that currentPage names; callers keep that between 1 and totalPage.
// At 4 rows a page, page 3 of 9 rows would start at index 8 and hold one row.
void RankView::setPageChange() {
    if (pageArray == nullptr) {
        return;
    }
    const std::size_t first = static_cast<std::size_t>(currentPage - 1) * defaultPageNum;
    std::vector<RankRow> rows;
    for (std::size_t i = first; i < first + defaultPageNum && i < pageArray->size(); ++i) {
        rows.push_back((*pageArray)[i]);
    }
    _list->removeAll();
    setRenderer(*_list, flag);
    _list->setRows(rows);
    counter_->setText(std::to_string(currentPage) + "/" + std::to_string(totalPage));
    if (PopUpManager::hasWindow<Loading>()) {
        PopUpManager::removePopUp(PopUpManager::getWindow<Loading>());
    }
}

void RankView::turnTo(int page) {
    if (page < 1 || page > totalPage || page == currentPage) {
        return;
    }
    // Item details are kept for the page on show, so turning it empties them.
    equipTempArray.clear();
    currentPage = page;
    setPageChange();
}

void RankView::setIsPop(bool shown) {
    // Asked before the base class changes the state; afterwards an opening could not be told from
    // a repeated call.
    const bool opening = shown && !isPop();
    PopContainer::setIsPop(shown);
    if (!opening) {
        return;
    }
    nodes_.front()->reset();
    if (pageArray == nullptr) {
        // The first opening asks for the category that the window stands on.
        raiseListChange();
    }
    setCenter();
    // Replaces the vertical place that setCenter gave, so it has to follow it.
    setY((Stage::getInstance().stageHeight() - AssetManagement::getHeight(kCenteredHeight)) / 2.0);
}

// Opens the window on a named category. The base class is called directly, as this class's
// setIsPop would reset the tree and might ask for another list first.
void RankView::showRankByType(const std::string& name) {
    if (!isPop()) {
        PopContainer::setIsPop(true);
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        nodes_[i]->setSelected(false);
        nodes_[i]->hide();
        // All groups are closed and hide() raises no event, so they are stacked by hand at 0, 30,
        // 60 and so on.
        nodes_[i]->setY(static_cast<double>(i) * RankNode::kHeaderHeight);
    }
    pane_->content()->setHeight(static_cast<double>(nodes_.size()) * RankNode::kHeaderHeight);
    updateContainer();
    currentPage = 1;
    setIndex(name);
}

// Takes down what the window has opened around itself: details, menu and card. pageArray stays, so
// a list once loaded is there at the next opening without a new request.
void RankView::onClosed() {
    equipTempArray.clear();
    releaseMenu();
    bus().dispatchEvent(EventName::INDIVIDUAL_RANK_EQUIPMENT_CLEAR);
    if (const auto& card = IndividualRankEquipmentController::getInstance().individualView; card->isPop()) {
        card->setIsPop(false);
    }
}

// Looks through the whole loaded list, not just the page shown, and turns to the own row. Kinds
// outside kOwnRankKinds are left without a message.
void RankView::findMyRank() {
    if (std::find(std::begin(kOwnRankKinds), std::end(kOwnRankKinds), flag) == std::end(kOwnRankKinds)) {
        return;
    }
    const PlayerBaseVo& me = ownRole();
    const int camp = tab1->getIndex();
    const int career = getCareer();
    const int sex = tab3->getIndex();
    // A bar set to 0 lets anyone pass; any other value must equal the own role's number, or the
    // search is not started.
    if ((camp != 0 && camp != me.realm) || (career != 0 && career != me.career) ||
        (sex != 0 && sex != me.sex())) {
        raiseSystemMessage("您不属于当前阵营、职业或性别！");
        return;
    }
    if (pageArray != nullptr) {
        for (std::size_t i = 0; i < pageArray->size(); ++i) {
            if ((*pageArray)[i].roleId != me.id) {
                continue;
            }
            const int index = static_cast<int>(i);
            // At 4 rows a page, index 9 would be rank 10: page 9 / 4 + 1 = 3, row 9 % 4 = 1.
            currentPage = index / defaultPageNum + 1;
            setPageChange();
            raiseSystemMessage("恭喜！您排在第" + std::to_string(index + 1) + "名！");
            _list->setSelectedIndex(index % defaultPageNum);
            requestRankEquipmentDisplay(me.id);
            return;
        }
    }
    raiseSystemMessage("很遗憾，您未进入前100名！");
}

void RankView::requestRankEquipmentDisplay(int id) {
    IndividualRankEquipmentController::getInstance().openCard(*this);
    bus().dispatchEvent(EventName::INDIVIDUAL_RANK_EQUIPMENT_DISPLAY, int{id});
}

void RankView::releaseMenu() {
    if (show) {
        show->dispose();
        show = nullptr;
    }
}

void RankView::addDownMenu(const std::vector<std::string_view>& entries) {
    placeMenu(entries, false);
}

void RankView::addLeftMenu(const std::vector<std::string_view>& entries) {
    placeMenu(entries, true);
}

// Callers release the old menu first, since show is overwritten here. The menu opens downward
// unless it is higher than the room below the pointer: in a window 430 high, with the pointer at
// 400, a menu of 100 has 30 left and goes up to y = 300.
void RankView::placeMenu(const std::vector<std::string_view>& entries, bool leftOfPointer) {
    show = make<CustomDownMenu>();
    show->setBtn({entries.begin(), entries.end()});
    show->addEventListener(CustomDownMenu::DOWN_MENU_CHANGE, this, &RankView::downMenuHandler);
    const Point pointer{mouseX(), mouseY()};
    const bool above = height() - pointer.y < show->height();
    const double y = above ? pointer.y - show->height() : pointer.y;
    const double x = leftOfPointer ? pointer.x - kLeftMenuGap - show->width() : pointer.x + (above ? 1 : 0);
    show->move(x, y);
    addChild(show);
    show->setTimer();
}

void RankView::showTipsHandler(const ListEvent& event) {
    // An empty row returns before tapOnRow_ is set, so the tap counts as one beside the rows.
    if (!event.item.data.has_value()) {
        return;
    }
    tapOnRow_ = true;
    const RankRow row = event.item.as<RankRow>();
    // placeMenu needs show to be free; the event clears the equipment display of the row before.
    if (show) {
        releaseMenu();
        bus().dispatchEvent(EventName::INDIVIDUAL_RANK_EQUIPMENT_CLEAR);
    }
    const Point stagePointer = Stage::getInstance().pointer();
    const Point at{stagePointer.x + kTapOffset, stagePointer.y};
    // Kept for downMenuHandler, as flag may have moved on to another list by the time an entry is
    // chosen.
    menuFlag_ = flag;
    switch (flag) {
    case RankArg::kPersonal:
        if (row.roleId != ownRole().id) {
            playerId = row.roleId;
            playerName = row.name;
            playerCareer = regetCareer(row.career);
            playerSex = regetSex(row.sex);
            addDownMenu(entriesOf(RankArg::downMenu1));
        }
        requestRankEquipmentDisplay(row.roleId);
        break;
    case RankArg::kEquipment:
        playerName = row.name;
        // Left of the pointer, because the item's tip is given a point to the right of it.
        addLeftMenu(entriesOf(RankArg::downMenu3));
        showItemTip(row, at);
        break;
    case RankArg::kGuild:
        guildId = row.guildId;
        guildName = row.guildName;
        // For the own guild just the first entry is offered, which copies the name; the second
        // would ask to join.
        if (row.guildName == ownRole().bangName()) {
            addDownMenu({RankArg::downMenu2.front()});
        } else {
            addDownMenu(entriesOf(RankArg::downMenu2));
        }
        break;
    case RankArg::kPet:
        playerName = row.name;
        addLeftMenu(entriesOf(RankArg::downMenu3));
        requestRankEquipmentDisplay(row.roleId);
        bus().dispatchEvent(EventName::VIEW_GOOD,
                            {.goodsID = row.petId, .playerID = row.roleId, .type = 2, .sitPoint = at});
        break;
    case RankArg::kOverlord:
    case RankArg::kZhuxian:
        playerName = row.names;
        addDownMenu(entriesOf(RankArg::downMenu3));
        break;
    case RankArg::kGuildWar: break;
    case RankArg::kCharm:
    case RankArg::kAchieve:
        playerName = row.name;
        addDownMenu(entriesOf(RankArg::downMenu3));
        requestRankEquipmentDisplay(row.roleId);
        break;
    case RankArg::kSanctityWeapon:
        requestRankEquipmentDisplay(row.roleId);
        playerName = row.name;
        addLeftMenu(entriesOf(RankArg::downMenu3));
        // The answer comes later in onSubWeaponInfoBack, so the point is stored; POSITION_RANK
        // marks the request as one of this window's.
        _currWeaponPos = at;
        bus().dispatchEvent(EventName::SUBWEAPON_GETINFO, {.id = row.roleId, .pos = POSITION_RANK});
        break;
    case RankArg::kHorse:
        requestRankEquipmentDisplay(row.roleId);
        bus().dispatchEvent(EventName::VIEW_GOOD, {.goodsID = row.horseId,
                                                   .playerID = row.roleId,
                                                   .type = ItemTokenType::HORSE_CHAT_SHOW_TYPE,
                                                   .sitPoint = at});
        break;
    default:
        playerName = row.name;
        addDownMenu(entriesOf(RankArg::downMenu3));
        break;
    }
    keepMenuClearOfCard();
}

void RankView::keepMenuClearOfCard() {
    const Ref<IndividualView>& card = IndividualRankEquipmentController::getInstance().individualView;
    if (!show || !card || !card->isPop()) {
        return;
    }
    // The card stands over the window's left part on a narrow screen; a menu left of the pointer would lie
    // under it, so it opens right of the card instead.
    const Rect covered = card->getBounds(*this);
    if (covered.intersects(show->getBounds(*this))) {
        // With the card ending at 240, a menu at 180 moves to 245. The larger value wins, so the
        // menu is never pushed left.
        show->setX(std::max(show->x(), covered.right() + kLeftMenuGap));
    }
}

// Shows a detail that is already in equipTempArray at once. Otherwise it is asked for, and
// onSaveEquipInfoHandler stores the answer under the item's id for the next tap.
void RankView::showItemTip(const RankRow& row, Point at) {
    const auto cached = std::find_if(equipTempArray.begin(), equipTempArray.end(),
                                     [&](const EquipDetail& entry) { return entry.id == row.goodsId; });
    if (cached != equipTempArray.end()) {
        InfoGoodsController::getInstance().showRankedItem(*cached->param, at);
        return;
    }
    bus().dispatchEvent(EventName::VIEW_RANK_GOOD,
                        {.goodsID = row.goodsId, .playerID = row.roleId, .sitPoint = at});
}

// Runs after showTipsHandler for the same tap. Reading tapOnRow_ also resets it, so a row tap
// spares the menu it has just opened and the next tap elsewhere closes it.
void RankView::unShowTipsHandler(const MouseEvent& event) {
    const bool onRow = std::exchange(tapOnRow_, false);
    event.stopPropagation();
    if (show && show->parent() && !onRow) {
        releaseMenu();
    }
    auto& tips = InfoGoodsController::getInstance();
    // In these two lists a row tap asks for an item's tip, so a tip on show stays; any other tap
    // hides it.
    const bool keepsTip = onRow && (flag == RankArg::kEquipment || flag == RankArg::kPet);
    if (tips.isInfoViewShown() && !keepsTip) {
        tips.hideInfoView();
    }
}

// The index is the entry's place in the menu, so the cases have to keep the order of the RankArg
// tables. Who or what is meant comes from the fields that the row tap filled.
void RankView::downMenuHandler(int index) {
    const auto copy = [](const std::string& text) { Instances::require<Clipboard>().setText(text); };
    if (menuFlag_ == RankArg::kPersonal) {
        switch (index) {
        case 0: bus().dispatchEvent(EventName::SHOW_OTHER_PLAYER, int{playerId}); break;
        case 1:
            bus().dispatchEvent(
                ChatEvent::CREATE_PRIVATE_CHAT,
                {.id = playerId, .name = playerName, .career = playerCareer, .sex = playerSex});
            break;
        case 2:
            bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND,
                                {.id = playerId, .name = playerName, .type = kFriend});
            break;
        case 3: bus().dispatchEvent(EventName::CCMD_24006, {.id = playerId}); break;
        case 4: bus().dispatchEvent(EventName::FRIEND_ADD_ENEMY, int{playerId}); break;
        case 5: copy(playerName); break;
        default: break;
        }
    } else if (menuFlag_ == RankArg::kGuild) {
        if (index == 0) {
            copy(guildName);
        } else if (index == 1) {
            bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, int{guildId});
        }
    } else if (index == 0) {
        copy(playerName);
    }
}

// Copies the detail, as the event's object need not outlive the call; without one there is nothing
// to keep.
void RankView::onSaveEquipInfoHandler(const RankedEquipInfo& info) {
    if (info.param != nullptr) {
        equipTempArray.push_back({.id = info.id, .param = std::make_shared<const SCMD15000>(*info.param)});
    }
}

// Builds the treasure's tip where the row was tapped, replacing one that still stands. Answers for
// another position, without a treasure or with a familiarLev of 0 are ignored.
void RankView::onSubWeaponInfoBack(const TreasureInfo& info) {
    if (info.pos != POSITION_RANK || !info.subweaponVO || info.subweaponVO->familiarLev == 0) {
        return;
    }
    if (_rankInfoView) {
        _rankInfoView->dispose();
    }
    const SubweaponVO& treasure = *info.subweaponVO;
    _rankInfoView = make<Sprite>();
    _rankInfoView->setName("rankTreasureTip");
    const auto text = make<CustomTextfield>();
    // Width and wrapping come before the text is measured, as its height depends on them.
    text->setWidth(220);
    text->setWordWrap(true);
    text->setHtmlText(SubweaponModel::getInstance().getSubweaponTips(treasure));
    const double textHeight = text->textHeight() + 8;
    // At least 90 high: a text of 40 gives 48 + 16 = 64 and is raised to 90, one of 100 gives 124.
    placeSymbol(*_rankInfoView, "commonBg4", 0, 0, 300, std::max(90.0, textHeight + 16));
    _rankInfoView
        ->add<PicLoadingContent>("assets/mapAssets/subweapon/" + std::to_string(treasure.familiarLev) +
                                     ".png",
                                 Callback<>{}, 64, 64)
        ->move(8, 8);
    text->move(76, 8);
    _rankInfoView->addChild(text);
    // The point was stored in stage coordinates, while children are placed in the window's.
    const Point local = globalToLocal(_currWeaponPos);
    _rankInfoView->move(local.x, local.y);
    addChild(_rankInfoView);
    onTap(_rankInfoView, {this, [this] {
                              if (_rankInfoView) {
                                  _rankInfoView->dispose();
                                  _rankInfoView = nullptr;
                              }
                          }});
}

} // namespace korivan
