/*
 * Lays out four mall goods as cards in a two by two grid, with the ids picked by the constructor's
 * flag.
 */
#include "game/shops/view/VIPFastBuyView.hpp"

#include "game/shops/MallModel.hpp"
#include "game/shops/view/GoodView.hpp"
#include "ui/place.hpp"

#include <array>

namespace korivan {
namespace {

// The order on screen, from week to half-year, which differs from the tab order of the list of the
// same name in VIPDetailView.hpp. Including that header here would make the name ambiguous.
constexpr std::array<int, 4> kVipCards{28603, 28600, 28601, 28602};
constexpr std::array<int, 4> kSealStones{24120, 24121, 24122, 24123};

} // namespace

VIPFastBuyView::VIPFastBuyView(bool isVipBuy) : _isVipBuy(isVipBuy) {
    setName(isVipBuy ? "vipFastBuyWindow" : "sealFastBuyWindow");
    setSize(500, 270);
    setImageTitle("vipFastBuy");
    const auto& ids = _isVipBuy ? kVipCards : kSealStones;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Good good = MallModel::getGood(ids[i]);
        good.mallType = MallTypes::MALL;
        // Column is i % 2 and row is i / 2 in whole numbers, so card 3 stands at x 252, y 150.
        const auto card = place<GoodView>(*this, 12 + static_cast<double>(i % 2) * 240,
                                          40 + static_cast<double>(i / 2) * 110);
        card->setGoodInfo(good);
        cards_.push_back(card);
    }
    setCenter();
}

} // namespace korivan
