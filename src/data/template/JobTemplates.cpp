/*
 * Reads job slots and job kinds, and words the messages about opening a slot. A map keyed by the
 * way of opening supplies the language keys, from which one method takes the refusal and another
 * builds the question around the slot's param.
 */
#include "data/template/JobTemplates.h"

#include "base/Text.h"
#include "core/Lang.h"

#include <map>

namespace vaq {
namespace {

struct OpeningKeys {
    const char* beforeParam;
    const char* afterParam;
    const char* refusal;
};

// Holds keys and not finished texts, so getLang is called each time a message is needed. A new way
// of opening needs an entry here, or both messages come out empty.
const std::map<int, OpeningKeys> kOpeningKeys{
    {JobItemTemplate::kByLevel,
        {"data.template.JobItemTemplate_4", "data.template.JobItemTemplate_5", "data.template.JobItemTemplate_8"}},
    {JobItemTemplate::kByCash,
        {"data.template.JobItemTemplate_2", "data.template.JobItemTemplate_3", "data.template.JobItemTemplate_7"}},
    {JobItemTemplate::kByVip,
        {"data.template.JobItemTemplate_0", "data.template.JobItemTemplate_1", "data.template.JobItemTemplate_6"}},
};

} // namespace

void JobItemTemplate::importData(const Value& row)
{
    importBase(row);
    openFactor = row["openFactor"].toInt();
    param = row["param"].toInt();
}

std::string JobItemTemplate::getStr_1(int opening)
{
    // The check comes first because at() throws on an unknown key.
    return kOpeningKeys.contains(opening) ? getLang(kOpeningKeys.at(opening).refusal) : std::string();
}

std::string JobItemTemplate::getStr_2() const
{
    if (!kOpeningKeys.contains(openFactor))
        return {};
    const OpeningKeys& keys = kOpeningKeys.at(openFactor);
    // A param of 20 stands as "20" between the two language texts.
    return getLang(keys.beforeParam) + formatNumber(param) + getLang(keys.afterParam);
}

void JobTypeTemplate::importData(const Value& row)
{
    importBase(row);
    level = row["level"].toInt();
    gridNumber = row["gridNumber"].toInt();
    income = row["income"].toText();
    needExp = row["needExp"].toInt();
    describe = row["describe"].toText();
    spendTime = row["spendTime"].toInt();
    champExpInc = row["champExpInc"].toInt();
    champJobExpInc = row["champJobExpInc"].toInt();
}

} // namespace vaq
