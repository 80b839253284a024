// One achievement chain drawn from the achievement table rather than from the server's rows: where it stands, how
// far along, and what the row shows for it.
#pragma once

#include "data/template/AchieveStaticModel.h"

namespace vaq {

class AchieveModel : public Object {
public:
    /// The rows of one type; the chain starts at the first with no progress.
    void initData(const RecordTable<AchieveStaticModel>& rows);
    /// Moves to another row of the chain. An id that the chain lacks keeps the row it stood at.
    void refData(int id, double progress, int state = 0);

    int type() const { return type_; }
    int id() const { return id_; }
    int state() const { return _state; }

    std::string progressText() const;
    std::string caption() const;
    std::string reward() const;
    std::string description() const;

private:
    RecordTable<AchieveStaticModel> rows_;
    Ref<AchieveStaticModel> row_;
    int type_ = 0;
    int id_ = 0;
    double progress_ = 0;
    int _state = 0;
};

} // namespace vaq
