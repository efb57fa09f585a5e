/// What the item store tells the player: a full bag, medicine that has run out, and items it cannot show.
#pragma once

#include "base/Instances.hpp"

#include <string>

namespace korivan {

class PopNotification;

/// One notice is on show at a time; a later one only replaces its text.
class BagNotices : public Object, public Single<BagNotices> {
public:
    static void showUnknownTemplate(int typeId);
    static void showInvalidBindState();

    void showBagFull();
    /// The bag has a free cell again: the full-bag notice, if it is the one on show, goes.
    void bagHasRoom();
    /// Takes the counts of the red and the blue medicine; shows nothing while both last.
    void showMissingMedicine(int red, int blue);

private:
    void show(const std::string& text, bool withIgnoreBox);
    /// Ticking its box silences all notices for the rest of the run.
    void onClosed(const Ref<PopNotification>& pop);

    Ref<PopNotification> pop_;
    /// Whether the notice on show tells of the full bag.
    bool tellsFull_ = false;
    bool ignored_ = false;
};

} // namespace korivan
