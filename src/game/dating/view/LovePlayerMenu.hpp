/// The player menu on a name link of the dating windows: chat, team, trade, profile, guild, friends,
/// mentoring and the clipboard.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <string_view>

namespace korivan {

class CustomDownMenu;

struct LovePlayerMenuTexts {
    /// Shown instead of asking for a master from level 55.
    std::string_view tooHighForMaster;
    /// Shown instead of inviting an apprentice below level 55.
    std::string_view tooLowForApprentice;
};

class LovePlayerMenu : public Object {
public:
    /// The toasts of the invitation and acceptance windows.
    static constexpr LovePlayerMenuTexts kDateTexts{"您的等级超过54级，不能拜人为师！",
                                                    "您的等级未到55级，不能为人师，快去练级哦(*^__^*) "};
    /// Those of the candidates window.
    static constexpr LovePlayerMenuTexts kCandidateTexts{"您的等级太高，不能拜人为师！",
                                                         "您的等级不够，不能为人师，快去练级哦(*^__^*) "};

    LovePlayerMenu(DisplayObjectContainer& host, LovePlayerMenuTexts texts);

    /// The payload "id,name,career,sex" of a name link; anything else is ignored.
    void open(const std::string& payload);
    void dispose();

private:
    void choose(int index);

    Weak<DisplayObjectContainer> host_;
    LovePlayerMenuTexts texts_;
    Ref<CustomDownMenu> menu_;
    int id_ = 0;
    std::string name_;
    int career_ = 0;
    int sex_ = 0;
};

/// The markup of a name link whose payload the menu reads.
std::string lovePlayerLink(int id, std::string_view name, int career, int sex, bool underline);

} // namespace korivan
