/// The rows of the league's lists: texts in columns, and the names of servers.
#pragma once

#include "display/Sprite.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace korivan {

class CustomVScrollPane;

struct Column {
    std::string text;
    double x = 0;
    double width = 60;
};

inline constexpr double kTableRowHeight = 22;

/// One line of centred texts.
Ref<Sprite> tableRow(const std::vector<Column>& columns, std::uint32_t color = 0xFFFFFF);
/// A server as the league names it: "Telmark 3服".
std::string teamName(const std::string& platform, int server);
/// A scroll pane with nothing in it yet.
Ref<CustomVScrollPane> placeTablePane(DisplayObjectContainer& parent, double x, double y, double width,
                                      double height);
/// Empties the pane, adds the rows and shows the bar if they are taller than the pane.
void fillTablePane(CustomVScrollPane& pane, const std::vector<Ref<Sprite>>& rows);

} // namespace korivan
