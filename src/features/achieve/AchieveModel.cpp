/*
 * Holds the rows of one chain and the current one among them, from which the texts come; with no
 * rows the caption, reward and description are empty, and the progress text ends at its slash.
 */
#include "features/achieve/AchieveModel.h"

#include "base/Text.h"

namespace vaq {

void AchieveModel::initData(const RecordTable<AchieveStaticModel>& rows)
{
    rows_ = rows;
    row_ = nullptr;
    type_ = 0;
    id_ = 0;
    progress_ = 0;
    _state = 0;
    if (rows_.size() == 0)
        return;
    row_ = rows_.at(rows_.keys().front());
    type_ = row_->type;
    id_ = row_->id;
}

void AchieveModel::refData(int id, double progress, int state)
{
    if (const auto row = rows_.at(id)) {
        row_ = row;
        id_ = id;
    }
    // These change even when the id is unknown, and then count against the row it stood at.
    progress_ = progress;
    _state = state;
}

std::string AchieveModel::progressText() const
{
    return formatNumber(progress_) + "/" + (row_ ? row_->param : "");
}

std::string AchieveModel::caption() const
{
    return row_ ? row_->incomeText : "";
}

std::string AchieveModel::reward() const
{
    return row_ ? row_->income : "";
}

std::string AchieveModel::description() const
{
    return row_ ? row_->text : "";
}

} // namespace vaq
