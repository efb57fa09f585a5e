// korivan-pack: builds the app folder from art/ and sample/, and draws contact sheets of symbols.
#include "packer/ContactSheet.hpp"
#include "packer/Packer.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace korivan::packer {
namespace {

// Runs the packer to its end and prints what it collected. strict does not reach the packer: it
// labels warnings as errors and makes them fail the exit code.
int build(const Path& project, const Path& appFolder, bool strict) {
    Packer packer(project, appFolder);
    packer.run();
    for (const std::string& warning : packer.warnings()) {
        fmt::print(stderr, "{}: {}\n", strict ? "error" : "warning", warning);
    }
    for (const std::string& error : packer.errors()) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return packer.errors().empty() && (!strict || packer.warnings().empty()) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(int argc, char** argv) {
    CLI::App app("Packs Korivan's art and sample world.");
    // Exactly one subcommand has to be given, so a successful parse without build means sheet.
    app.require_subcommand(1);

    Path project;
    Path appFolder;
    bool strict = false;
    CLI::App* building = app.add_subcommand("build", "Bring an app folder up to date");
    building->add_option("project", project, "The folder that holds art/ and sample/")
        ->required()
        ->check(CLI::ExistingDirectory);
    // Unlike the project, this folder is not checked for existence.
    building->add_option("app-folder", appFolder, "The folder to fill")->required();
    building->add_flag("--strict", strict, "Fail if a symbol is drawn twice");

    SheetRequest sheet;
    Path picture;
    CLI::App* drawing = app.add_subcommand("sheet", "Draw symbols of an app folder into a picture");
    drawing->add_option("app-folder", sheet.appFolder, "A packed app folder")->required();
    drawing->add_option("picture", picture, "The PNG file to write")->required();
    drawing->add_option("symbols", sheet.choices, "Names, prefixes that end in *, or paths under art/");
    drawing->add_option("--package", sheet.packages, "Also draw each frame of this package's root");
    drawing->add_option("--scale", sheet.scale, "Enlarge the symbols")->check(CLI::Range(0.1, 8.0));

    // The macro returns from run with CLI11's exit code on a bad argument or a request for help.
    // The variables bound above hold the given values only after this line.
    CLI11_PARSE(app, argc, argv);
    if (building->parsed()) {
        return build(project, appFolder, strict);
    }
    writeFile(picture, asText(drawContactSheet(sheet)));
    return EXIT_SUCCESS;
}

} // namespace
} // namespace korivan::packer

// The font libraries never free their caches, which must not fail a sanitized build.
extern "C" const char* __asan_default_options() { // NOLINT: the sanitizer's own name
    // AddressSanitizer calls this hook at startup for its default options. It switches off the
    // leak check alone; the other checks stay as they are.
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    try {
        // Exceptions from both subcommands end here as one line on stderr and a failing exit code,
        // rather than in std::terminate.
        return korivan::packer::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
