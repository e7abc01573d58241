#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include "localserver/host/GameServer.h"
#include "localserver/host/HttpHost.h"
#include "localserver/rules/NewPlayers.h"
#include "platform/core/Installation.h"

using namespace kordane::localserver; // NOLINT(google-build-using-namespace): main cannot stand inside it

namespace {

constexpr int DEFAULT_PORT = 8787;

int64_t systemTimeMs() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int64_t systemUtcOffsetMs() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff * SECOND_MS;
}

/// An account that is there already keeps its password and its progress.
void addDemo(GameServer& game, const std::string& email, const std::string& password) {
    game.transact(0, [&](Call& call) {
        if (call.database.account(email)) return;
        call.userId = addAccount(call, email, password);
        prepareDemoPlayer(call);
    });
}

/// "EMAIL:PASSWORD" holds its password; for "EMAIL" alone it is the next line of `passwords`, which keeps it out of
/// the program's arguments, which any user of the machine can list.
void addDemos(GameServer& game, const std::vector<std::string>& demos, std::istream& passwords) {
    for (const std::string& demo : demos) {
        const size_t colon = demo.find(':');
        const std::string email = demo.substr(0, colon);
        std::string password;
        if (colon != std::string::npos) {
            password = demo.substr(colon + 1);
        } else if (std::getline(passwords, password)) {
            if (password.ends_with('\r')) password.pop_back();
        } else {
            throw std::runtime_error("no password for --demo " + email);
        }
        addDemo(game, email, password);
    }
}

void serveUntilStopped(GameServer& game, int port) {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr); // before the host's threads, which inherit it

    const HttpHost host(game, port);
    std::cout << "listening on " + host.url() + "\n" << std::flush;
    int received = 0;
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv) try {
    Settings settings;
    settings.dataFolder = kordane::Installation().folder();
    settings.seed = std::random_device()();
    settings.nowMs = systemTimeMs;
    settings.utcOffsetMs = systemUtcOffsetMs();
    settings.log = [](const std::string& line) { std::cout << line + "\n" << std::flush; };
    int port = DEFAULT_PORT;
    std::vector<std::string> demos;
    std::string demoPasswords;

    CLI::App options("A stand-in for Kordane's game server, on this machine only.");
    options.add_option("--port", port, "Port to listen on; 0 is any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    options
        .add_option("--db", settings.databaseFile,
                    "SQLite file to keep the players in; without it they are lost at the end")
        ->type_name("FILE");
    options.add_option("--seed", settings.seed, "Makes draws and fights repeatable");
    options
        .add_option("--demo", demos,
                    "Adds a well-stocked player past the guide; without a password, it is the next line of standard "
                    "input or of --demo-password-file")
        ->type_name("EMAIL[:PASSWORD]");
    options.add_option("--demo-password-file", demoPasswords, "Holds the passwords of --demo, a line to each")
        ->type_name("FILE");
    CLI11_PARSE(options, argc, argv);

    umask(S_IRWXG | S_IRWXO); // the database holds addresses and password hashes
    GameServer game(settings);
    std::ifstream passwordFile;
    if (!demoPasswords.empty()) {
        passwordFile.open(demoPasswords);
        if (!passwordFile) throw std::runtime_error("cannot read " + demoPasswords);
    }
    addDemos(game, demos, demoPasswords.empty() ? std::cin : passwordFile);
    serveUntilStopped(game, port);
} catch (const std::exception& error) {
    std::cerr << "kordane-server: " << error.what() << '\n';
    return 1;
}
