#pragma once

#include <utility>
#include <vector>

#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "module/announcement/service/NoticeDelegate.h"

namespace kordane {

/// Fetches the VIP table and keeps it, without the row of level 0, which grants nothing.
class GetVipInfoCmd : public Command<amf::Value> {
public:
    explicit GetVipInfoCmd(Callback<amf::Value> callBack = {}) : _callBack(std::move(callBack)) {
        showLoading();
        NoticeDelegate(*this).listVips();
    }

private:
    void result(amf::Value answer) override {
        std::vector<amf::Value> vips = answer["vips"].items();
        if (vips.empty()) return unreadable();
        vips.erase(vips.begin());
        GameModel::ins().vipListData = answer.set("vips", std::move(vips));
        _callBack(answer);
    }

    void emptyResult() override { InfoTips::ins().showInfo("获取vip信息失败"); }

    Callback<amf::Value> _callBack;
};

} // namespace kordane
