/*
 * Makes the icons for a round's tasks. The factory takes its textures out of the map layer once,
 * and createIcon then picks class and texture by the task's kind. A deploy icon also has a plate,
 * and the count that fills it decides whether a tap finds the task complete.
 */
#include "features/adventure/scene/TaskIcon.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr Point kStatePlace{-30, 55};
// Indexed by Kind, so the order has to follow the enum.
constexpr const char* kTemplates[TaskIconFactory::kKinds] = {"img_fight", "img_deploy", "img_boss", "img_talk"};
} // namespace

TaskIcon::TaskIcon(const Ref<Texture>& picture, const Ref<AdvTaskTemplate>& task)
    : taskTemplate(task)
{
    setName("task_" + std::to_string(task->id));
    add<Image>(picture);
}

DeployTaskIcon::DeployTaskIcon(const Ref<Texture>& picture, const Ref<AdvTaskTemplate>& task)
    : TaskIcon(picture, task)
    , state_(Global::skinManager->getLibraryUI("deploy_state")->clone())
{
    isDeploy = true;
    state_->setPosition(kStatePlace);
    state_->setVisible(false);
    addChild(state_);
}

void DeployTaskIcon::setTaskCount(int count)
{
    // Stored first, because isComplete reads it. With 3 needed, a count of 1 shows "2" left, 3
    // shows the finished text without a number, and -1 hides the plate.
    completeCount_ = count;
    const bool isDone = count >= 0 && isComplete();
    state_->setVisible(count >= 0);
    state_->child("img_count")->setVisible(!isDone);
    state_->text("txt_count")->setText(isDone ? "" : std::to_string(taskTemplate->needCount - std::max(count, 0)));
    state_->text("txt_name")
        ->setText(getLang(isDone ? "functions.adventure.e.k.DeploykIcon_1" : "functions.adventure.e.k.DeploykIcon_0"));
}

TaskIconFactory& TaskIconFactory::instance()
{
    static TaskIconFactory factory;
    return factory;
}

void TaskIconFactory::init(UI& mapLayer)
{
    for (int kind = 0; kind < kKinds; ++kind) {
        const auto picture = mapLayer.image(kTemplates[kind]);
        pictures_[kind] = picture->texture();
        // The texture is kept and the template leaves the layer, so init is meant to run once for
        // each layer.
        picture->removeFromParent();
    }
}

Ref<TaskIcon> TaskIconFactory::createIcon(const Ref<AdvTaskTemplate>& task) const
{
    if (task->icon == ICON_DEPLOY)
        return make<DeployTaskIcon>(pictures_[ICON_DEPLOY], task);
    // Kind 2 takes the boss picture, while -1 or 7 falls back to the fight.
    return make<TaskIcon>(pictures_[task->icon > 0 && task->icon < kKinds ? task->icon : ICON_FIGHT], task);
}

} // namespace vaq
