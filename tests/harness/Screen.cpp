/*
 * Answers a test's questions about the display tree and the drawn window. Look-ups start from the
 * visible objects of one branch, or of the whole stage if there is no root, and then filter them
 * by path or by words. Pictures are drawn anew whenever they are asked for, and colours, shares
 * and shots are all taken from them. A look-up that must succeed ends in a thrown error that
 * carries the texts and the path of a shot.
 */
#include "harness/Screen.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "harness/HeadlessClient.hpp"
#include "harness/paths.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <ranges>

namespace korivan::test {
namespace {

using Objects = std::vector<Ref<DisplayObject>>;

// An invisible object takes its whole branch with it. Parents come before their children and
// children in their container's order, so the last entry is the topmost one, which `find` relies
// on.
void collectShown(const Ref<DisplayObject>& object, Objects& shown) {
    if (!object->visible()) {
        return;
    }
    shown.push_back(object);
    if (const DisplayObjectContainer* container = object->asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            collectShown(child, shown);
        }
    }
}

// Walks from the object up to the stage and strikes names off the end of the path. For
// "bagWindow/close", the object `close` strikes its own name, a nameless panel between is passed
// over, and `bagWindow` strikes the last one, which makes a match. There must be at least one
// name.
bool matchesPath(DisplayObject& object, std::vector<std::string> names) {
    if (object.name() != names.back()) {
        return false;
    }
    for (const Ref<DisplayObject>& each : object.ancestry()) {
        if (!names.empty() && each->name() == names.back()) {
            names.pop_back();
        }
    }
    return names.empty();
}

std::string wordsOf(const Ref<DisplayObject>& object) {
    // A password field gives one asterisk for each character, so a test reads what the player sees
    // and not what was typed.
    if (const Ref<TextField> field = object.as<TextField>()) {
        return field->displayAsPassword() ? std::string(static_cast<std::size_t>(field->length()), '*')
                                          : field->text();
    }
    const Ref<Bitmap> picture = object.as<Bitmap>();
    return picture && picture->bitmapData() ? picture->bitmapData()->words() : std::string();
}

std::string withoutBlanks(std::string_view words) {
    std::string squeezed = std::string(words);
    // The wide and the unbreakable spaces, and the marks that only allow or forbid a line break there.
    for (const char* blank : {"\u3000", "\u00A0", "\u200B", "\u2060"}) {
        squeezed = text::replaceAll(squeezed, blank, "");
    }
    // These blanks are single bytes that never occur inside a longer UTF-8 character, so they can
    // be removed byte by byte.
    std::erase_if(squeezed,
                  [](char unit) { return unit == ' ' || unit == '\n' || unit == '\r' || unit == '\t'; });
    return squeezed;
}

bool reads(const Ref<DisplayObject>& object, std::string_view words) {
    return withoutBlanks(wordsOf(object)) == withoutBlanks(words);
}

// Gives `TextField#title` for a named object and the bare class name for one without a name.
std::string label(const DisplayObject& object) {
    const std::string type = text::replaceAll(className(typeid(object)), "(anonymous namespace)::", "");
    return object.name().empty() ? type : fmt::format("{}#{}", type, object.name());
}

} // namespace

std::string describe(DisplayObject& object) {
    std::vector<std::string> labels;
    for (const Ref<DisplayObject>& each : object.ancestry()) {
        // The ancestry runs from the object upwards, so each label goes in front to make the line
        // read from the stage down.
        labels.insert(labels.begin(), label(*each));
    }
    return text::join(labels, " > ");
}

Screen::Screen(HeadlessClient& client, const Ref<DisplayObject>& root) : client_(&client), root_(root) {}

Screen Screen::within(const Ref<DisplayObject>& branch) const {
    // An empty root stands for the whole stage, so an empty branch must fail here or the look-ups
    // would quietly widen to everything.
    if (!branch) {
        fail("there is nothing to look within");
    }
    return Screen(*client_, branch);
}

Stage& Screen::stage() const {
    return client_->run(&Stage::getInstance);
}

Objects Screen::objects(std::string_view path) const {
    Objects shown;
    // Collecting only looks downwards, so whether the root itself is shown, with all above it, has
    // to be asked first. If it is not, nothing is found.
    if (!root_ || root_->isShown()) {
        collectShown(root_ ? root_ : Ref<DisplayObject>(&stage()), shown);
    }
    if (!path.empty()) {
        const std::vector<std::string> names = text::split(path, "/");
        // Matching follows the full ancestry, so a path may also name objects above the root of
        // this screen.
        std::erase_if(shown, [&](const Ref<DisplayObject>& object) { return !matchesPath(*object, names); });
    }
    return shown;
}

std::vector<std::string> Screen::texts() const {
    std::vector<std::string> all;
    for (const Ref<DisplayObject>& object : objects()) {
        if (std::string words = wordsOf(object); !words.empty()) {
            all.push_back(std::move(words));
        }
    }
    return all;
}

std::string Screen::textOf(std::string_view path) const {
    // The path must match something shown, or the look-up throws.
    return text::join(within(path).texts(), " ");
}

Objects Screen::findByText(std::string_view words) const {
    Objects holding = objects();
    std::erase_if(holding, [wanted = withoutBlanks(words)](const Ref<DisplayObject>& object) {
        return !text::contains(withoutBlanks(wordsOf(object)), wanted);
    });
    // Whole matches win over partial ones. With "Sell" and "Sell all" on the screen, "Sell" finds
    // only the first, while "Sel" finds both.
    Objects exact = holding;
    std::erase_if(exact, [words](const Ref<DisplayObject>& object) { return !reads(object, words); });
    return exact.empty() ? holding : exact;
}

testing::AssertionResult Screen::shows(std::string_view words) const {
    return verdict(!findByText(words).empty(), words);
}

testing::AssertionResult Screen::showsExactly(std::string_view words) const {
    const Objects found = findByText(words);
    // Looking at the first is enough: the list holds either only whole matches or only partial
    // ones.
    return verdict(!found.empty() && reads(found.front(), words), words);
}

// The message is filled in for a hit as well, so an expectation that words are absent also
// explains itself when it fails.
testing::AssertionResult Screen::verdict(bool isShown, std::string_view words) const {
    return testing::AssertionResult(isShown)
           << fmt::format("\"{}\" is {}among: {}", words, isShown ? "" : "not ", text::join(texts(), " | "));
}

Ref<BitmapData> Screen::picture() const {
    return client_->run([] {
        // Without drawing first, the screenshot could show an earlier state than the one the test
        // has just reached.
        Stage::getInstance().render();
        return Stage::getInstance().screenshot();
    });
}

std::uint32_t Screen::colorAt(Point point) const {
    // Goes from stage to window coordinates, since the picture is in window pixels. Each call
    // draws and copies the whole window, so asking for many points is slow.
    const Point pixel = stage().stageToWindow(point);
    return picture()->getPixel(number::floor(pixel.x), number::floor(pixel.y));
}

// Samples the box on a grid with steps of 4, starting 2 in from the edge. A box of 20 by 10 gives
// 5 columns and 2 rows, and if 5 of these 10 points change, the share is 0.5. A box no more than 2
// wide or high has no points and gives 0.
double Screen::shownShare(const Ref<DisplayObject>& object) const {
    constexpr double kStep = 4;
    const Rect box = object->stageBounds();
    const auto sample = [&] {
        std::vector<std::uint32_t> colors;
        for (double x = box.x + kStep / 2; x < box.right(); x += kStep) {
            for (double y = box.y + kStep / 2; y < box.bottom(); y += kStep) {
                colors.push_back(colorAt({x, y}));
            }
        }
        return colors;
    };
    const std::vector<std::uint32_t> shown = sample();
    const bool wasVisible = object->visible();
    // The box was measured before hiding, so both passes visit the same points in the same order
    // and can be compared by index.
    object->setVisible(false);
    const std::vector<std::uint32_t> hidden = sample();
    object->setVisible(wasVisible);
    if (shown.empty()) {
        return 0;
    }
    const auto changed =
        std::ranges::count_if(std::views::iota(std::size_t{0}, shown.size()),
                              [&](std::size_t index) { return shown[index] != hidden[index]; });
    return static_cast<double>(changed) / static_cast<double>(shown.size());
}

std::filesystem::path Screen::shot(const std::string& name) const {
    std::filesystem::path file = buildFolder() / "shots" / (name + ".png");
    // The name may hold folders of its own, as the shots of failures do, so the folder is taken
    // from the finished path.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asText(picture()->encodePng());
    return file;
}

std::filesystem::path Screen::shot(const std::string& name, WindowSize size) const {
    const Instances::Scope scope(client_->instances());
    const WindowSize before = client_->deviceWindow.size();
    client_->deviceWindow.resize(size);
    std::filesystem::path file = shot(name);
    // The window gets its former size back, so the rest of the test goes on at the size it had.
    client_->deviceWindow.resize(before);
    return file;
}

std::string Screen::outline() const {
    const Instances::Scope scope(client_->instances());
    std::string lines;
    for (const Ref<DisplayObject>& object : objects()) {
        const Rect box = object->stageBounds();
        // Each line is indented by the object's depth counted from the stage, so the outline of a
        // branch starts already indented.
        lines += fmt::format("{}{} ({:.0f}, {:.0f}) {:.0f}x{:.0f} {}\n",
                             std::string(object->ancestry().size(), ' '), label(*object), box.x, box.y,
                             box.width, box.height, wordsOf(object));
    }
    return lines;
}

void Screen::fail(const std::string& reason) const {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    // A benchmark uses the harness outside any test.
    const std::string name =
        test != nullptr ? fmt::format("failed/{}.{}", test->test_suite_name(), test->name()) : "failed/bench";
    // The texts come from this screen's branch only, while the shot shows the whole window. For a
    // test `Opens` in the suite `Bag` it is `shots/failed/Bag.Opens.png`.
    throw std::runtime_error(
        fmt::format("{}\nTexts: {}\nScreen: {}", reason, text::join(texts(), " | "), shot(name).string()));
}

} // namespace korivan::test
