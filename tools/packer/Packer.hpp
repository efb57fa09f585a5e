/// Brings an app folder up to date with the project's `art/` and `sample/`.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "packer/Job.hpp"

namespace korivan::packer {

/// Keeps notes beside the app folder of what each source read and wrote, and converts a source again
/// only when one of those files, or the packer's own code, has changed.
class Packer {
public:
    Packer(const Path& project, const Path& appFolder);

    /// Converts whatever it can, and removes what no source makes any more.
    void run();

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    struct Notes {
        std::string digest;
        std::set<Path> inputs;
        std::set<Path> outputs;
    };

    std::vector<Path> filesUnder(const Path& folder) const;
    void packBuiltInArt();
    void packSamples();
    void packAssetsConfiguration();
    /// `context` is whatever else than its files the result depends on.
    void convert(Job job, const std::function<void(Job&)>& converter, const std::string& context = {});
    std::string digestOf(const std::set<Path>& inputs, const std::string& context);
    void removeLeftovers() const;
    void readNotes();
    void writeNotes() const;

    Path project_;
    Path appFolder_;
    Path workFolder_;
    std::string codeDigest_;
    std::map<Path, std::size_t> fileDigests_;
    std::map<Path, Notes> lastRun_;
    std::map<Path, Notes> thisRun_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

} // namespace korivan::packer
