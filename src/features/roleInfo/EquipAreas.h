// The two detail areas of the equipment tab: the refining of the selected item, and the unlocking of a locked slot.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

class EquipItem;

/// Experience, the role level that the item waits for, the comments and the skill now and at the next level.
class LvUpTextarea : public Object {
public:
    void setView(const Ref<UI>& group);
    /// Hidden for none, an empty slot or a locked one.
    void fromEquipItem(const Ref<EquipItem>& cell);

    /// From the viewer's own level up, the first whose limit for the type is above the template level; else the
    /// viewer's level.
    static int neededRoleLevel(int type, int templateLevel);

private:
    void showSkill(const char* line, const char* panel, const std::string& skillId, const char* key);
    void togglePanel(const char* panel, const char* other);

    Ref<UI> view_;
    std::string needLevelPrefix_;
};

/// The title and the role level that opens the slot.
class UnlockTextarea : public Object {
public:
    void setView(const Ref<UI>& group);
    void fromEquipItem(const Ref<EquipItem>& cell);

private:
    Ref<UI> view_;
    std::string titleSuffix_;
};

} // namespace vaq
