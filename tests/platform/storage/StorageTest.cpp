#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/CredentialStorage.h"
#include "platform/storage/LocalRecord.h"
#include "platform/storage/PrivateFile.h"
#include "support/stage/TempFolder.h"

namespace kordane {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    LocalRecord openRecord() const { return {folder.path(), "record"}; }
    std::string contentOf(const std::string& name) const { return PrivateFile(folder.file(name)).read().value(); }

    Scope scope;
    std::vector<std::string>& problems = Scope::get<ProblemLog>().lines;
    TempFolder folder;
};

TEST_F(Storage, TheRecordReachesTheDiskWithAFlushOrTheEndOfTheRun) {
    {
        LocalRecord record = openRecord();
        record.set("email", "忍者@example.com");
        record.set("userId", 9007199254740991.0);
        record.set("showM", 0);
        record.set("gone", true);
        EXPECT_FALSE(openRecord().getText("email"));
        record.flush();
        EXPECT_EQ(openRecord().getText("email"), "忍者@example.com");
        record.set("muteMusic", false);
        record.remove("gone");
    }
    const LocalRecord record = openRecord();
    EXPECT_EQ(record.getNumber("userId"), 9007199254740991.0);
    EXPECT_EQ(record.getNumber("showM"), 0);
    EXPECT_EQ(record.getBool("muteMusic"), std::optional(false));
    EXPECT_FALSE(record.getBool("gone"));
    EXPECT_FALSE(record.getBool("email"));
}

TEST_F(Storage, AFlushNeverWritesIntoTheOldRecord) {
    openRecord().set("run", 1);
    const std::string before = contentOf("record.json");
    fs::create_hard_link(folder.file("record.json"), folder.file("old"));
    openRecord().set("run", 2);
    EXPECT_EQ(contentOf("old"), before);
    EXPECT_EQ(openRecord().getNumber("run"), 2);
}

TEST_F(Storage, ADamagedRecordIsKeptAsideAndReadsAsEmpty) {
    for (const std::string damage : {R"({"email": "a@b)", "[1, 2]", "\xFF\xFE"}) {
        folder.write("record.json", damage);
        EXPECT_FALSE(openRecord().getText("email"));
        openRecord().set("email", "new");
        EXPECT_EQ(contentOf("record.json.damaged"), damage);
        EXPECT_EQ(openRecord().getText("email"), "new");
    }
    EXPECT_EQ(problems.size(), 3U);
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsNoSuccess) {
    folder.write("file", "");
    LocalRecord record(folder.file("file/below"), "record");
    record.set("run", 1);
    EXPECT_FALSE(record.flush());
    EXPECT_FALSE(openSealedCredentialStorage(folder.file("file/below"))->write("qpass", "swordfish"));
}

TEST_F(Storage, SealedPasswordsAreKeptPrivately) {
    openSealedCredentialStorage(folder.path())->write("qpass", "swordfish");
    for (const auto& file : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(contentOf(file.path().filename()), Not(testing::HasSubstr("swordfish")));
    }

    const auto storage = openSealedCredentialStorage(folder.path());
    storage->write("password", "other");
    storage->remove("password");
    EXPECT_EQ(storage->read("password").state, Secret::State::Absent);
    EXPECT_EQ(storage->read("qpass"), (Secret{Secret::State::Found, "swordfish"}));
}

TEST_F(Storage, ASealThatAWholeKeyCannotOpenIsLostForGoodAndAMissingKeyMayComeBack) {
    const auto storage = openSealedCredentialStorage(folder.path());
    storage->write("qpass", "swordfish");
    const std::string key = contentOf("credentials.key");
    const auto index = nlohmann::json::parse(contentOf("credentials.json"));
    std::string damaged = index["qpass"]["sealed"];
    damaged.back() = damaged.back() == '0' ? '1' : '0';

    fs::rename(folder.file("credentials.key"), folder.file("away"));
    EXPECT_EQ(storage->read("qpass").state, Secret::State::Unavailable);
    fs::rename(folder.file("away"), folder.file("credentials.key"));
    EXPECT_EQ(storage->read("qpass").state, Secret::State::Found);

    folder.write("credentials.key", std::string(32, 'x')); // another machine's
    EXPECT_EQ(storage->read("qpass").state, Secret::State::Lost);
    EXPECT_EQ(storage->read("qpass").state, Secret::State::Lost);

    folder.write("credentials.key", key);
    for (const nlohmann::json& entry : {nlohmann::json{{"sealed", damaged}}, nlohmann::json{{"sealed", "zz"}},
                                        nlohmann::json{{"sealed", 7}}, nlohmann::json::object()}) {
        folder.write("credentials.json", nlohmann::json{{"qpass", entry}}.dump());
        EXPECT_EQ(storage->read("qpass").state, Secret::State::Lost) << entry;
    }
}

} // namespace
} // namespace kordane
