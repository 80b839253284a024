#include "core/Funnel.h"

#include "core/Config.h"

namespace vaq {

const char* funnelEventId(FunnelStep step)
{
    // The blanks at the end of the last three belong to the ids.
    static constexpr const char* kIds[] = {"游戏流程_打开游戏", "游戏流程_选择服务器", "游戏流程_注册游戏成功",
        "游戏流程_选择角色成功", "游戏流程_开始卡通漫画", "游戏流程_开始假战报 ", "游戏流程_漫画结束 ",
        "游戏流程_第1场强制战斗 "};
    return kIds[static_cast<int>(step) - 1];
}

void reportFunnel(FunnelStep step)
{
    Config::controller->onEvent(
        funnelEventId(step), Value::object({{"步骤编号", step}}), step != FunnelStep::ZoneScreenShown);
}

} // namespace vaq
