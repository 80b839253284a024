// A row of the rob records: who fought the player over which rare book, how it ended, and when.
#pragma once

#include "base/Value.h"
#include "display/List.h"

namespace vaq {

class UI;

class SnatchMsgItem : public ListRow<Value> {
public:
    static constexpr double kWidth = 580;
    static constexpr double kHeight = 110;

    explicit SnatchMsgItem(const Ref<UI>& pattern);

    void setData(const Value& record) override;

    static std::string ageText(double elapsedMs);

private:
    Ref<UI> view_;
};

} // namespace vaq
