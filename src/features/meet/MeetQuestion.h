// The quiz over the board: a question with four lines A to D in a shuffled order, and the answer sent to the server.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

class MeetQuestion : public Sprite {
public:
    static constexpr int kLines = 4;

    void setView(const Ref<UI>& view);
    /// 0 picks a question at random.
    void show(int id = 0);
    void close() { setVisible(false); }

    int questionId() const { return questionId_; }

    /// Each of n lines gets a fresh draw over the whole range, as the question rows have always been shuffled.
    static std::vector<int> shuffledOrder(int n);

private:
    void choose(int line);
    void confirm();

    Ref<UI> view_;
    Ref<Node> mark_;
    int questionId_ = 0;
    int choice_ = -1;
    std::vector<int> order_;
};

} // namespace vaq
