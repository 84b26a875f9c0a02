/*
 * Runs the content build over the folders named on the command line, prints its warnings and then
 * its errors, and reports the outcome twice: by the exit status and by the package file. A failed
 * build removes the package, and an accepted one gives it the current time.
 */
#include "engine/app/Application.h"
#include "engine/assets/Package.h"
#include "tools/pack/ContentBuild.h"

#include <CLI/CLI.hpp>

using namespace velmora;

int main(int argc, char** argv) {
    ContentBuild::Folders folders;
    CLI::App commandLine("Checks Velmora's content and packs it. The build runs this by itself.");
    commandLine.add_option("--project", folders.project, "The folder that holds content/ and src/")->required();
    commandLine.add_option("--output", folders.output, "Where the packages go")->required();
    commandLine.add_option("--cache", folders.cache, "Where art and sounds are kept between builds")->required();
    CLI11_PARSE(commandLine, argc, argv);

    ContentBuild build(folders);
    bool clean = build.Run();
    for (const std::string& warning : build.Warnings()) {
        std::fprintf(stderr, "content warning: %s\n", warning.c_str());
    }
    for (const std::string& error : build.Errors()) {
        std::fprintf(stderr, "content error: %s\n", error.c_str());
    }

    // The build tool takes the package's time as the sign that the content has passed.
    Files::Path package = folders.output / Package::kResourcesFile;
    if (!clean && !Settings::Flag("ALLOW_CONTENT_ERRORS")) {
        Files::Remove(package);
        return EXIT_FAILURE;
    }
    // Reached with errors as well when ALLOW_CONTENT_ERRORS is on. This call throws if there is no
    // package, so the build must have left one.
    std::filesystem::last_write_time(package, std::filesystem::file_time_type::clock::now());
    return EXIT_SUCCESS;
}
