/// How a mail's text becomes the markup of the reading pane, with its one link.
#pragma once

#include <string>
#include <string_view>

namespace korivan {

struct MailContent {
    std::string markup{};
    /// Where the link leads, or empty when the text has none.
    std::string address{};
};

/// The target of the link in `MailContent::markup`, after "event:".
inline constexpr char kMailLinkTarget[] = "mailLink";

/// The first [url=ADDRESS]TEXT[/url] becomes the link. A player's text is shown as written; a text from
/// the game is markup.
MailContent mailContent(std::string_view content, bool fromPlayer);

} // namespace korivan
