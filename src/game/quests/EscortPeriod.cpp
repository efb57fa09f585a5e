/*
 * A report with result 0 clears the stored period and hides the view; another result replaces the
 * stored record and shows it.
 */
#include "game/quests/EscortPeriod.hpp"

#include "game/quests/TaskDataModel.hpp"
#include "game/quests/records.hpp"
#include "game/quests/view/TransportDartTipView.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

constexpr int kEscortPeriod = 30300;

} // namespace

void EscortPeriod::init() {
    CustomSocket::getInstance().addCmdListener(kEscortPeriod, this, &EscortPeriod::onReport);
}

void EscortPeriod::onReport(const SCMD30300& report) {
    std::optional<TransportDartVo>& period = TaskDataModel::getInstance().currentTransportDartVo;
    if (report.a_result == 0) {
        period.reset();
        // The view is made only for a running period, so a report of 0 may come before there is
        // one.
        if (transportDartView_) {
            transportDartView_->hide();
        }
        return;
    }
    period = TransportDartVo{report.a_result, report.b_country, report.c_time};
    if (!transportDartView_) {
        transportDartView_ = makeScaled<TransportDartTipView>();
    }
    transportDartView_->show(*period);
}

} // namespace korivan
