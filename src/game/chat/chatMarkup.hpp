/// How lines read in the history, the horn banner and private chats. What a player wrote or is named never
/// acts as markup; only a game master's text does.
#pragma once

#include "game/chat/ChatString.hpp"
#include "game/chat/events.hpp"

#include <span>

namespace korivan::chatMarkup {

/// `color` is six hexadecimal digits.
std::string colored(std::string_view color, std::string_view html);
/// Replaces "<" and ">" by entities. The entities that are there stay, since a sender may have written them.
std::string escapeAngles(std::string_view text);
/// What a player typed, as it is sent: "&" too becomes an entity, so that a typed "&lt;" reads as typed.
std::string typedText(std::string_view typed);
/// A player's text as markup that does nothing but show it.
std::string inertText(std::string_view content);
/// The same without "http://", as the chat's views show it.
std::string playerText(std::string_view content);
/// "人 ● " and the like, for the cards of a private chat; nothing for an unknown camp.
std::string realmDot(int realm);

/// "id,name,career,sex", ready for a link's target. A comma in the name is encoded.
std::string playerTarget(const ChatPartner& player);
/// Reads those four fields back.
ChatPartner playerOfTarget(std::span<const std::string> fields);
std::string nameLink(const ChatString& line);

std::string channelLine(const ChatString& line, bool crossServer);
std::string hornLine(const ChatString& line);
std::string bannerLine(const ChatString& line);
std::string systemLine(int systemType, std::string_view html);

} // namespace korivan::chatMarkup
