/// The base of every workshop operation panel: the work area on the left, with the slot area, cost, success
/// rate, action, cancel and help buttons and the auto-buy box, and on the right the candidate list over the
/// material list, each under its tab bar.
///
/// It keeps the list cells, the slot pictures and the model's slot cache of its category consistent as items
/// are placed, taken back, consumed or changed. Which items a slot takes, what the rate and cost are and
/// which request is sent belong to each panel. A host constructs it, calls `resetView` each time it shows it,
/// `removeEventHandler` each time it takes it out and `destroy` when the host closes.
#pragma once

#include "base/Callback.hpp"
#include "base/geometry.hpp"
#include "display/Sprite.hpp"

#include <optional>
#include <vector>

namespace korivan {

class BuildController;
class BuildGood;
class BuildImage;
class BuildModel;
class CustomButton;
class CustomCheckBox;
class CustomTextfield;
class CustomUIScrollBar;
class CustomVScrollPane;
class ExtendSprite;
class FrameText;
class GameDispatcher;
class GoodInfo;
class TabBar;
struct Good;
struct GoodsDetailChange;
struct TabBarEvent;

class BaseBuild : public Sprite {
public:
    static constexpr double kWorkWidth = 326;
    static constexpr double kHeight = 380;
    static constexpr double kListX = 332;

    BaseBuild();
    ~BaseBuild() override;

    void resetView();
    virtual void addEventHandler();
    virtual void removeEventHandler();
    virtual void destroy();
    /// The detail of an item arrived.
    virtual void goodsChangeHandler(const GoodsDetailChange& change);
    /// An item left the mirror.
    virtual void removeGoodHandler(const Ref<GoodInfo>& record);
    /// True when an unbound item becomes bound: with an id, that item is bound; with 0, a placed item of the
    /// type is.
    bool goodIsBinding(int type, int itemId = 0);

    int category = 0;
    int type = 0;
    std::optional<std::vector<int>> subtypes;
    int luckycharmType = -1;
    int luckycharmSubtype = -1;
    std::vector<Point> points;
    int pointIndex = 0;
    int luckycharmCount = 0;
    Ref<GoodInfo> curEquip;
    bool isResultBackChange = false;

    Ref<CustomButton> helpBtn;
    Ref<Sprite> copperContainer;

protected:
    /// Extended by panels that reset their own state, which call the base first.
    virtual void onReset() {}
    virtual void clickGoodHandler(const Ref<BuildGood>& cell);
    virtual void upTabBarChangeHandler(const TabBarEvent& tab);
    virtual void downTabBarChangeHandler(const TabBarEvent& tab);
    virtual void setUpPaneGoodDataOfIndex();
    virtual void setAutoRuneIcon() {}

    /// 0 the candidate list, 1 the material list.
    void setData(const std::vector<Ref<GoodInfo>>& items, int list);
    /// Fills the material list with cells that sell these goods on the spot.
    void setMallData(const std::vector<Good>& goods);
    int probability() const { return probability_; }
    void setProbability(int value);
    void setCost(double value);
    void defaultUpCustomTabBar(bool keep = false);
    void setGoodGrey(int id, bool grey = true);
    Ref<BuildGood> getBuildEquipById(int id) const;
    void resetGoodById(int id);
    void resetGoodsByType(int type);
    void resetGoodsBySubType(int type, int subtype);
    void removeGoodByType(int type);
    void updateGoodsByType(int type);
    void updateGoodById(int id);
    void removeListGoodbyId(int id);
    void removeGoodsInPane(const std::vector<int>& ids);
    void configAutoStoneUI(double x, double y, int mark = 1);
    void removeAutoRuneImage();
    void updateAutoBuyRune();
    void clearPreviewMax();
    /// A placed item left the mirror: the piece takes everything placed with it, a stone the stones. False
    /// when the item was not placed, or is neither.
    bool takeOutRemovedPiece(const Ref<GoodInfo>& record);
    /// Puts a picture into the slot area.
    void addSlotPicture(const Ref<BuildImage>& picture, Point at);
    void showHelp(std::string_view html);
    /// With auto-buy on, a request that buys `count` of the material `typeId` for yuanbao goes once the
    /// player has agreed to the price, asked as the material list's own purchase asks; with nothing to buy,
    /// at once.
    void buyThen(int typeId, int count, Callback<> send);
    /// The candidate list's tab labels for the category.
    std::vector<std::string> candidateTabs() const;
    bool isWornBagCategory() const;

    BuildModel& model;
    BuildController& controller;
    GameDispatcher& dispatcher;

    Ref<Sprite> bgLayer;
    Ref<Sprite> goodContainer;
    Ref<Sprite> equipPreviewMaxCon;
    Ref<CustomButton> btnSynthesis;
    Ref<CustomButton> btnCancel;
    Ref<ExtendSprite> helpSprite;
    Ref<CustomUIScrollBar> descriptionText;
    Ref<FrameText> costTextField;
    Ref<FrameText> probabilityTextField;
    Ref<CustomCheckBox> isAutoBuyRuneBox;
    Ref<TabBar> upCustomTabBar;
    Ref<TabBar> downCustomTabBar;
    Ref<CustomVScrollPane> upScrollPane;
    Ref<CustomVScrollPane> downScrollPane;
    Ref<CustomTextfield> upPane_NoGoodsTxt;
    Ref<CustomTextfield> downPane_NoGoodsTxt;
    Ref<Sprite> container;

private:
    void buildWorkArea();
    void buildListColumn();
    void onCountChange();
    void onWornDetails();
    void onAutoBuyTicked();
    void cancelHandler();
    void helpHandler();
    /// Removes the item's slot pictures and its cache entry.
    void removeById(int id);
    /// The cell of an item in either list, the candidate list first.
    Ref<BuildGood> cellOf(int id) const;
    void relayout(const Ref<CustomVScrollPane>& pane);
    const Ref<CustomVScrollPane>& paneOf(int list) const;
    void lowerByPlaced(BuildGood& cell);

    int probability_ = 0;
    std::vector<std::string> upLabels_;
};

} // namespace korivan
