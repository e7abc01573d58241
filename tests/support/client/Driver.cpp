#include "support/client/Driver.h"

#include <utility>

#include <gtest/gtest.h>

#include "app/Kordane.h"
#include "component/base/Buttons.h"
#include "component/base/LoadingOverlay.h"
#include "component/base/PopUp.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/consts/Settings.h"
#include "foundation/service/ServerParams.h"
#include "module/dailylogin/model/DailyPrompt.h"
#include "platform/amf/Packet.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sheets.h"
#include "platform/net/CurlTransport.h"
#include "platform/storage/CredentialStorage.h"
#include "platform/storage/LocalRecord.h"

namespace kordane {

ScriptedPeer::Relay Driver::relayOverHttp() {
    return [http = std::make_shared<CurlTransport>()](const std::string& url, const std::string& body) {
        HttpTransport::Response answer;
        if (body.empty()) {
            http->get(url);
        } else {
            http->post(url, std::string(amf::CONTENT_TYPE), body,
                       [&](HttpTransport::Response response) { answer = std::move(response); });
        }
        for (http->pump(); http->pendingCount() > 0; http->pump()) http->waitForActivity(100ms);
        return answer;
    };
}

Driver::Driver(World& world, Size screen) : StageDriver(screen, world.server.nowMs()), _server(world.server) {
    Settings::ins().useServer(_server.url());
    _peer = &Scope::install<HttpTransport, ScriptedPeer>();
    _peer->relayTo(relayOverHttp());
    Scope::install<Sheets>(Sheets::MOST_BYTES, world.dataDir.path());
    Scope::install<LocalRecord>(world.dataDir.path(), "ZTData");
    Scope::provide<CredentialStorage>(openSealedCredentialStorage(world.dataDir.path()));

    Stage::native().add<Kordane>();
    step();
}

void Driver::logIn(const std::string& email, const std::string& password) {
    for (const auto& [field, text] : {std::pair{"emailT", email}, {"passT", password}}) {
        const auto input = std::dynamic_pointer_cast<TextInput>(named(field));
        ASSERT_TRUE(input) << "the login frame is not shown";
        tap(*input);
        key(EditKey::End);
        while (!input->text().empty()) key(EditKey::Backspace);
        type(text);
    }
    key(EditKey::Enter);
}

void Driver::enterGame() {
    ASSERT_TRUE(waitUntil([this] { return seesPicture("enterBtnTexture"); })) << describe();
    choosePicture("enterBtnTexture");
}

void Driver::closePopUps() {
    for (int left = 10; const auto popUp = find<PopUp>(); --left) {
        ASSERT_GT(left, 0) << "a popup does not close: " << describe();
        const auto close = find<TextureBtn>();
        if (close && close->textureKey == "close_up" && popUp->contains(*close))
            tap(*close);
        else
            tapText("确定");
        settle();
    }
}

void Driver::goHome(const std::string& email) {
    logIn(email);
    settle();
    DailyPrompt::today(ServerParams::ins().idObj["vl_userid"].toNumber()).save();
    enterGame();
    closePopUps();
    settle();
    takeSounds();
}

void Driver::choose(const std::string& text) {
    tapText(text);
    settle();
}

void Driver::choosePicture(const std::string& name) {
    tapPicture(name);
    settle();
}

const std::string& Driver::screen() {
    return ScreenConst::ins().currentScreen;
}

bool Driver::seesLoading() {
    return dynamic_cast<LoadingOverlay&>(LoadingManager::ins()).isShown();
}

void Driver::beforeFrame() {
    const int64_t now = clock().uptimeMs();
    _server.advance(std::chrono::milliseconds(now - std::exchange(_lastFrameMs, now)));
}

DemoPlayer::DemoPlayer(const std::function<void(localserver::Player&)>& prepare, Size screen) : Driver(*this, screen) {
    if (prepare) server.edit(userId, prepare);
    goHome();
}

} // namespace kordane
