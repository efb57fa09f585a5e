/// The apprentices tab of the mentoring window: the player as a master, the apprentices and applicants, and
/// accepting an application, the masters board and expelling.
#pragma once

#include "game/mentoring/view/SectPage.hpp"

namespace korivan {

struct SCMD27020;

class PrenticeContainer : public SectPage {
public:
    PrenticeContainer();

    void updateMyselfInfo(const SCMD27020& myself);
    void updatePrenticeList();
    /// Lets the expel button send again.
    void evictEnable();

    const Ref<CustomButton>& evictButton() const { return evict_; }

private:
    void accept();
    void evict();
    void sendEviction(int id, int book);

    Ref<CustomButton> evict_;
};

} // namespace korivan
