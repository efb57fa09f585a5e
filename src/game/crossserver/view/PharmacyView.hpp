/// The league's drug supplier: the mall's cards of the three league drugs, inside the league only, and of one
/// item at all times.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

struct SCMD15013;

class PharmacyView : public PopContainer {
public:
    static constexpr std::array kDrugs{31021, 31022, 31023};
    static constexpr int kDrugTab = 4;
    static constexpr int kItemTab = 2;
    static constexpr int kItem = 24000;

    PharmacyView();
    ~PharmacyView() override;

    void setIsPop(bool shown) override;
    int replyCount() const { return replyCount_; }

private:
    void onShopList(const SCMD15013& reply);
    void fitToLeague();

    Ref<Sprite> drugs_;
    Ref<Sprite> item_;
    std::array<double, 3> slots_{};
    std::size_t nextSlot_ = 0;
    int replyCount_ = 0;
    bool listening_ = true;
};

} // namespace korivan
