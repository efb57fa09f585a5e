/*
 * Packs the project incrementally. `convert` runs a source's converter only if the digest of its
 * inputs has changed since the last run or an output is gone, and records the result in
 * `thisRun_`. The steps of `run` build on each other through that map: the configuration lists the
 * outputs found there, leftovers are what only `lastRun_` names, and the notes written at the end
 * become the next `lastRun_`. A converter's exception is collected as an error, and the other
 * sources still get their turn.
 */
#include "packer/Packer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "display/art/format.hpp"
#include "formats/Zip.hpp"
#include "packer/Converter.hpp"
#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"
#include "packer/art/Expander.hpp"
#include "packer/art/Package.hpp"

namespace korivan::packer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotesFile = "notes.xml";
constexpr const char* kAssetsConfiguration = "sample/assets/config/config.xml";
constexpr const char* kCodeFolders[] = {"tools/packer", "tools/common"};

/// Templates and explanations are not packed themselves.
bool makesOutput(const Path& file) {
    const std::string name = file.filename().string();
    return !name.ends_with(kTemplatesEnding) && !name.ends_with(".md") && !name.starts_with('.');
}

void packManifest(Job& job) {
    // `packBuiltInArt` builds the same name, source plus ".zip", to find the part again, so the
    // two must change together.
    job.write(job.source().filename().string() + ".zip",
              packageOf(expandSource(job)->document_element(), job));
}

/// Writes the assets configuration without the data files that are missing, and the archive of the others.
void packDataList(Job& job, const std::map<std::string, Path>& dataFiles) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(job.readText(job.source()).c_str());
        !result) {
        throw PackError(result.description());
    }
    std::map<std::string, Bytes> archived;
    // The selection is complete before the loop starts, so removing items does not disturb it.
    for (const pugi::xpath_node entry : document.select_nodes("/xml/xml/item")) {
        const std::string name = entry.node().text().get();
        if (const auto file = dataFiles.find(name); file != dataFiles.end()) {
            // The path is absolute and points at another source's output. Reading it through the
            // job makes it an input, so a changed data file causes a new archive.
            archived[name] = job.readBytes(file->second);
        } else {
            entry.parent().remove_child(entry.node());
        }
    }
    job.write("config.xml", markupOf(document.document_element()));
    job.write("config.orkz", ZipArchive::pack(archived));
}

} // namespace

Packer::Packer(const Path& project, const Path& appFolder)
    : project_(fs::weakly_canonical(fs::absolute(project))),
      appFolder_(fs::weakly_canonical(fs::absolute(appFolder))) {
    // A path ending in a slash has an empty file name. Without this step "out/" would give the
    // work folder "out/-work", inside the app folder, instead of "out-work".
    if (!appFolder_.has_filename()) {
        appFolder_ = appFolder_.parent_path();
    }
    workFolder_ = Path(appFolder_) += "-work";
}

void Packer::run() {
    std::set<Path> code;
    for (const char* folder : kCodeFolders) {
        for (const Path& file : filesUnder(folder)) {
            code.insert(project_ / file);
        }
    }
    // Every later digest begins with this one, so a change to the packer's own code repacks
    // everything. It must be set before the first `convert`.
    codeDigest_ = digestOf(code, "");
    readNotes();
    packBuiltInArt();
    packSamples();
    packAssetsConfiguration();
    removeLeftovers();
    writeNotes();
}

std::vector<Path> Packer::filesUnder(const Path& folder) const {
    std::vector<Path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(project_ / folder, missing)) {
        if (entry.is_regular_file() && makesOutput(entry.path())) {
            files.push_back(entry.path().lexically_relative(project_));
        }
    }
    // Directory order is unspecified. Sorting keeps the names joined by `packBuiltInArt`, and with
    // them its digest, the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

void Packer::packBuiltInArt() {
    std::vector<Path> parts;
    std::string partNames;
    for (const Path& source : filesUnder("art")) {
        if (source.extension() == ".xml") {
            convert(Job(project_, source, workFolder_, source.parent_path()), packManifest);
            parts.push_back((workFolder_ / source) += ".zip");
            partNames += source.string();
        }
    }
    // The merge needs every part, so it is skipped once a manifest has failed.
    if (errors_.empty()) {
        const auto merge = [&](Job& job) {
            warnings_ = mergePackages(parts, artPackageUrl(kBuiltInArt), job);
        };
        // "art" is a folder and serves as the key in the notes and as the name in error messages.
        // The part names go in as context because a newly added part is not among the last run's
        // inputs and would otherwise go unnoticed.
        convert(Job(project_, "art", appFolder_, ""), merge, partNames);
        if (!warnings_.empty()) {
            thisRun_["art"].digest.clear(); // so that the next run warns again
        }
    }
}

void Packer::packSamples() {
    for (const Path& source : filesUnder("sample")) {
        // "sample/assets/icon/goods.draw.xml" gets the folder "assets/icon", so the app folder
        // mirrors the tree below "sample".
        const Path folder = source.lexically_relative("sample").parent_path();
        if (source != kAssetsConfiguration) {
            convert(Job(project_, source, appFolder_, folder), Converter::forFile(source));
        }
    }
}

/// Comes last, because it lists and archives what the other sources have made.
void Packer::packAssetsConfiguration() {
    if (!fs::exists(project_ / kAssetsConfiguration)) {
        return;
    }
    const Path folder = Path(kAssetsConfiguration).lexically_relative("sample").parent_path();
    std::map<std::string, Path> dataFiles;
    std::string names;
    for (const auto& [source, notes] : thisRun_) {
        for (const Path& output : notes.outputs) {
            // Takes only files directly in the configuration's folder, not those in folders below
            // it.
            if (output.parent_path() == appFolder_ / folder) {
                dataFiles[output.filename().string()] = output;
                names += output.filename().string();
            }
        }
    }
    // The names are context, so a data file that is new or gone forces a new list even if the
    // recorded inputs are unchanged.
    convert(
        Job(project_, kAssetsConfiguration, appFolder_, folder),
        [&](Job& job) { packDataList(job, dataFiles); }, names);
}

void Packer::convert(Job job, const std::function<void(Job&)>& converter, const std::string& context) {
    if (const auto last = lastRun_.find(job.source()); last != lastRun_.end()) {
        const Notes& notes = last->second;
        // What a converter reads is known only after it has run, so the inputs of the last run are
        // hashed again with their present content. If none has changed, the converter would read
        // the same files again.
        if (notes.digest == digestOf(notes.inputs, context) &&
            std::ranges::all_of(notes.outputs, [](const Path& output) { return fs::exists(output); })) {
            // The old notes are carried over; without them `removeLeftovers` would delete the
            // outputs of every source that was skipped.
            thisRun_[job.source()] = notes;
            return;
        }
    }
    bool converted = true;
    try {
        converter(job);
    } catch (const std::exception& error) {
        errors_.push_back(fmt::format("{}: {}", job.source().string(), error.what()));
        converted = false;
    }
    // An empty digest never equals a computed one, so a failed source is tried again next time
    // even if nothing has changed.
    thisRun_[job.source()] = {converted ? digestOf(job.inputs(), context) : "", job.inputs(), job.outputs()};
}

std::string Packer::digestOf(const std::set<Path>& inputs, const std::string& context) {
    const std::hash<std::string> hash;
    std::string all = codeDigest_ + context;
    for (const Path& input : inputs) {
        // Each file is hashed once per run and then remembered, so a file made during the run may
        // be hashed only after it has been written. That is why parts and data files are first
        // looked at by the steps that come after their converters. A missing file counts as 0.
        const auto [known, isNew] = fileDigests_.try_emplace(input, 0);
        if (isNew && fs::is_regular_file(input)) {
            known->second = hash(readFile(input));
        }
        // The space keeps neighbouring digests apart: "1 23" and "12 3" would otherwise read the
        // same.
        all += fmt::format(" {:x}", known->second);
    }
    return fmt::format("{:x}", hash(all));
}

void Packer::removeLeftovers() const {
    // Gathered over all sources first, because an output may now come from a different source than
    // last time.
    std::set<Path> wanted;
    for (const auto& [source, notes] : thisRun_) {
        wanted.insert(notes.outputs.begin(), notes.outputs.end());
    }
    for (const auto& [source, notes] : lastRun_) {
        for (const Path& output : notes.outputs) {
            if (!wanted.contains(output)) {
                // Only files named in the notes are removed, so anything else in the app folder
                // stays. One that is already gone is no error.
                fs::remove(output);
            }
        }
    }
}

void Packer::readNotes() {
    pugi::xml_document document;
    // The result is not checked: without a notes file the document is empty, the comparison below
    // fails, and with `lastRun_` empty every source is converted.
    document.load_file((workFolder_ / kNotesFile).c_str());
    // The notes of a build folder that was copied or moved name files that are not ours.
    if (document.document_element().attribute("app").value() != appFolder_.string()) {
        return;
    }
    for (const pugi::xml_node source : document.document_element().children()) {
        Notes& notes = lastRun_[source.attribute("path").value()];
        notes.digest = source.attribute("digest").value();
        for (const pugi::xml_node file : source.children()) {
            (std::string_view(file.name()) == "in" ? notes.inputs : notes.outputs).insert(file.text().get());
        }
    }
}

void Packer::writeNotes() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("notes");
    root.append_attribute("app") = appFolder_.c_str();
    for (const auto& [path, notes] : thisRun_) {
        pugi::xml_node source = root.append_child("source");
        source.append_attribute("path") = path.c_str();
        source.append_attribute("digest") = notes.digest.c_str();
        for (const Path& input : notes.inputs) {
            source.append_child("in").text() = input.c_str();
        }
        for (const Path& output : notes.outputs) {
            source.append_child("out").text() = output.c_str();
        }
    }
    // Written last, so a run that breaks off earlier leaves the old notes, and the next run
    // compares against those.
    writeFile(workFolder_ / kNotesFile, markupOf(root));
}

} // namespace korivan::packer
