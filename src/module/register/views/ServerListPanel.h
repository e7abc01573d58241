#pragma once

#include "module/register/model/ServerList.h"
#include "platform/controls/List.h"

namespace kordane {

/// The popup with the recent servers and all servers. A tap on one enters it and closes the panel.
class ServerListPanel : public Node {
public:
    ServerListPanel();

    void showServers(const ServerList& servers);

private:
    Ref<List<Ref<Server>>> addList(const Rect& area);

    Ref<List<Ref<Server>>> _recent;
    Ref<List<Ref<Server>>> _all;
};

} // namespace kordane
