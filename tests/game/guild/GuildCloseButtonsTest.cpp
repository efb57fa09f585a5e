#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/CheckView.hpp"
#include "game/guild/view/GuildBlessingMainWindow.hpp"
#include "game/guild/view/InfoView.hpp"
#include "game/guild/view/ModifyDepartmentView.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class GuildCloseButtons : public InWorld {
protected:
    /// A tap at the middle of the close button reaches it, whatever the window has drawn over its frame.
    template <class Window>
    void closesByItsButton(const char* what) {
        advance(300);
        const Ref<Window> window = screen.get<Window>();
        ASSERT_TRUE(window && window->isPop()) << what;
        player.tap(window->closeBtn->stageBounds().center());
        advance(300);
        EXPECT_FALSE(window->isPop()) << what;
    }
};

TEST_F(GuildCloseButtons, EachDialogClosesByItsOwnButton) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.dispatchEvent(EventName::GUILD_RISE_GUILD_CHECK_VIEW);
    closesByItsButton<CheckView>("search");
    bus.dispatchEvent(EventName::GUILD_RISE_GUILD_INFO_VIEW,
                      SCMDGuildInfo{.c_name = "青云门", .e_hordeId = 1});
    closesByItsButton<InfoView>("info");
    bus.dispatchEvent(EventName::GUILD_RISE_MODIFY_DEPARTMENT_VIEW);
    closesByItsButton<ModifyDepartmentView>("departments");
    bus.dispatchEvent(EventName::GUILD_BLESSING_SHOW);
    closesByItsButton<GuildBlessingMainWindow>("blessing");
}

} // namespace
} // namespace korivan::test
