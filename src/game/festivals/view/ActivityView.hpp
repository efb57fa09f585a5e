/// The window of the running events: the server-opening tab and the festival tab, counting down to their end.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

struct SCMD30087Node;

class ActivityView : public PopContainer {
public:
    ActivityView();
    ~ActivityView() override;

    /// Every running event but the recharge blessing.
    void setViewState(const std::vector<SCMD30087Node>& list);
};

} // namespace korivan
