// The own role's figure as a new role grows, against the stand-in.
#include "game/actors/ArtClip.hpp"
#include "game/actors/Player.hpp"
#include "game/scene/Scene.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class OwnFigureTest : public BeforeStandIn {
protected:
    /// The packages that the own role's actor shows, bottom first.
    std::vector<std::string> shownArt() {
        // Changes of clothes come from server messages and loaded art, so both are settled before
        // the layers are read.
        settle();
        std::vector<std::string> shown;
        for (const Ref<DisplayObject>& child : Scene::getInstance().role()->bodyLayer->children()) {
            // Hidden clips and clips without an address are skipped, so the list holds what a
            // player would see.
            if (const auto clip = child.as<ArtClip>(); clip && clip->visible() && !clip->url().empty()) {
                shown.push_back(clip->url());
            }
        }
        return shown;
    }

    void levelUp() {
        // Grants exactly what is missing to the limit, so a call raises the role by one level and
        // no more.
        standin::grantExperience(role, role.record.l_exp_lim - role.record.k_exp);
        settle();
    }
};

TEST_F(OwnFigureTest, ANewArcherWearsTheNovicesClothesUntilLevelFourAndHerCareersFromThen) {
    // Career and sex must be set before the world is entered. They return in the art paths:
    // "player/2/3" is sex 2 and career 3, with 0 for the novice's clothes.
    role.record.m_career = 3;
    role.record.i_sex = 2;
    enterWorld();
    for (int level = 1; level < 4; ++level) {
        EXPECT_THAT(shownArt(), ElementsAre("assets/mapAssets/player/2/0.art")) << level;
        levelUp();
    }
    // The third level-up in the loop has brought her to level 4, so the weapon appears together
    // with the career's clothes.
    EXPECT_THAT(shownArt(),
                ElementsAre("assets/mapAssets/player/2/3.art", "assets/mapAssets/magicWeapon/2/3.art"));
    advance(2000);
    screen.shot("own-figure-archer", {800, 480});
}

} // namespace
} // namespace korivan::test
