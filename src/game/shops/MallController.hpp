/// The mall: its window and goods lists, its search, the player's points, and the purchase service of the
/// whole client, which any feature reaches by raising `EventName::BUY_GOOD`.
#pragma once

#include "core/Controller.hpp"
#include "game/shops/Good.hpp"

#include <optional>
#include <vector>

namespace korivan {

class MallView;
class Xml;
struct GoodPurchase;
struct SCMD13054;
struct SCMD15013;
struct SCMD15020;
struct SCMD15034;

class MallController : public Controller, public Single<MallController> {
public:
    MallController();
    ~MallController() override;

    /// Made on first use and kept.
    const Ref<MallView>& mallView();
    /// The window, if it was ever made.
    const Ref<MallView>& existingView() const { return view_; }
    /// Takes the guide's highlights off the cards and hides the window, if it was ever made.
    void closeGuidedWindow();
    /// The fashions that suit the own role, while the fashion filter is on.
    static std::vector<Good> filtrateCloth(std::vector<Good> list);

    /// The goods pinned first in each tab, from their data file.
    static void parse(const std::vector<Xml>& lists);
    /// The goods hidden from each tab, always or for a time.
    static void parseBandGood(const std::vector<Xml>& lists);

protected:
    void init() override;

private:
    void askForFastBuy();
    void toggle(const std::optional<int>& index);
    void buy(const GoodPurchase& order);
    void onList(const SCMD15013& reply);
    void onPurchase(const SCMD15020& reply);
    void takePurchase(const SCMD15020& reply);
    void askForFlashSaleAfter(int typeId);
    void onSearch(const SCMD15034& reply);
    void onPoints(const SCMD13054& reply);
    void refreshFashion();
    void showFashion();

    Ref<MallView> view_;
    bool hotAskedFor_ = false;
};

} // namespace korivan
