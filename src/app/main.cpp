/*
 * Reads the command line, fills the scope with the device's services, puts the application on the
 * native stage and runs the window until it ends. The services must be in place before `Kordane`
 * is made, since its constructor already uses them. A standard exception from any of this ends up
 * in `main`, which prints it and returns a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Kordane.h"
#include "foundation/consts/Settings.h"
#include "module/register/views/LoginSkin.h"
#include "platform/audio/Audio.h"
#include "platform/device/Window.h"
#include "platform/display/Display.h"
#include "platform/display/Sheets.h"
#include "platform/net/CurlTransport.h"
#include "platform/storage/CredentialStorage.h"
#include "platform/storage/LocalRecord.h"

namespace kordane {
namespace {

struct Options {
    std::string server;
    std::string dataDir;
    std::vector<int> screen{640, 960};
};

// An unset or empty XDG_DATA_HOME falls back to HOME, and a missing HOME to the working directory.
// XDG_DATA_HOME=/data gives /data/kordane; HOME=/home/me alone gives
// /home/me/.local/share/kordane.
std::string defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/kordane";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/kordane";
}

void play(const Options& options) {
    std::filesystem::create_directories(options.dataDir);
    tuneAllocator();

    // Declared before the window and therefore destroyed after it, so the services outlive the
    // window.
    const Scope scope;
    if (!options.server.empty()) Settings::ins().useServer(options.server);
    // Multiplying by 1.0 turns the whole numbers into doubles, which the braces would not do
    // implicitly.
    Scope::install<Display>(Size{1.0 * options.screen[0], 1.0 * options.screen[1]});
    Scope::install<Sheets>(Sheets::MOST_BYTES, options.dataDir);
    preloadLoginPictures(Display::ins());
    Window window("岚冠 Kordane");
    Scope::provide<Audio>(openSoundCard());
    Scope::install<HttpTransport, CurlTransport>();
    Scope::install<LocalRecord>(options.dataDir, "ZTData");
    Scope::provide<CredentialStorage>(openCredentialStorage(options.dataDir));

    Stage::native().add<Kordane>();
    window.run();
}

} // namespace
} // namespace kordane

int main(int argc, char** argv) try {
    kordane::Options options{.server = {}, .dataDir = kordane::defaultDataDir()};
    CLI::App program("Kordane, a ninja card-battle game", "kordane");
    program.add_option("--server", options.server, "Stands in for the base addresses and the ping host")
        ->type_name("URL");
    program.add_option("--data-dir", options.dataDir, "Where the account and the switches are kept")->type_name("DIR");
    // "720x1280" is split into 720 and 1280. Exactly two values are required, each from 100 to
    // 8192, so `play` can index both without checking.
    program.add_option("--window", options.screen, "The device's screen (640x960)")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(100, 8192))
        ->type_name("WxH");
    CLI11_PARSE(program, argc, argv);

    kordane::play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "kordane: {}\n", error.what());
    return EXIT_FAILURE;
}
