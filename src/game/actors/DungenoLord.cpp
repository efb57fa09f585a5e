/*
 * Stacks a plate, a glow and a figure on the body layer, with the name label on a layer of its
 * own. The constructor shows a placeholder first and then asks for the real art. The figure and
 * the animated plate call `layout` again on arrival, because the positions depend on the size of
 * the figure's picture.
 */
#include "game/actors/DungenoLord.hpp"

#include "base/text.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/ArtPicture.hpp"
#include "game/actors/actorLabels.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/role/PlayerBaseVo.hpp"

#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kLoopInterval = 83;
constexpr Point kStaticPlatePlace{-85, -190};
constexpr double kPlateOverlap = 5;

struct CampPrefix {
    int realm;
    std::string_view prefix;
    std::uint32_t color;
};

constexpr std::array<CampPrefix, 4> kCampPrefixes{{
    {PlayerBaseVo::kNewcomerRealm, "新·", PlayerBaseVo::COLOR_XING},
    {1, "人·", PlayerBaseVo::COLOR_WA},
    {2, "仙·", PlayerBaseVo::COLOR_SHENG},
    {3, "妖·", PlayerBaseVo::COLOR_FU},
}};

std::string labelOf(const std::string& name, const std::string& guild, int realm) {
    std::string html = "<p align='center'><font size='20'>";
    for (const CampPrefix& camp : kCampPrefixes) {
        if (camp.realm == realm) {
            html += fmt::format("<font color='#{:x}'>{}</font>", camp.color, camp.prefix);
        }
    }
    // Name and guild go into markup, so they are escaped; a raw `<` in either would be read as a
    // tag.
    html += fmt::format("<font color='#ffffff'>{}</font></font>", text::escapeMarkup(name));
    if (!guild.empty()) {
        html += fmt::format("<br><font color='#ff00'>[{}]</font>", text::escapeMarkup(guild));
    }
    return html + "</p>";
}

/// Empty for no glow.
std::string_view glowArtOf(int glowType) {
    // Integer division keeps the tens: 37 gives 3 and `suitequip50`, 45 gives 4 and `suitequip60`,
    // while 0 to 9 or 60 and up give no glow.
    switch (glowType / 10) {
    case 1:
    case 2:
    case 3: return "weapon/suitequip50";
    case 4: return "weapon/suitequip60";
    case 5: return "weapon/suitequip70";
    default: return {};
    }
}

} // namespace

DungenoLord::DungenoLord(int level, const std::string& name, const std::string& guild, int realm, int career,
                         int sex, int glowType, int plateType)
    : guid_(fmt::format("{}{}{}{}{}", level, name, sex, realm, career)),
      plateType_(plateType),
      glow_(bodyLayer->add<ArtClip>(kLoopInterval)),
      figure_(bodyLayer->add<ArtClip>()) {
    const Ref<TextField> label = makeActorLabel({});
    label->setHtmlText(labelOf(name, guild, realm));
    nameLayer->addChild(label);
    figure_->showPlaceholder();
    // For career 0 `plate_` stays null, which `layout` has to allow for.
    if (career != 0) {
        figure_->showArt(mapPackageUrl(fmt::format("player/{}/{}", sex, career)), ArtLife::Permanent,
                         {this, &DungenoLord::layout});
        loadPlate();
        if (const std::string_view glowArt = glowArtOf(glowType); !glowArt.empty()) {
            glow_->loopArt(mapPackageUrl(glowArt), ArtLife::Permanent);
        }
    }
    DungenoLord::layout();
}

void DungenoLord::loadPlate() {
    if (plateType_ == kStaticPlate) {
        const auto picture = make<ArtPicture>();
        plate_ = picture;
        // No callback here: this plate's place is a constant and does not depend on its size.
        picture->showArt(mapAssetUrl("player/dungenolord.png"));
    } else {
        const auto clip = make<ArtClip>(kLoopInterval);
        plate_ = clip;
        clip->loopArt(mapPackageUrl("charm/913"), ArtLife::Permanent, {this, &DungenoLord::layout});
    }
    // Index 0 puts the plate behind the glow and the figure, which the member initialisers have
    // already added.
    bodyLayer->addChildAt(plate_, 0);
}

void DungenoLord::layout() {
    LiveThing::layout();
    const Rect figure = figure_->pictureRect();
    stackLayer(*nameLayer, figure.top(), figure.center().x);
    if (!plate_) {
        return;
    }
    if (plateType_ == kStaticPlate) {
        plate_->move(kStaticPlatePlace);
    } else {
        // Reads `nameLayer->y()`, so the name must be stacked first: with the name layer at -200
        // the plate gets -195.
        stackLayer(*plate_, nameLayer->y() + kPlateOverlap, figure.center().x);
    }
}

void DungenoLord::dispose() {
    disposeAndForget(plate_);
    glow_->dispose();
    figure_->dispose();
    LiveThing::dispose();
}

} // namespace korivan
