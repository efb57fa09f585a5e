/// The kinds of activity icon, and the names of the activities' symbols.
#pragma once

#include <string_view>

namespace korivan::ActivityIconType {

inline constexpr int ICON_target = 1;
inline constexpr int ICON_entrance = 2;
/// The guild war.
inline constexpr int ICON_battleground = 3;
inline constexpr int ICON_heightExp = 5;
inline constexpr int ICON_kaifuIcon = 6;
inline constexpr int ICON_beastFighting = 7;
inline constexpr int ICON_doubleExp = 8;
inline constexpr int ICON_freshHelp = 9;
inline constexpr int Icon_godEvilFighting = 10;
/// The faction battlefield.
inline constexpr int Icon_sportenter = 11;
inline constexpr int ICON_Rank = 12;

inline constexpr std::string_view ICON_Battle = "ico_battle";
inline constexpr std::string_view heightExp = "heightExp_ico";
inline constexpr std::string_view BeastFighting = "beastFighting_ico";
inline constexpr std::string_view godEvilFighting = "godEvilFighting_ico";
inline constexpr std::string_view sportenter = "sportenter_ico";
inline constexpr std::string_view hotSpring = "hotSpring_ico";
inline constexpr std::string_view guessing = "guessing_ico";
inline constexpr std::string_view siegeIcon = "siege_ico";
inline constexpr std::string_view answer = "answer_ico";
inline constexpr std::string_view findExper = "findExper_ico";
inline constexpr std::string_view demonTower = "demonTower_ico";
inline constexpr std::string_view runTrade = "runTrade_ico";
inline constexpr std::string_view transportDart = "transportDart_ico";

/// The picture of both `ICON_heightExp` and `ICON_doubleExp`.
inline constexpr const char* kExperiencePicture = "assets/icon/activityIcon/hightExp.png";

/// Whether the icon is a picture file rather than an art symbol.
constexpr bool isCreateByPic(int type) {
    return type != ICON_entrance && type != ICON_kaifuIcon;
}

} // namespace korivan::ActivityIconType
