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
    /// With no overlay and no tip, for a fetch that the player did not ask for.
    static constexpr bool QUIETLY = true;

    explicit GetVipInfoCmd(Callback<amf::Value> callBack = {}, bool quietly = false)
        : _callBack(std::move(callBack)), _quietly(quietly) {
        if (!quietly) showLoading();
        NoticeDelegate(*this).listVips();
    }

private:
    void result(amf::Value answer) override {
        std::vector<amf::Value> vips = answer["vips"].items();
        if (vips.empty()) return unreadable();
        vips.erase(vips.begin());
        if (!replacing(Holding::VIP)) return _callBack(GameModel::ins().vipListData);
        GameModel::ins().vipListData = answer.set("vips", std::move(vips));
        _callBack(answer);
    }

    void emptyResult() override {
        if (!_quietly) InfoTips::ins().showInfo("获取vip信息失败");
    }
    bool omitDefaultFault() const override { return _quietly; }

    Callback<amf::Value> _callBack;
    bool _quietly;
};

} // namespace kordane
