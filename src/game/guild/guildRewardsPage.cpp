// The guild window's rewards page, whose panel follows the reward sharing controller by itself.

#include "game/guild/GuildController.hpp"
#include "game/guild/view/GuildRewardsPanel.hpp"
#include "game/guild/view/GuildView.hpp"
#include "ui/place.hpp"

namespace korivan {

void GuildController::placeRewardsPage() {
    place<GuildRewardsPanel>(*guildView_->page(GuildView::kRewards), 0, 0);
}

} // namespace korivan
