#include <gtest/gtest.h>

#include "platform/net/Url.h"

namespace kordane {
namespace {

TEST(Url, OnlyAHostOfThisMachineIsLoopbackWhateverStandsAroundIt) {
    for (const char* local :
         {"http://127.0.0.1:8787/a/app/game/ms/pay", "https://127.255.0.9/pay?key=a@b", "http://localhost:1/",
          "http://LocalHost/pay", "http://[::1]:8787/pay", "http://user:secret@127.0.0.1/pay"}) {
        EXPECT_TRUE(isLoopbackUrl(local)) << local;
    }
    for (const char* foreign :
         {"http://127.0.0.1@evil.example/pay", "http://127.0.0.1:8787@evil.example/pay",
          "http://127.0.0.1.evil.example/pay", "http://127.evil.example/pay", "https://pay.example.com/?h=127.0.0.1",
          "http://localhost.evil.example/", "http://local/", "http://128.0.0.1/", "http://[::2]/",
          "http://[::ffff:10.0.0.1]/", "http://127.0.0.1:65536/pay", "http://127.0.0.1:port/pay", "127.0.0.1:8787/pay",
          "ftp://127.0.0.1/pay", "file:///tmp/pay", "", "http://"}) {
        EXPECT_FALSE(isLoopbackUrl(foreign)) << foreign;
    }
}

} // namespace
} // namespace kordane
