/// The flags and strongholds of the guild war once the bosses are down: who holds the advanced stronghold,
/// and taps that send the role to a flag or a stronghold.
#pragma once

#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "display/Sprite.hpp"

#include <array>
#include <string>

namespace korivan {

class ArtClip;
class CustomTextfield;
class TipHelps;

class BattlegroundInfoPanel : public Sprite, public Single<BattlegroundInfoPanel> {
public:
    BattlegroundInfoPanel();
    ~BattlegroundInfoPanel() override;

    /// Whatever the zone, the name goes to the advanced stronghold.
    void updateInfo(int zone, const std::string& guildName);
    /// The advanced stronghold unowned again, as at the start of a war.
    void clearHolder();

    std::string holderLabel() const;
    std::string holderTip() const;

private:
    struct Icon {
        std::string_view name;
        double x;
        double y;
        std::string_view art;
        double scale;
        std::string_view tip;
        bool flag;
        int type;
    };
    Ref<Sprite> addIcon(const Icon& icon);
    /// The stronghold's button takes the taps on the words beside it, given in the panel's space.
    static void reachByItsWords(Sprite& button, Rect words);

    Ref<CustomTextfield> holder_;
    Ref<TipHelps> holderTip_;
    std::string holderTipText_;
};

} // namespace korivan
