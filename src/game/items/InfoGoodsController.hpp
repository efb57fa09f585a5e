/// Explains what a link or a list names: another player's item, a kind of item, a pet, a mount or its soul.
#pragma once

#include "base/geometry.hpp"
#include "core/Controller.hpp"
#include "game/mounts/records.hpp"

namespace korivan {

class DoubleGoodsView;
class InfoGoodsView;
struct GoodsDetailChange;
struct SCMD15000;
struct SCMD41023;
struct ViewDoubleGood;
struct ViewGood;

class InfoGoodsController : public Controller, public Single<InfoGoodsController> {
public:
    Ref<InfoGoodsView> myInfoView;

    /// Takes the tip of a link off the screen, if it shows.
    void hideInfoView();
    bool isInfoViewShown() const;
    /// Shows a ranked item's detail that the ranking window has kept, without asking again.
    void showRankedItem(const SCMD15000& detail, Point at);

protected:
    void init() override;

private:
    void onViewGood(const ViewGood& link);
    void onViewRankGood(const ViewGood& link);
    void onViewDoubleGood(const ViewDoubleGood& link);
    void onTemplateDetail(const GoodsDetailChange& change);
    void compareWithWeapon(int typeId);

    void onItem(const SCMD15000& detail);
    void onRankedItem(const SCMD15000& detail);
    void onPet(const SCMD41023& pet);
    void onHorse(const SCMD16037& horse);
    void onHorseSoul(const SCMD16040& soul);
    bool isWaiting() const;
    void showItem(const SCMD15000& detail, bool withCloseButton);
    void reportExpired();

    Ref<DoubleGoodsView> doubleView_;
    /// The template whose detail the two-item window waits for; 0 is none.
    int awaitedTypeId_ = 0;
};

} // namespace korivan
