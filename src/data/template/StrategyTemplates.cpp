/*
 * Reads a guide's article and derives its id from its chapter and its place there.
 */
#include "data/template/StrategyTemplates.h"

namespace vaq {

void StrategySubTemplate::importData(const Value& row)
{
    mainID = row["mainID"].toInt();
    subID = row["subID"].toInt();
    mainTitle = row["mainTitle"].toText();
    subTitle = row["subTitle"].toText();
    content = row["content"].toText();
    // Chapter 2, article 15 gives 2015. subID must stay below 1000, or it runs into the next
    // chapter's ids.
    id = mainID * 1000 + subID;
}

} // namespace vaq
