/*
 * Fills a window with mall cards by asking for two shop tabs, one after the other. The constructor
 * registers onShopList() and requests the drug tab; the first matching reply fills the drug slots
 * and requests the item tab, and the second adds the single item card and ends the listening.
 * Separately, fitToLeague() attaches or detaches the drug layer and sizes the window by the league
 * state. The cards themselves are built from MallModel, not from the reply.
 */
#include "game/crossserver/view/PharmacyView.hpp"

#include "base/isListed.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/shops/MallModel.hpp"
#include "game/shops/mallCard.hpp"
#include "game/shops/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr int kMall = 1;
// Tight enough that the full window, four cards high, stays on a 480-pixel screen under its title.
constexpr double kPadding = 8;
constexpr double kCardGap = 2;
constexpr double kWidth = kMallCardWidth + (2 * kPadding);
constexpr double kDrugsY = kPadding + kMallCardHeight + kCardGap;
// The step includes a gap after the last card too, so the full height comes to 2 * 8 + 4 * (card
// height + 2).
constexpr double kDrugsHeight = 3 * (kMallCardHeight + kCardGap);
constexpr double kFullHeight = kDrugsY + kDrugsHeight + kPadding;
constexpr double kShortHeight = kDrugsY + kPadding;

} // namespace

PharmacyView::PharmacyView() {
    setName("pharmacyView");
    setImageTitle("NpcShopTitle");
    item_ = place<Sprite>(*this, kPadding, kPadding);
    drugs_ = place<Sprite>(*this, kPadding, kDrugsY);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Offsets inside drugs_, not the window: 0, then one and two steps of card height plus
        // gap.
        slots_.at(i) = static_cast<double>(i) * (kMallCardHeight + kCardGap);
    }
    // The listener goes in before the request, so the reply can't come unheard.
    CustomSocket::getInstance().addCmdListener(15013, this, &PharmacyView::onShopList);
    send(15013, CCMD15013{kMall, kDrugTab});
    fitToLeague();
}

PharmacyView::~PharmacyView() = default;

void PharmacyView::setIsPop(bool shown) {
    if (shown) {
        // Resized before it is shown, since the league state may have changed since the last time.
        fitToLeague();
    }
    PopContainer::setIsPop(shown);
}

void PharmacyView::fitToLeague() {
    const bool inLeague = ServerGymkManager::getInstance().state == ServerGymkManager::kInLeague;
    setSize(kWidth, inLeague ? kFullHeight : kShortHeight);
    if (inLeague) {
        if (!drugs_->parent()) {
            addChild(drugs_);
        }
    } else {
        // The member reference keeps the layer and its cards alive while detached, so they can be
        // put back on a later showing.
        drugs_->removeFromParent();
    }
}

void PharmacyView::onShopList(const SCMD15013& reply) {
    // Only the mall's list of the tab asked for counts; another shop's list may come in between.
    const int awaited = replyCount_ == 0 ? kDrugTab : kItemTab;
    if (!listening_ || reply.a_shopSort != kMall || reply.b_shopType != awaited) {
        return;
    }
    // The count selects the awaited tab, so it must rise before the second request goes out; a
    // second drug list is then ignored.
    ++replyCount_;
    if (replyCount_ == 1) {
        for (const Good& good : MallModel::getInstance().getGoodByType(kDrugTab)) {
            // Slots are taken in the mall's order, not that of kDrugs, and the bound stops a
            // repeated good from running past the third slot.
            if (isListed(kDrugs, good.id) && nextSlot_ < slots_.size()) {
                Ref<Sprite> card = makeMallCard(good);
                card->setY(slots_.at(nextSlot_++));
                drugs_->addChild(card);
            }
        }
        send(15013, CCMD15013{kMall, kItemTab});
        return;
    }
    for (const Good& good : MallModel::getInstance().getGoodByType(kItemTab)) {
        if (good.id == kItem) {
            item_->addChild(makeMallCard(good));
            break;
        }
    }
    listening_ = false;
    CustomSocket::getInstance().removeCmdListener(15013, this, &PharmacyView::onShopList);
}

} // namespace korivan
