/// The other-guilds page of the guild window: the allied guilds above, and a paged list of the guilds of one
/// realm, found by realm or by name, from which merges and alliances are asked for.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/records.hpp"

namespace korivan {

class CustomPages;
class CustomTextInput;
class CustomVScrollPane;
class GuildUnion;
class ScrollPaneContent;

class OtherGuildsSprite : public Sprite {
public:
    explicit OtherGuildsSprite(int ownRealm);

    /// The own realm's guilds first, by level and then by members; the others as they came.
    void SetData(const SCMD40010& reply);
    static std::vector<SCMDGuildInfo> ordered(std::vector<SCMDGuildInfo> guilds, int ownRealm);

    const Ref<GuildUnion>& unionPanel() const { return union_; }

    /// The realm whose pages the pager turns.
    int currentShowRealm;

private:
    void showRealm(int realm);
    void search();
    void onPageChange(int page);

    int ownRealm_;
    Ref<GuildUnion> union_;
    Ref<CustomVScrollPane> pane_;
    Ref<ScrollPaneContent> rows_;
    Ref<CustomPages> pages_;
    Ref<CustomTextInput> name_;
    bool settingPages_ = false;
};

} // namespace korivan
