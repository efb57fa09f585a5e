// A server that sends every reply it knows in every shape: empty, cut short, random and well-formed with
// extreme values, to a client in the world, one feature at a time, with nothing open and with each of that
// feature's windows open in turn. While a window is open, every other feature's replies come too, once each
// with mixed values. The list of replies is the registry's, so a new feature's replies are attacked as soon
// as they are registered, and a failure names the feature that owns the reply.
#include "game/sync/records.hpp"
#include "harness/InWorld.hpp"
#include "harness/aiming.hpp"
#include "harness/extremeBodies.hpp"
#include "harness/ground.hpp"
#include "harness/windowOpenings.hpp"
#include "net/CommandMap.hpp"
#include "net/ReplyRegistration.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <string_view>

namespace korivan::test {
namespace {

constexpr std::uint32_t kSeed = 20'240'515;
constexpr int kRandomBodies = 3;
constexpr std::size_t kLongestRandomBody = 300;
constexpr int kMostOtherWindows = 20;

/// The folder under `game/` of the file that registers a reply, or the layer's own for one outside the
/// features.
std::string featureOf(std::string_view file) {
    const std::size_t game = file.rfind("/game/");
    if (game != std::string_view::npos) {
        const std::string_view rest = file.substr(game + 6);
        return std::string(rest.substr(0, rest.find('/')));
    }
    const std::size_t name = file.rfind('/');
    const std::size_t folder = file.rfind('/', name == 0 ? 0 : name - 1);
    return std::string(file.substr(folder + 1, name - folder - 1));
}

struct Reply {
    int command;
    const RecordLayout* layout;
};

/// The registry's replies by the feature that owns them.
const std::map<std::string, std::vector<Reply>>& repliesByFeature() {
    static const std::map<std::string, std::vector<Reply>> features = [] {
        std::map<std::string, std::vector<Reply>> table;
        std::set<int> seen;
        for (const auto* row = ReplyRegistration::first(); row != nullptr; row = row->next) {
            if (seen.insert(row->command).second) {
                table[featureOf(row->file)].push_back({row->command, &row->layout()});
            }
        }
        for (auto& [feature, replies] : table) {
            std::ranges::sort(replies, {}, &Reply::command);
        }
        return table;
    }();
    return features;
}

/// One feature's replies, with nothing open or with one of its windows.
struct Attack {
    std::string feature;
    std::optional<WindowOpening> window;
};

std::string nameOf(const Attack& attack) {
    return attack.window ? attack.window->label() : attack.feature + "_closed";
}

void PrintTo(const Attack& attack, std::ostream* out) {
    *out << nameOf(attack);
}

std::vector<Attack> everyAttack() {
    std::vector<Attack> attacks;
    for (const auto& [feature, replies] : repliesByFeature()) {
        attacks.push_back({feature, std::nullopt});
    }
    for (const WindowOpening& window : everyWindowOpening() | std::views::drop(1)) {
        attacks.push_back({window.feature, window});
    }
    for (const auto* list : {&windowsOfTheLaterFeatures(), &windowsOpenedWithTheServer()}) {
        for (const WindowOpening& window : *list) {
            attacks.push_back({window.feature, window});
        }
    }
    return attacks;
}

class HostileServer : public InWorld, public testing::WithParamInterface<Attack> {
protected:
    void closeWindows() {
        for (const Ref<Alert>& alert : screen.findAll<Alert>()) {
            alert->close();
        }
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            window->setIsPop(false);
        }
        advance(1000);
        // Windows of other kinds, that replies of any feature may have opened, are closed as a player
        // closes them.
        for (int round = 0; round < kMostOtherWindows; ++round) {
            std::optional<Point> button;
            for (const char* close : {"close", "closeBtn"}) {
                for (const Ref<DisplayObject>& object : screen.findAll(close)) {
                    button = button ? button : takeAim(screen, Aim(object)).point;
                }
            }
            if (!button) {
                break;
            }
            player.tap(*button);
            advance(300);
        }
        advance(1000);
    }

    /// The ids that the client knows, so that handlers get past their look-ups.
    std::vector<int> knownIds() const { return {role.d_id, 7, 50, 101, 102, 300, 920, 10001, 17001}; }

    /// A body that is not a record at all. The client may refuse it, but only by dropping the frame.
    void pushMalformed(int command, const Bytes& body) {
        server.pushBody(command, body);
        advance(40);
        static_cast<void>(takeFailures());
        ++sent_;
    }

    /// A well-formed record: no handler may fail on it, whatever its values.
    void pushWellFormed(const std::string& feature, int command, const Bytes& body, const std::string& what) {
        server.pushBody(command, body);
        advance(40);
        ++sent_;
        const std::vector<std::string> failures = takeFailures();
        EXPECT_TRUE(failures.empty()) << feature << " reply " << command << ", " << what << ": "
                                      << fmt::format("{}", fmt::join(failures, "; "));
    }

    /// Each of the feature's replies in every shape.
    void assault(const std::string& feature, std::mt19937& random) {
        const std::vector<int> ids = knownIds();
        const auto own = repliesByFeature().find(feature);
        if (own == repliesByFeature().end()) {
            return;
        }
        for (const auto& [command, layout] : own->second) {
            pushMalformed(command, {});
            for (int index = 0; index < kRandomBodies; ++index) {
                Bytes noise(std::uniform_int_distribution<std::size_t>(1, kLongestRandomBody)(random));
                for (auto& byte : noise) {
                    byte = static_cast<std::uint8_t>(random());
                }
                pushMalformed(command, noise);
            }
            for (const ExtremeBody& body : extremeBodies(*layout)) {
                if (body.description.starts_with("cut ")) {
                    pushMalformed(command, body.bytes);
                } else {
                    pushWellFormed(feature, command, body.bytes, body.description);
                }
            }
            pushWellFormed(feature, command, mixedBody(*layout, random(), ids), "mixed values");
        }
    }

    /// Every other feature's replies, empty and once with mixed values, as they would come while a player
    /// has this window open.
    void crossfire(const std::string& own, std::mt19937& random) {
        const std::vector<int> ids = knownIds();
        for (const auto& [feature, replies] : repliesByFeature()) {
            if (feature == own) {
                continue;
            }
            for (const auto& [command, layout] : replies) {
                pushMalformed(command, {});
                pushWellFormed(feature, command, mixedBody(*layout, random(), ids), "mixed values");
            }
        }
    }

    /// Each waiting request gets the reply of its own command with every number 1 and every list of one
    /// element, as a server that says yes would send it, so that a window that waits for its data opens.
    void answerPlainly() {
        for (const int command : server.commands()) {
            if (const RecordLayout* layout = CommandMap::getInstance().replyLayout(command)) {
                server.pushBody(command, plainBody(*layout));
            }
        }
        server.clear();
    }

    /// Puts the role back on its feet in a fresh scene, and asks it to walk a few tiles.
    void expectToWalk() {
        closeWindows();
        role.e_hp = role.f_hp_lim;
        pushRole();
        // A practice that the server began ends, as the server would end it.
        server.push(12090, SCMD12090{.a_id = role.d_id, .b_code = SCMD12090::kEnded});
        enterScene(101, {12, 22});
        advance(3000);
        static_cast<void>(takeFailures());
        server.clear();
        // A role that some reply sat down stands up first, when the server agrees.
        server.on(13015, [this](const SeenRequest& request) {
            request.reply(SCMD13015{.a_id = role.d_id, .b_code = SCMD13015::kStood});
        });
        const std::optional<Point> ground = openGround(screen);
        ASSERT_TRUE(ground) << "nothing of the ground can be tapped:\n" << screen.outline();
        player.tap(*ground);
        advance(2000);
        EXPECT_GT(server.count(12001), 0) << "the role no longer walks:\n" << screen.outline();
        server.clear();
    }

    int sent_ = 0;
};

TEST_P(HostileServer, EveryReplyInEveryShapeLeavesTheClientWalking) {
    const Attack& attack = GetParam();
    std::mt19937 random(kSeed ^ static_cast<std::uint32_t>(std::hash<std::string>{}(nameOf(attack))));
    if (attack.window) {
        attack.window->open();
        advance(100);
        answerPlainly();
        advance(1000);
        const bool isOpen = attack.window->shownAs != nullptr ? screen.has(attack.window->shownAs)
                                                              : screen.has<PopContainer>();
        ASSERT_TRUE(isOpen) << "the window does not open";
        ASSERT_TRUE(takeFailures().empty());
    }
    assault(attack.feature, random);
    if (attack.window) {
        crossfire(attack.feature, random);
    }
    expectToWalk();
    RecordProperty("replies", sent_);
}

INSTANTIATE_TEST_SUITE_P(Each, HostileServer, testing::ValuesIn(everyAttack()),
                         [](const testing::TestParamInfo<Attack>& info) { return nameOf(info.param); });

} // namespace
} // namespace korivan::test
