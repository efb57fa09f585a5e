/// What the item store tells the player: a full bag, medicine that has run out, and items it cannot show.
#pragma once

#include "base/Instances.hpp"

#include <optional>
#include <string>

namespace korivan {

/// One notice is on show at a time; a later one only replaces its text.
class BagNotices : public Object, public Single<BagNotices> {
public:
    static void showUnknownTemplate(int typeId);
    static void showInvalidBindState();

    void showBagFull();
    /// Takes the counts of the red and the blue medicine; shows nothing while both last.
    void showMissingMedicine(int red, int blue);

    /// The text of the notice on show.
    const std::optional<std::string>& shownText() const { return shownText_; }
    /// The player has pressed the notice. Ticking its box silences all notices for the rest of the run.
    void onPressed(bool boxTicked);

private:
    void show(const std::string& text, bool withIgnoreBox);

    std::optional<std::string> shownText_;
    bool hasIgnoreBox_ = false;
    bool ignored_ = false;
};

} // namespace korivan
