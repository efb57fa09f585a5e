/// The five data panels of the league's window; each shows the reply it listens for on ServerGymkManager.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
struct SCMD45001;
struct SCMD45007;
struct SCMD45010;
struct SCMD45011;
struct SCMD45012;

/// This server's signed-up players, under the window's column titles.
class CheckTeamPanel : public Sprite {
public:
    static constexpr double kWidth = 330;
    CheckTeamPanel(double height);

private:
    void show(const SCMD45007& reply);
    Ref<CustomVScrollPane> pane_;
};

/// The teams of each division.
class MacthTeamPanel : public Sprite {
public:
    MacthTeamPanel(double width, double height);

private:
    void show(const SCMD45010& reply);
    Ref<CustomVScrollPane> pane_;
    double width_;
};

/// The matches of each division, round by round.
class AgainstPanel : public Sprite {
public:
    AgainstPanel(double width, double height);

private:
    void show(const SCMD45011& reply);
    Ref<CustomVScrollPane> pane_;
    double width_;
};

/// The score table of each division.
class IntegralPanel : public Sprite {
public:
    IntegralPanel(double width, double height);

private:
    void show(const SCMD45012& reply);
    Ref<CustomVScrollPane> pane_;
    double width_;
};

/// The final standings of an edition.
class GymkRankView : public Sprite {
public:
    GymkRankView(double width, double height);

private:
    void show(const SCMD45001& reply);
    Ref<CustomTextfield> edition_;
    Ref<CustomVScrollPane> pane_;
    double width_;
};

} // namespace korivan
