/// The mysterious shop of four merchants: a small stock of goods, whose counts the server announces.
#pragma once

#include "base/EventDispatcher.hpp"
#include "core/Controller.hpp"
#include "game/shops/Good.hpp"

#include <vector>

namespace korivan {

class MysteriousShopView;
struct SCMD15013;
struct SCMD15141;
struct SCMDShopListNew;

/// The goods of the last stock reply, in the server's order.
class MysteriousShopManager : public EventDispatcher, public Single<MysteriousShopManager> {
public:
    static constexpr int MYSTERIOUSSHOP_TYPE = 20802;
    static constexpr int MYSTERIOUSSHOP_SUBTYPE = 1;

    MysteriousShopManager();

    const std::vector<Good>& list() const { return list_; }
    /// Entries whose template is unknown are left out.
    void setList(const std::vector<SCMDShopListNew>& entries, int shop);
    /// The first good of that template, or null.
    Good* find(int id);

private:
    std::vector<Good> list_;
};

class MysteriousShopController : public Controller, public Single<MysteriousShopController> {
public:
    static constexpr int kFirstMerchant = 21048;
    static constexpr int kLastMerchant = 21051;

    MysteriousShopController();
    ~MysteriousShopController() override;

    const Ref<MysteriousShopView>& shopView();

protected:
    void init() override;

private:
    void open(int npcId);
    void onStock(const SCMD15013& reply);
    void onStockChange(const SCMD15141& reply);

    Ref<MysteriousShopView> view_;
};

} // namespace korivan
