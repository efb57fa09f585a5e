/// The rows of the team list window: the teams that have room and the players without a team, each under its
/// heading, in one scrolling column.
#pragma once

#include "ui/scrolling/ScrollPaneContent.hpp"

#include <string>

namespace korivan {

/// What a row of either section shows, as the player reads it.
struct TeamRow {
    int id = 0;
    std::string name{};
    std::string level{};
    std::string camps{};
    std::string tribes{};
    /// Only for a team: "3/5", and whether applicants join at once.
    std::string teamNum{};
    int autoJoin = 0;
};

/// A row that marks itself selected when tapped.
class TeamScrollRender : public Sprite {
public:
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 32;
    static constexpr Event<> SELECT{"teamRowSelect"};

    explicit TeamScrollRender(TeamRow data);

    const TeamRow& data() const { return data_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);

private:
    TeamRow data_;
    Ref<DisplayObject> plate_;
    Ref<DisplayObject> lit_;
    bool selected_ = false;
};

/// A heading over its rows.
class TreeListPanle : public Sprite {
public:
    explicit TreeListPanle(std::string header);

    const std::string& header() const { return header_; }
    /// The rows, top to bottom.
    const Ref<Sprite>& paneContent() const { return rows_; }
    void clear();
    void add(const Ref<TeamScrollRender>& row);
    double height() const override;

private:
    std::string header_;
    Ref<Sprite> rows_;
};

class TeamScrollPaneContent : public ScrollPaneContent {
public:
    TeamScrollPaneContent();

    const Ref<TreeListPanle>& teams() const { return teams_; }
    const Ref<TreeListPanle>& players() const { return players_; }
    /// Stacks the sections again after a change.
    void layout();

private:
    Ref<TreeListPanle> teams_;
    Ref<TreeListPanle> players_;
};

} // namespace korivan
