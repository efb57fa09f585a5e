// "*.figures.xml": animations and portraits of jointed models (see docs/art.md).
#include <fmt/format.h>

#include <atomic>
#include <future>
#include <thread>

#include "base/number.hpp"
#include "display/art/format.hpp"
#include "formats/Zip.hpp"
#include "packer/Converter.hpp"
#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"
#include "packer/art/Expander.hpp"
#include "packer/art/Expression.hpp"
#include "packer/paint/Puppet.hpp"
#include "resources/MovieClipData.hpp"

namespace korivan::packer {
namespace {

/// The rows of a frame table: down, down-left, left, up-left, up. Left is cheated so that the face shows.
constexpr float kRowYaws[] = {0, 38, 70, 132, 180};
constexpr double kScenePitch = 20;
constexpr int kShotSamples = 3;

using Files = std::vector<std::pair<std::string, Bytes>>;

float realOf(pugi::xml_node element, const char* attribute, double ifMissing) {
    return static_cast<float>(numberOf(element, attribute, ifMissing));
}

// Draws the poses of a figure into one PNG per numbered frame and a manifest that places them,
// then zips both. Rows may leave gaps between their numbers, since frames are gathered by number
// first and the timeline is built afterwards.
Bytes animationOf(const Puppet& puppet, pugi::xml_node figure) {
    std::map<std::string, Bytes> entries;
    std::map<int, std::string> frames;
    for (const pugi::xml_node poses : figure.children("poses")) {
        // Holds a first frame number per row: with "1 9" the poses of the down row start at frame
        // 1 and those of the down-left row at frame 9.
        const std::vector<std::string> firstFrames = splitOn(poses.attribute("first").value(), " ");
        for (std::size_t row = 0; row < std::min(firstFrames.size(), std::size(kRowYaws)); ++row) {
            const View view{realOf(poses, "yaw", kRowYaws[row]), realOf(figure, "pitch", kScenePitch),
                            realOf(figure, "scale", 1)};
            int number = number::round(toNumber(firstFrames[row]));
            for (const pugi::xml_node pose : poses.children("pose")) {
                const Stamp stamp = puppet.draw(pose, view);
                // The lookup creates the frame even if nothing was drawn, so an empty pose still
                // keeps its place in the timeline.
                std::string& frame = frames[number];
                if (!stamp.raster.pixels.empty()) {
                    const std::string entry = fmt::format("{}.png", number);
                    entries[entry] = encodePicture(stamp.raster, entry);
                    frame = fmt::format(R"(<picture src="{}" x="{}" y="{}"/>)", entry,
                                        stamp.x + MovieClipData::kRegistrationOffset,
                                        stamp.y + MovieClipData::kRegistrationOffset);
                }
                ++number;
            }
        }
    }
    if (frames.empty()) {
        throw PackError("an animation needs <poses>");
    }
    std::string timeline;
    // Fills gaps: if the poses cover frames 1, 2 and 5, the lookup adds empty frames 3 and 4. The
    // last key stays the same, because the added numbers lie below it.
    for (int number = 1; number <= frames.rbegin()->first; ++number) {
        timeline += fmt::format("<frame>{}</frame>", frames[number]);
    }
    entries[std::string(kArtManifestName)] = toBytes(fmt::format("<art><root>{}</root></art>", timeline));
    return ZipArchive::pack(entries);
}

/// Lays the stamp over the picture, as far as `window` is opaque.
void overlay(Raster& picture, const Stamp& stamp, const Raster* window = nullptr) {
    for (int y = std::max(0, stamp.y); y < std::min(picture.height, stamp.y + stamp.raster.height); ++y) {
        for (int x = std::max(0, stamp.x); x < std::min(picture.width, stamp.x + stamp.raster.width); ++x) {
            const std::uint32_t upper = stamp.raster.pixels[(y - stamp.y) * stamp.raster.width + x - stamp.x];
            const int index = y * picture.width + x;
            // The window is read with the picture's index, so both must have the same size.
            const float cover = opacityOf(upper) * (window != nullptr ? opacityOf(window->pixels[index]) : 1);
            if (std::uint32_t& lower = picture.pixels[index]; cover > 0) {
                // Lays a translucent pixel over a translucent one. With cover 0.5 over opacity 0.5
                // the result has opacity 0.75, and the upper colour gets 0.5 / 0.75, or two
                // thirds. Skipping a cover of 0 avoids dividing by zero.
                const float opacity = cover + opacityOf(lower) * (1 - cover);
                lower = mix(Colour::ofPixel(lower), Colour::ofPixel(upper), cover / opacity).pixel(opacity);
            }
        }
    }
}

// Stacks three layers of one size: the sheet under the figure, the figure itself, cut by the
// window, and the sheet over it.
Bytes shotOf(const Puppet& puppet, pugi::xml_node shot) {
    const int width = number::round(numberOf(shot, "w"));
    const int height = number::round(numberOf(shot, "h"));
    const auto sheet = [&](const char* name) {
        Raster raster{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
        if (!shot.child(name).empty()) {
            overlay(raster, {rasterise(shot.child(name))});
        }
        return raster;
    };
    Stamp stamp = puppet.draw(shot.child("pose"), {realOf(shot, "yaw", 0), realOf(shot, "pitch", 0),
                                                   realOf(shot, "scale", 1), kShotSamples});
    stamp.x += number::round(numberOf(shot, "x"));
    stamp.y += number::round(numberOf(shot, "y"));
    Raster picture = sheet("under");
    const Raster window = sheet("window");
    // Without a window the null pointer lets the whole figure through; the empty sheet would hide
    // it.
    overlay(picture, stamp, shot.child("window").empty() ? nullptr : &window);
    overlay(picture, {sheet("over")});
    return encodePicture(picture, ".png");
}

/// "a/1|2/b.art" stands for "a/1/b.art" and "a/2/b.art".
std::vector<std::string> pathsOf(std::string_view pattern) {
    // Splits off the last part and expands the folders before it by recursion, so choices in
    // several parts multiply: a|b/1|2 gives a/1, a/2, b/1 and b/2.
    const std::size_t slash = pattern.rfind('/');
    if (slash == std::string_view::npos) {
        // An empty folder counts as one choice, which keeps the leading slash of an absolute path.
        return pattern.empty() ? std::vector<std::string>{""} : splitOn(pattern, "|");
    }
    std::vector<std::string> paths;
    for (const std::string& folder : pathsOf(pattern.substr(0, slash))) {
        for (const std::string& name : splitOn(pattern.substr(slash + 1), "|")) {
            paths.push_back(fmt::format("{}/{}", folder, name));
        }
    }
    return paths;
}

void addCopies(Files& files, pugi::xml_node element, const Bytes& content) {
    for (const std::string& path : pathsOf(element.attribute("name").value())) {
        files.emplace_back(path, content);
    }
}

Files filesOf(const Puppet& puppet, pugi::xml_node figure) {
    Files files;
    if (!figure.attribute("name").empty()) {
        addCopies(files, figure, animationOf(puppet, figure));
    }
    for (const pugi::xml_node shot : figure.children("shot")) {
        addCopies(files, shot, shotOf(puppet, shot));
    }
    return files;
}

void convertFigures(Job& job) {
    const auto document = expandSource(job);
    std::vector<std::packaged_task<Files()>> tasks;
    for (const pugi::xml_node figure : document->document_element().children()) {
        // The puppet is built here, on the calling thread; the workers only draw with it. The
        // figure is a handle into the document, which therefore has to outlive the workers.
        tasks.emplace_back([figure, puppet = Puppet(figure)] { return filesOf(puppet, figure); });
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives each index to one worker, so no task runs twice.
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            tasks[i]();
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying a jthread joins it, so the tasks are finished from here on and the job is used by
    // this thread alone.
    workers.clear();
    for (auto& task : tasks) {
        // get rethrows what a task threw. As the results are read in document order, the first
        // failing figure decides the error, whichever thread finished first.
        for (const auto& [name, content] : task.get_future().get()) {
            job.write(name, content);
        }
    }
}

const Converter kFigures{".figures.xml", convertFigures};

} // namespace
} // namespace korivan::packer
