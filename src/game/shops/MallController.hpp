/// The purchase service of the mall: any feature buys by raising `EventName::BUY_GOOD`.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

struct GoodPurchase;
struct SCMD15020;

// TODO(shops): the goods lists, the search and the mall window
class MallController : public Controller, public Single<MallController> {
protected:
    void init() override;

private:
    void buy(const GoodPurchase& order);
    void onPurchase(const SCMD15020& reply);
    void takePurchase(const SCMD15020& reply);
};

} // namespace korivan
