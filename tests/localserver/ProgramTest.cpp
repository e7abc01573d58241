/*
 * Starts the built server as a child process and tests it from outside, through HTTP, its output,
 * its exit code and its files. `ServerProcess` waits for the first line of output, which gives
 * either the address it listens on or the reason why it stopped. Its `ask` posts one call and then
 * reads the line that the server prints for it, so these calls have to be made one after another.
 * Destroying the object kills the server, so a test that starts another one on the same database
 * sees only what had reached the files. `Program` gives each test a folder of its own and removes
 * it afterwards.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include "foundation/vos/VosMap.h"
#include "localserver/rules/Call.h"
#include "platform/amf/Codec.h"
#include "platform/core/Installation.h"

namespace kordane::localserver {
namespace {

/// The real program, with both of its output streams in one pipe, and `input` for its standard input.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> options, const std::string& input = "") {
        options.insert(options.begin(), Installation().folder() + "/kordane-server");
        std::vector<char*> argv;
        // The pointers lead into `options`, which must not be changed from here until the process
        // has been started. The list ends with a null pointer, as posix_spawn requires.
        for (std::string& option : options) argv.push_back(option.data());
        argv.push_back(nullptr);

        int ends[2];
        int inputEnds[2];
        // The flag closes the original pipe ends in the child, while the copies made by dup2 stay
        // open. A child that kept the writing end of its own input would never see that input end.
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(inputEnds, O_CLOEXEC), 0);
        EXPECT_EQ(write(inputEnds[1], input.data(), input.size()), std::ssize(input)); // well within a pipe's room
        close(inputEnds[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // If this end stayed open here, `readLine` would wait for ever after the program's exit
        // instead of meeting the end of the output.
        close(ends[1]);
        close(inputEnds[0]);
        _output = ends[0];
        // Waits until the program has reported, so the port is known and open before the
        // constructor returns.
        firstLine = readLine();
    }

    /// Gives the program no chance to tidy up.
    ~ServerProcess() {
        // A pid of 0 means that the process has been waited for already. The check is vital,
        // because `kill` with 0 would signal the whole process group of the test itself.
        // `exitCode` is called only to collect the dead child.
        if (_pid != 0 && kill(_pid, SIGKILL) == 0) exitCode();
        close(_output);
    }

    std::string readLine() const {
        std::string line;
        // Reads one byte at a time so that nothing of the next line is taken out of the pipe. At
        // the end of the output it returns what it has, which may be an empty line.
        for (char letter = 0; read(_output, &letter, 1) == 1 && letter != '\n';) line += letter;
        return line;
    }

    int exitCode() {
        int status = 0;
        // Waits for the program to end and forgets its pid at once, so that the destructor cannot
        // signal another process that has been given the same number.
        waitpid(std::exchange(_pid, 0), &status, 0);
        return WEXITSTATUS(status);
    }

    std::string port() const { return firstLine.substr(firstLine.rfind(':') + 1); }
    /// The most memory that the program has held at once.
    int peakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            // The kernel gives this peak in kilobytes, so 51200 becomes 50. Since it is a peak, it
            // can be read after the load has passed.
            if (line.starts_with("VmHWM:")) return std::stoi(line.substr(line.find_first_of("0123456789"))) / 1024;
        }
        return -1;
    }
    httplib::Client http() const { return httplib::Client("http://127.0.0.1:" + port()); }

    amf::Value ask(const std::string& name, std::vector<amf::Value> arguments = {}) const {
        // Every call starts with a map that names the user, here always the first user id in the
        // database.
        arguments.insert(arguments.begin(), amf::Value::map({{"vl_userid", std::to_string(Database::FIRST_USER_ID)}}));
        const std::string body = amf::encodePacket({.messages = {amf::Message::call(name, arguments)}});
        const httplib::Result response = http().Post(AMF_PATH, body, amf::CONTENT_TYPE);
        // Takes this call's line out of the pipe. It also checks that the call succeeded, since a
        // refused one would not end in "ok".
        EXPECT_EQ(readLine(), name + " ok");
        return amf::decodePacket(response->body, VosMap::ins()).messages.at(0).body;
    }

    std::string firstLine;

private:
    pid_t _pid = 0;
    int _output = -1;
};

class Program : public testing::Test {
protected:
    Program() { std::filesystem::create_directory(folder); }
    ~Program() override { std::filesystem::remove_all(folder); }

    // The process id keeps test programs that run side by side out of each other's folders.
    const std::string folder = testing::TempDir() + "kordane-server-" + std::to_string(getpid());
    const std::string database = folder + "/server.db";
};

TEST_F(Program, KeepsEveryAnsweredCallThroughAKill) {
    // The password itself contains a colon, so the option has to be split at the first one only.
    const std::vector<std::string> options = {"--port", "0", "--db", database, "--demo", "me@example.com:a:b"};
    int crystals = 5000;
    for (int life = 0; life < 3; ++life) {
        // Killed at the end of each round, so the next round finds only what the database file
        // kept.
        const ServerProcess server(options);
        ASSERT_THAT(server.firstLine, testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+"));
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(database).permissions(), perms::owner_read | perms::owner_write);
        server.ask("commonClient.loginUser", {"me@example.com", "a:b"});
        const amf::Value init = server.ask("mainClient.init");
        EXPECT_EQ(init["userBase"]["gameMoney"].toInt(), crystals);

        const std::string order = server.ask("paymentClient.generateEncryptUserOrder", {2}).toText();
        EXPECT_EQ(server.http().Get(init["payUrl"].toText() + "&orderId=" + order)->status, 200);
        const int left = server.ask("shopClient.buyEnergyProp", {5})["gameMoney"].toInt();
        // The first order brings 120 crystals and later ones 60, while the energy costs 190: 5000
        // + 120 - 190 = 4930, then 4930 + 60 - 190 = 4800. The lower sum in later rounds shows
        // that the first payment was remembered too.
        EXPECT_EQ(left, crystals + (life == 0 ? 120 : 60) - 190);
        crystals = left;
    }
}

TEST_F(Program, KeepsItsFilesToTheOwnerWhateverTheyAllowedBefore) {
    const std::vector<std::string> options = {"--port", "0", "--db", database, "--demo", "me@example.com:a"};
    const std::string files[] = {database, database + "-wal", database + "-shm"};
    using std::filesystem::perms;
    {
        // SQLite removes its -wal and -shm files when the last connection closes in good order.
        // Killing the server leaves them behind, so all three files are there to be opened up to
        // everyone.
        const ServerProcess killed(options);
        killed.ask("commonClient.loginUser", {"me@example.com", "a"});
    }
    for (const std::string& file : files) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        std::filesystem::permissions(file, perms::all);
    }
    const ServerProcess server(options);
    server.ask("commonClient.loginUser", {"me@example.com", "a"});
    for (const std::string& file : files) {
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << file;
    }
}

/// A call whose last argument is a dictionary of so many entries, three bytes each.
std::string swellingCall(size_t entries) {
    const std::string placeholder = "@swelling@";
    std::string bytes = amf::encodePacket(
        {.messages = {amf::Message::call("userClient.userInfo", {amf::Value::map({{"vl_userid", 1}}), placeholder})}});
    // The count is shifted left by one, and the lowest bit says that the entries follow in place.
    const uint32_t header = static_cast<uint32_t>(entries) << 1 | 1;
    // Writes the header as seven bits to a byte, with the top bit set on all but the last. For
    // 300000 entries the header is 600001, which splits into 36, 79 and 65. The form is fixed at
    // three bytes, so it holds for fewer than 2^20 entries.
    std::string dictionary = {'\x11', static_cast<char>(header >> 14 | 0x80),
                              static_cast<char>((header >> 7 & 0x7F) | 0x80), static_cast<char>(header & 0x7F), '\0'};
    for (size_t i = 0; i < entries; ++i) dictionary += "\x04\x01\x02"; // 1: false
    const size_t at = bytes.find(placeholder) - 2;                     // after its marker and length
    return bytes.replace(at, placeholder.size() + 2, dictionary);
}

TEST_F(Program, MessagesThatSwellLeaveItSmall) {
    const ServerProcess server({"--port", "0"});
    const std::string swelling = swellingCall(300'000);
    // Under a million bytes on the wire, so the load lies in what the entries would take up once
    // decoded.
    ASSERT_LT(swelling.size(), 1'000'000);
    std::vector<std::future<int>> sent;
    for (int i = 0; i < 32; ++i) {
        sent.push_back(std::async(std::launch::async, [&] {
            httplib::Client client = server.http();
            client.set_read_timeout(std::chrono::seconds(60));
            const httplib::Result response = client.Post(AMF_PATH, swelling, amf::CONTENT_TYPE);
            // No response at all becomes 0, which fails the check for 400 in the test's own
            // thread.
            return response ? response->status : 0;
        }));
    }
    for (auto& status : sent) EXPECT_EQ(status.get(), 400);
    EXPECT_LT(server.peakMegabytes(), 300);
    // The same message with few entries is accepted, so the refusals came from the size and not
    // from the form.
    EXPECT_EQ(server.http().Post(AMF_PATH, swellingCall(100), amf::CONTENT_TYPE)->status, 200);
}

TEST_F(Program, ReadsDemoPasswordsThatNoOtherUserCanList) {
    const std::string passwords = folder + "/passwords";
    // Both kinds of line ending are used, and neither may become part of a password.
    std::ofstream(passwords) << "first\r\nthird\n";
    // The file's lines go in order to those accounts that have no password of their own: "first"
    // to one and "third" to three, while two keeps "second" and uses up no line.
    const std::vector<std::string> fromFile = {"--port",
                                               "0",
                                               "--demo",
                                               "one@example.com",
                                               "--demo",
                                               "two@example.com:second",
                                               "--demo",
                                               "three@example.com",
                                               "--demo-password-file",
                                               passwords};
    // The standard input holds a different password, which must be ignored when a file is named.
    const ServerProcess server(fromFile, "not this\n");
    server.ask("commonClient.loginUser", {"one@example.com", "first"});
    server.ask("commonClient.loginUser", {"two@example.com", "second"});
    server.ask("commonClient.loginUser", {"three@example.com", "third"});

    const ServerProcess fromInput({"--port", "0", "--demo", "me@example.com"}, "typed\n");
    fromInput.ask("commonClient.loginUser", {"me@example.com", "typed"});

    // One line for two accounts: the start fails and names the account that was left without a
    // password.
    ServerProcess tooFew({"--port", "0", "--demo", "me@example.com", "--demo", "you@example.com"}, "mine\n");
    EXPECT_EQ(tooFew.firstLine, "kordane-server: no password for --demo you@example.com");
    EXPECT_EQ(tooFew.exitCode(), 1);
}

TEST_F(Program, RefusesWhatItCannotServe) {
    const ServerProcess running({"--port", "0"});
    EXPECT_EQ(running.http().Get("/ping.gif?event=zninit")->status, 200);
    EXPECT_EQ(running.http().Post(AMF_PATH, "<html>", amf::CONTENT_TYPE)->status, 400);
    EXPECT_EQ(running.http().Get(PAY_PATH)->status, 403);

    // A file full of the letter x is no database, so the server must stop and name it.
    std::ofstream(database) << std::string(4096, 'x');
    // The first row asks for the port that `running` still holds, so that server has to live until
    // the loop is done.
    const std::pair<std::vector<std::string>, std::string> failures[] = {
        {{"--port", running.port()}, "port " + running.port()},
        {{"--port", "0", "--db", database}, database},
        {{"--port", "0", "--db", folder + "/missing/server.db"}, "missing/server.db"},
    };
    for (const auto& [options, named] : failures) {
        ServerProcess failed(options);
        ASSERT_THAT(failed.firstLine,
                    testing::AllOf(testing::StartsWith("kordane-server: "), testing::HasSubstr(named)));
        // An empty line here means that the output has ended, so the failure is told in a single
        // line.
        EXPECT_EQ(failed.readLine(), "");
        EXPECT_EQ(failed.exitCode(), 1);
    }
}

} // namespace
} // namespace kordane::localserver
