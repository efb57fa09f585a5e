/// A ranked row: its columns as the list kind's headings name them. Each kind has its own renderer.
#pragma once

#include "game/rankings/RankArg.hpp"
#include "game/rankings/RankRow.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

#include <vector>

namespace korivan {

// Takes the flag once, at construction, and fixes its columns from it. A list whose kind changes
// therefore needs another renderer class, which RankView sets with every page.
class RankCellRenderer : public ListRow<RankRow> {
public:
    // The total that columnWidths divides up, so a change here moves headings and cells together.
    static constexpr double kWidth = 555;
    static constexpr double kHeight = 46;

    /// The column widths of a list kind, which its headings use as well.
    static std::vector<double> columnWidths(int flag);

    // An unknown flag leaves a single column of the place's width.
    explicit RankCellRenderer(int flag);

protected:
    // The number of cells comes from the row and the number of widths from the headings, so the
    // two have to agree.
    void show(const RankRow& row) override;
};

// The classes from here on differ in their flag alone. The list is told just the type of its
// renderer, without arguments, so each needs a default constructor.
class PersonalCellRenderer final : public RankCellRenderer {
public:
    PersonalCellRenderer() : RankCellRenderer(RankArg::kPersonal) {}
};
class EquipCellRenderer final : public RankCellRenderer {
public:
    EquipCellRenderer() : RankCellRenderer(RankArg::kEquipment) {}
};
class GuildCellRenderer final : public RankCellRenderer {
public:
    GuildCellRenderer() : RankCellRenderer(RankArg::kGuild) {}
};
class PetCellRenderer final : public RankCellRenderer {
public:
    PetCellRenderer() : RankCellRenderer(RankArg::kPet) {}
};
/// Both layered dungeons' lords.
class OverlordCellRenderer final : public RankCellRenderer {
public:
    // RankView uses it for RankArg::kZhuxian too, so those rows get the widths of the kOverlord
    // headings.
    OverlordCellRenderer() : RankCellRenderer(RankArg::kOverlord) {}
};
class GuildWarCellRenderer final : public RankCellRenderer {
public:
    GuildWarCellRenderer() : RankCellRenderer(RankArg::kGuildWar) {}
};
class ExploitCellRenderer final : public RankCellRenderer {
public:
    ExploitCellRenderer() : RankCellRenderer(RankArg::kExploit) {}
};
class GuardSingleCellRenderer final : public RankCellRenderer {
public:
    GuardSingleCellRenderer() : RankCellRenderer(RankArg::kGuardSingle) {}
};
class GuardMoreCellRenderer final : public RankCellRenderer {
public:
    GuardMoreCellRenderer() : RankCellRenderer(RankArg::kGuardMore) {}
};
class CharmCellRenderer final : public RankCellRenderer {
public:
    CharmCellRenderer() : RankCellRenderer(RankArg::kCharm) {}
};
class AchieveCellRenderer final : public RankCellRenderer {
public:
    AchieveCellRenderer() : RankCellRenderer(RankArg::kAchieve) {}
};
class LastBattleCellRenderer final : public RankCellRenderer {
public:
    LastBattleCellRenderer() : RankCellRenderer(RankArg::kLastBattle) {}
};
class BattleCellRenderer final : public RankCellRenderer {
public:
    BattleCellRenderer() : RankCellRenderer(RankArg::kBattle) {}
};
class SanctityWeaponCellRenderer final : public RankCellRenderer {
public:
    SanctityWeaponCellRenderer() : RankCellRenderer(RankArg::kSanctityWeapon) {}
};
// Also the fallback in RankView for a flag that has no case of its own.
class HorseCellRenderer final : public RankCellRenderer {
public:
    HorseCellRenderer() : RankCellRenderer(RankArg::kHorse) {}
};

} // namespace korivan
