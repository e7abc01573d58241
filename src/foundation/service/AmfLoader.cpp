/*
 * Makes a remote call with the shared identity argument in front and turns each kind of reply into
 * the responder's result or fault.
 */
#include "foundation/service/AmfLoader.h"

#include "foundation/service/ServerParams.h"
#include "foundation/vos/VosMap.h"
#include "platform/net/RemotingConnection.h"

namespace kordane {

void AmfLoader::send(std::vector<amf::Value> args, RemoteResponder responder) const {
    // Arguments a and b go out as idObj, a, b.
    args.insert(args.begin(), ServerParams::ins().idObj);
    auto route = [responder = std::move(responder)](const RemoteReply& reply) mutable {
        switch (reply.status) {
            case RemoteReply::Status::Result:
                return responder.result(reply.value);
            case RemoteReply::Status::Fault:
                return responder.fault({reply.value["code"].toText(), reply.value["message"].toText()});
            case RemoteReply::Status::CallFailed:
                // A failed call gets a ready-made fault instead of one read from a reply value.
                return responder.fault(FaultInfo::failedCall());
        }
    };
    RemotingConnection(_endPoint, VosMap::ins()).call(fullUrl(), std::move(args), std::move(route));
}

} // namespace kordane
