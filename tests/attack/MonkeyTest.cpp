// Thousands of random taps, drags, holds, wheel turns and keys, all over the screen, with the stand-in
// answering whatever they ask. Part of the taps go to what a player sees as something to press: the HUD's
// buttons, the activity strip's icons, the people of the scene, the buttons and links of whatever window or
// dialog is open. Nothing may fail, and the client must still be in the world afterwards.
#include "display/SimpleButton.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/NPC.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/map/SceneManager.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/aiming.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Input.hpp"
#include "standin/features/quests.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/Button.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>
#include <ranges>
#include <regex>
#include <set>

namespace korivan::test {
namespace {

// A seeded random generator picks what the player does, and the loop in the test checks after each
// act that nothing has failed. The fixture first prepares the role and enters the world, then
// act() draws one kind of input by weight and passes it to the player. Pauses, points and choices
// all draw from the same generator, so adding, removing or reordering a draw turns every seed into
// a different run.
constexpr int kActs = 3000;
constexpr int kCity = 300;

// The array's type is deduced from its elements, which must all have one type, hence the int{}
// around the characters.
constexpr std::array kKeys{
    KeyCode::LEFT,   KeyCode::UP,    KeyCode::RIGHT, KeyCode::DOWN,      KeyCode::ENTER,
    KeyCode::ESCAPE, KeyCode::SPACE, KeyCode::TAB,   KeyCode::BACKSPACE, KeyCode::BACKQUOTE,
    int{'1'},        int{'2'},       int{'3'},       int{'4'},           int{'5'},
    int{'6'},        int{'7'},       int{'8'},       int{'C'},           int{'M'},
    int{'Q'},        int{'B'},       int{'K'},       int{'A'},           KeyCode::F1,
};

/// Where the monkey begins: a new role at the start, or a veteran with money in the city, where most of the
/// sample world's people stand.
struct Start {
    // Also names the test and its screenshot, so no two starts may share one.
    std::uint32_t seed;
    bool isVeteran;
};

// Found by googletest through the argument's namespace, so it has to stay beside Start. Start{4,
// true} prints as "4 in the city".
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.seed << (start.isVeteran ? " in the city" : " at the start");
}

class Monkey : public BeforeStandIn, public testing::WithParamInterface<Start> {
protected:
    void SetUp() override {
        if (GetParam().isVeteran) {
            for (int id = 10001; id <= 10009; ++id) {
                standin::acceptQuest(role, id);
                standin::meetQuestTargets(role, id);
                standin::handInQuest(role, id);
            }
            // Set after the quests, so these values stand whatever handing them in did to the same
            // fields.
            role.record.j_level = 45;
            role.record.z3_tong = 1'000'000;
            role.record.z1_jin = 10'000;
            role.record.a_mapId = kCity;
            role.record.b_x = 16;
            role.record.c_y = 33;
        }
        enterWorld();
    }

    // The braces fix the order of the two draws: x first, then y.
    Point anywhere() {
        return {std::uniform_real_distribution<double>(0, StageProxy::width())(random_),
                std::uniform_real_distribution<double>(0, StageProxy::height())(random_)};
    }

    // Both ends are included, and least must not exceed most, so a caller that picks an index has
    // to rule out an empty list first.
    int between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

    /// What a player would take for something to press.
    static bool looksPressable(const Ref<DisplayObject>& object) {
        if (object.as<Button>() || object.as<SimpleButton>() || object.as<ActivityIcon>() ||
            object.as<NPC>()) {
            return true;
        }
        const Ref<Sprite> sprite = object.as<Sprite>();
        return sprite && sprite->buttonMode();
    }

    /// A tap on one of the things to press that can be reached, or on one of the links in the texts.
    void pressSomething() {
        // One time in four a link is tried first; without a link to reach, the act goes on to the
        // objects below.
        if (between(0, 3) == 0 && tapSomeLink()) {
            return;
        }
        std::vector<Ref<DisplayObject>> pressable;
        for (const Ref<DisplayObject>& object : screen.findAll()) {
            if (looksPressable(object) && object->isShown()) {
                pressable.push_back(object);
            }
        }
        // Shuffled so that no place in the display tree is favoured; at most eight are aimed at,
        // and the first that yields a point is tapped.
        std::ranges::shuffle(pressable, random_);
        for (const Ref<DisplayObject>& object : pressable | std::views::take(8)) {
            const AimResult aim = takeAim(screen, Aim(object));
            if (aim.point) {
                player.tap(*aim.point);
                ++pressed_;
                return;
            }
        }
        // Nothing could be reached, so the act becomes a blind tap, which pressed_ leaves out.
        player.tap(anywhere());
    }

    // Collects the targets of the event links in all shown texts and tries one of them. False
    // means that nothing was tapped. A target that occurs twice is twice as likely to be picked.
    bool tapSomeLink() {
        static const std::regex kLink(R"(href=['"]event:([^'"]*)['"])");
        std::vector<std::string> links;
        for (const Ref<TextField>& field : screen.findAll<TextField>()) {
            if (!field->isShown()) {
                continue;
            }
            // The iterators below point into this string, so it needs a name that outlives the
            // loop.
            const std::string html = field->htmlText();
            for (auto match = std::sregex_iterator(html.begin(), html.end(), kLink);
                 match != std::sregex_iterator(); ++match) {
                links.push_back((*match)[1].str());
            }
        }
        if (links.empty()) {
            return false;
        }
        const std::string& link =
            links[static_cast<std::size_t>(between(0, static_cast<int>(links.size()) - 1))];
        const AimResult aim = takeAim(screen, byLink(link));
        if (!aim.point) {
            return false;
        }
        player.tap(*aim.point);
        ++pressed_;
        return true;
    }

    // The bounds are cumulative: 30 in 100 are blind taps, 25 presses, 10 drags, 5 each swipes,
    // holds, wheel turns and typing, and 15 keys. A roll of 57 is past 55 and below 65, so it
    // drags.
    void act() {
        const int roll = between(0, 99);
        if (roll < 30) {
            player.tap(anywhere());
        } else if (roll < 55) {
            pressSomething();
        } else if (roll < 65) {
            player.drag(anywhere(), anywhere());
        } else if (roll < 70) {
            player.swipe(anywhere(), Point(between(-300, 300), between(-300, 300)));
        } else if (roll < 75) {
            player.hold(anywhere(), between(300, 1500));
        } else if (roll < 80) {
            player.wheel(anywhere(), between(-5, 5));
        } else if (roll < 85) {
            // Without a text field awaiting input, this act does nothing.
            if (Stage::getInstance().windowTextInputArea()) {
                player.type(between(0, 1) == 0 ? "大家好" : "a1[");
            }
        } else {
            player.key(kKeys[static_cast<std::size_t>(between(0, kKeys.size() - 1))]);
        }
    }

    std::mt19937 random_{GetParam().seed};
    int pressed_ = 0;
    std::set<std::string> windowsSeen_;
};

TEST_P(Monkey, RandomActsBreakNothing) {
    for (int count = 0; count < kActs; ++count) {
        // The pauses average 205 ms, so 3000 of them alone cover about ten minutes of game time.
        advance(between(10, 400));
        act();
        // Asked after every act, so that the message can name the act, counted from 0, after which
        // the failure appeared.
        const std::vector<std::string> failures = takeFailures();
        ASSERT_TRUE(failures.empty())
            << "after act " << count << ": " << fmt::format("{}", fmt::join(failures, "; "));
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            // Keeps the last word of the description. Without a space, rfind gives npos, and
            // adding 1 wraps to 0, which keeps the whole text.
            const std::string path = describe(*window);
            windowsSeen_.insert(path.substr(path.rfind(' ') + 1));
        }
    }
    advance(5000);
    screen.shot(fmt::format("monkey-{}", GetParam().seed));
    // Both properties only go into the test report; no minimum is demanded of them.
    RecordProperty("pressed", pressed_);
    RecordProperty("windows", fmt::format("{}", fmt::join(windowsSeen_, " ")));
    EXPECT_GT(SceneManager::getInstance().currentId, 0) << "the role has left the world";
    EXPECT_TRUE(CustomSocket::getInstance().connected()) << "the connection has gone";
}

INSTANTIATE_TEST_SUITE_P(Seeded, Monkey,
                         testing::Values(Start{1, false}, Start{2, false}, Start{3, false}, Start{4, true},
                                         Start{5, true}, Start{6, true}),
                         [](const testing::TestParamInfo<Start>& start) {
                             // Gives names such as Start1 and City4; googletest accepts only
                             // letters, digits and underscores here, and no name twice.
                             return fmt::format("{}{}", start.param.isVeteran ? "City" : "Start",
                                                start.param.seed);
                         });

} // namespace
} // namespace korivan::test
