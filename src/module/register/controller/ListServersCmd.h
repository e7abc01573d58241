#pragma once

#include <utility>

#include "module/register/model/ServerList.h"
#include "module/register/service/CommonDelegate.h"

namespace kordane {

/// Asks for the game servers. A fault shows the usual tip and gives an empty list, so that the caller can ask again.
class ListServersCmd : public Command<amf::Value> {
public:
    explicit ListServersCmd(Callback<const ServerList&> done) : _done(std::move(done)) {
        CommonDelegate(*this).listServers();
    }

private:
    void result(amf::Value answer) override {
        _done({answer["lastServers"].list<Server>(), answer["allServers"].list<Server>()});
    }

    bool omitDefaultFault() const override { return true; }
    void fault(const FaultInfo& info) override {
        defaultFault(info);
        _done({});
    }

    Callback<const ServerList&> _done;
};

} // namespace kordane
