/*
 * Asks one question and sends the chosen answer. show picks the row and shuffles its answers,
 * choose turns the touched line back into the answer's place in the row, and confirm sends that
 * place. order_ is the link between the two numberings: order_[line] is the answer shown on that
 * line.
 */
#include "features/meet/MeetQuestion.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "data/manager/ManagerMeet.h"
#include "features/meet/MeetManager.h"
#include "platform/Random.h"
#include "ui/ViewBase.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr const char* kLetters[] = {"A.", "B.", "C.", "D."};
} // namespace

void MeetQuestion::setView(const Ref<UI>& view)
{
    view_ = view;
    addChild(makeDimmer());
    addChild(view_);
    mark_ = view_->child("img_select");
    for (int line = 0; line < kLines; ++line) {
        const auto text = view_->text("txt_" + std::to_string(line + 1));
        onTouchEnd(text, this, [this, line] { choose(line); });
    }
    makeTextButton(view_, "txt_confirm", "img_confirm")->released.connect(this, &MeetQuestion::confirm);
    setVisible(false);
}

std::vector<int> MeetQuestion::shuffledOrder(int n)
{
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    // Swaps keep each index exactly once, so no answer is lost or doubled; for n of 0 neither loop
    // runs.
    for (int i = 0; i < n; ++i)
        std::swap(order[i], order[chance().below(n)]);
    return order;
}

void MeetQuestion::show(int id)
{
    const auto& ids = ManagerMeet::meetQuestion.keys();
    if (id == 0 && !ids.empty())
        id = ids[chance().below(static_cast<int>(ids.size()))];
    // An unknown id leaves the panel and the last question as they were.
    const auto question = ManagerMeet::meetQuestion.at(id);
    if (!question)
        return;
    questionId_ = id;
    const std::vector<std::string> answers = split(question->answers, ";");
    order_ = shuffledOrder(static_cast<int>(answers.size()));
    view_->text("txt_question")->setText(question->showText);
    // A row of other than four answers shows what it has on the four lines.
    for (int line = 0; line < kLines; ++line) {
        const auto text = view_->text("txt_" + std::to_string(line + 1));
        const bool has = line < static_cast<int>(order_.size());
        // With order_ {2, 0, 3, 1} the first line reads "A." and then answers[2]; touching it sets
        // choice_ to 2, and the server gets 3.
        text->setText(has ? kLetters[line] + answers[order_[line]] : "");
        text->setTouchable(has);
    }
    // -1 means nothing chosen yet, so a choice from the last question cannot be confirmed for this
    // one.
    choice_ = -1;
    mark_->setVisible(false);
    setVisible(true);
}

void MeetQuestion::choose(int line)
{
    if (line >= static_cast<int>(order_.size()))
        return;
    choice_ = order_[line];
    const auto text = view_->text("txt_" + std::to_string(line + 1));
    mark_->setY(text->y() - 4);
    mark_->setVisible(true);
}

void MeetQuestion::confirm()
{
    // Lets only 0 to 3 through, so the number sent is 1 to 4; otherwise the panel stays open for a
    // choice.
    if (choice_ < 0 || choice_ >= kLines)
        return (void)Global::viewManager->alert(getLang("functions.meet.MeetQuestion_0"));
    close();
    MeetManager::processEvent(questionId_, choice_ + 1);
}

} // namespace vaq
