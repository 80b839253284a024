/*
 * Loads the bubbles of both guides and picks those of one step by their `mainid`. Reports of a
 * reached step go straight to the service, and nothing about them is kept here.
 */
#include "data/manager/ManagerHelp.h"

#include "core/Service.h"
#include "data/DataManager.h"

namespace vaq {
namespace {

// Shared by both guides, whose bubble types need only a `mainid`. A step without bubbles gives an
// empty list.
template <class Bubble>
std::vector<Ref<Bubble>> bubblesOf(const RecordTable<Bubble>& table, int step)
{
    return selectRecords(table, [step](const Bubble& bubble) { return bubble.mainid == step; }).values();
}

} // namespace

void ManagerHelp::init()
{
    DataManager::escapeTemplateData(helpTable, "guide");
    DataManager::escapeTemplateData(hardGuideTable, "guide_rigid");
}

std::vector<Ref<HelpTemplate>> ManagerHelp::getHelpTemplatesByStep(int step)
{
    return bubblesOf(helpTable, step);
}

std::vector<Ref<HardGuideTemplate>> ManagerHelp::getHardGuideTemplatesByStep(int step)
{
    return bubblesOf(hardGuideTable, step);
}

void ManagerHelp::requestHardGuide(const Reply& callBack, int guideID)
{
    Service::Instance().guide_rigidRecord(callBack, guideID);
}

} // namespace vaq
