#pragma once

#include <string>

#include "foundation/service/Command.h"

namespace kordane {

/// Fetches one table of the dictionary from the server.
class GetDicCmd : public Command<amf::Value> {
public:
    GetDicCmd(std::string key, Callback<const std::string&, const amf::Value&> callBack);

private:
    void result(amf::Value answer) override { _callBack(_key, answer); }

    std::string _key;
    Callback<const std::string&, const amf::Value&> _callBack;
};

/// For developers: fetches the entered server's tables one after another and writes them as a file "data", the form
/// in which the client ships them. The game itself never starts it.
class DicDump : public Owner {
public:
    explicit DicDump(std::string folder);

private:
    void fetch(size_t index);

    std::string _folder;
    amf::Value _tables = amf::Value::map();
};

} // namespace kordane
