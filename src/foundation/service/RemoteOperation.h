#pragma once

#include <vector>

#include "foundation/service/AmfLoader.h"

namespace kordane {

/// One named operation of a service, ready to be called.
class RemoteOperation {
public:
    explicit RemoteOperation(AmfLoader loader) : _loader(std::move(loader)) {}

    void invoke(Ref<IResponder> responder, std::vector<amf::Value> args = {}) const {
        _loader.send(std::move(args), RemoteResponder(std::move(responder), _loader.fullUrl()));
    }

private:
    AmfLoader _loader;
};

} // namespace kordane
