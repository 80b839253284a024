// The icons of the tasks on a round's map.
#pragma once

#include "data/template/AdventureTemplates.h"
#include "display/Tween.h"
#include "ui/layout/UI.h"

namespace vaq {

class TaskIcon : public Sprite {
public:
    TaskIcon(const Ref<Texture>& picture, const Ref<AdvTaskTemplate>& task);

    const Ref<AdvTaskTemplate> taskTemplate;
    bool isDeploy = false;

    /// The completions so far; -1 before the task has begun.
    virtual void setTaskCount(int) {}
    virtual bool isComplete() const { return false; }
    void removeShake() { removeTweens(this); }
};

/// With a plate that says how far the deployment is.
class DeployTaskIcon : public TaskIcon {
public:
    DeployTaskIcon(const Ref<Texture>& picture, const Ref<AdvTaskTemplate>& task);

    void setTaskCount(int count) override;
    bool isComplete() const override { return completeCount_ >= taskTemplate->needCount; }

private:
    Ref<UI> state_;
    int completeCount_ = -1;
};

class TaskIconFactory {
public:
    enum Kind { ICON_FIGHT, ICON_DEPLOY, ICON_BOSS, ICON_TALK, kKinds };

    static TaskIconFactory& instance();

    /// Takes the four template pictures out of the map layer's group.
    void init(UI& mapLayer);
    /// An unknown kind looks like a fight.
    Ref<TaskIcon> createIcon(const Ref<AdvTaskTemplate>& task) const;

private:
    std::array<Ref<Texture>, kKinds> pictures_;
};

} // namespace vaq
