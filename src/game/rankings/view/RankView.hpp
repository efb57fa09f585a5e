/// The ranking window: the category tree, the filters, four ranked rows a page, and what a row's tap offers.
#pragma once

#include "game/rankings/RankRow.hpp"
#include "ui/windows/PopContainer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace korivan {

class CustomDownMenu;
class CustomLabelBar;
class CustomList;
class CustomTextfield;
class CustomVScrollPane;
class RankNode;
class ShowTitle;
struct ListEvent;
struct RankRows;
struct RankedEquipInfo;
struct SCMD15000;
struct TreasureInfo;

class RankView : public PopContainer {
public:
    static constexpr const char* POSITION_RANK = "rankView";
    static constexpr int defaultPageNum = 4;

    RankView();
    ~RankView() override;

    void setIsPop(bool shown) override;
    /// Opens on the category of that name and asks for its list.
    void showRankByType(const std::string& name);

    int typeRank = 5;
    int flag = 1;
    int currentPage = 1;
    int totalPage = 1;
    int dataNum = 0;

    /// The item details fetched for the rows of the page, in arrival order.
    struct EquipDetail {
        int id = 0;
        std::shared_ptr<const SCMD15000> param;
    };
    std::vector<EquipDetail> equipTempArray;

    int playerId = 0;
    std::string playerName;
    int playerCareer = 0;
    int playerSex = 0;
    int guildId = 0;
    std::string guildName;

private:
    void initTree();
    void resetHeight();
    void updateContainer();
    void onClickHandler(const std::string& name);
    void setIndex(const std::string& name);
    void showLabelBar(bool shown);
    void raiseListChange();
    void refreshHandler();
    void onFilter();
    void setDataGridHandler(const RankRows& rows);
    void setPageChange();
    void turnTo(int page);
    void findMyRank();
    void onClosed();
    int getCareer() const;

    void showTipsHandler(const ListEvent& event);
    void unShowTipsHandler(const MouseEvent& event);
    void downMenuHandler(int index);
    /// At the pointer, or left of it; above it where the window has no room below.
    void addDownMenu(const std::vector<std::string_view>& entries);
    void addLeftMenu(const std::vector<std::string_view>& entries);
    void placeMenu(const std::vector<std::string_view>& entries, bool leftOfPointer);
    void releaseMenu();
    void keepMenuClearOfCard();
    void showItemTip(const RankRow& row, Point at);
    void onSaveEquipInfoHandler(const RankedEquipInfo& info);
    void onSubWeaponInfoBack(const TreasureInfo& info);
    void requestRankEquipmentDisplay(int id);

    const std::vector<RankRow>* pageArray = nullptr;
    std::vector<Ref<RankNode>> nodes_;
    Ref<CustomVScrollPane> pane_;
    Ref<CustomLabelBar> tab1;
    Ref<CustomLabelBar> tab2;
    Ref<CustomLabelBar> tab3;
    Ref<ShowTitle> regularTitle;
    Ref<ShowTitle> showTitle;
    Ref<ShowTitle> showListTitle;
    Ref<CustomList> _list;
    Ref<CustomTextfield> counter_;
    Ref<CustomDownMenu> show;
    Ref<Sprite> _rankInfoView;
    Point _currWeaponPos;
    /// The tapped row's kind, for the menu's choice.
    int menuFlag_ = 0;
    bool tapOnRow_ = false;
};

} // namespace korivan
