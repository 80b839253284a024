/*
 * Loads the articles and derives the chapters from them, since chapters have no table of their
 * own.
 */
#include "data/manager/ManagerStrategy.h"

#include "data/DataManager.h"

namespace vaq {

void ManagerStrategy::init()
{
    DataManager::escapeTemplateData(strategySubTable, "strategy");
    // Emptied first, so that a second load does not keep chapters whose articles are gone.
    strategyMainTable.clear();
    for (const auto& article : strategySubTable.values()) {
        // The first article met of a chapter creates it and supplies its title; later ones only
        // join its list.
        if (!strategyMainTable.containsKey(article->mainID)) {
            const auto chapter = make<StrategyMainTemplate>();
            chapter->id = chapter->mainID = article->mainID;
            chapter->mainTitle = article->mainTitle;
            strategyMainTable.put(chapter->id, chapter);
        }
        strategyMainTable.at(article->mainID)->subList.put(article->id, article);
    }
}

std::vector<Ref<StrategySubTemplate>> ManagerStrategy::getSubList(int mainID)
{
    const auto chapter = strategyMainTable.at(mainID);
    return chapter ? chapter->subList.values() : std::vector<Ref<StrategySubTemplate>>();
}

} // namespace vaq
