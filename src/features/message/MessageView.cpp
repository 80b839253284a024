/*
 * Shows mails and robbery records as two lists under tabs, and asks the server for a list each
 * time its tab is selected. Rows report take and delete through signals; this view sends the
 * request and goes on only if the reply's `msg` is the expected code. After a take the list is
 * loaded again, after a delete the mails are dropped from the list already held. openIndex_ names
 * the one tall row and must be reset whenever the mails are replaced.
 */
#include "features/message/MessageView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/message/MailItem.h"
#include "features/message/SnatchMsgItem.h"
#include "ui/boxes/GetView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kMailList{112, 161, 650, 750};
constexpr double kDeleteAllRoom = 70; // which the rob records use too

constexpr int kAttachmentTaken = 1803;
constexpr int kDeleted = 1805;
constexpr int kMarkedRead = 1806;
} // namespace

void MessageView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    buildLists();
    mailTab_ = makeButton(skin, "child_1", "child_0");
    mailTab_->released.connect(this, [this] { selectTab(Tab::Mail); });
    robberyTab_ = makeButton(skin, "child_5", "child_4");
    robberyTab_->released.connect(this, [this] { selectTab(Tab::Robberies); });
    makeTextButton(skin, "child_12", "child_10")->tapped.connect(this, &MessageView::askToDeleteAll);
    makeButton(skin, "child_7")->released.connect(this, [] { Global::viewManager->back(); });
}

void MessageView::buildLists()
{
    // The template is taken from the skin once, when the factory is made; each row then works on
    // its own copy.
    mails_ = skin->add<List<Ref<Mail>>>(kMailList.width, kMailList.height,
        ListLayout{MailItem::kWidth, MailItem::kClosedHeight}, [this, pattern = takeTemplate(skin, "child_8")] {
            const auto row = make<MailItem>(pattern);
            row->takeRequested.connect(this, &MessageView::take);
            row->deleteRequested.connect(this, &MessageView::askToDelete);
            return row;
        });
    mails_->setName("mails");
    mails_->setPosition(kMailList.x, kMailList.y);
    mails_->selectionChanged.connect(this, &MessageView::openSelected);

    robberies_ = skin->add<List<Value>>(kMailList.width, kMailList.height + kDeleteAllRoom,
        ListLayout{SnatchMsgItem::kWidth, SnatchMsgItem::kHeight},
        [pattern = takeTemplate(skin, "child_9")] { return make<SnatchMsgItem>(pattern); });
    robberies_->setName("robberies");
    robberies_->setPosition(kMailList.x, kMailList.y);
}

void MessageView::onResize(double, double)
{
    lengthen(skin, {"mails", "robberies", "child_6"}, extraHeight());
    moveDown(skin, {"child_10", "child_7"}, extraHeight());
}

void MessageView::selectTab(Tab tab)
{
    const bool isMail = tab == Tab::Mail;
    // The length of child_6 changes by 70 only on a real change of tab; selecting the same tab
    // twice would otherwise stretch or shrink it again. tab_ is set in the same step, and refresh
    // relies on it.
    if (std::exchange(tab_, tab) != tab)
        lengthen(skin, {"child_6"}, isMail ? -kDeleteAllRoom : kDeleteAllRoom);
    // Both notices for an empty list stay hidden until the reply shows whether they are needed.
    setPartsVisible(skin, {"child_2", "child_3"}, false);
    setPartsVisible(skin, {"mails", "child_10"}, isMail);
    robberies_->setVisible(!isMail);
    mailTab_->setSelected(isMail);
    robberyTab_->setSelected(!isMail);
    refresh();
}

void MessageView::refresh()
{
    if (tab_ == Tab::Mail)
        Service::Instance().mail_getList(then(&MessageView::onMails));
    else
        Service::Instance().snatch_getRecords(then(&MessageView::onRobberies));
}

void MessageView::onMails(const std::string& text)
{
    const Value reply = Parser::parse(text);
    std::vector<Ref<Mail>> mails;
    for (const Value& record : reply["list"].items())
        mails.push_back(make<Mail>(record));
    showMails(std::move(mails));
    // Done here and not in showMails, which also runs after a delete, when no fresh list has been
    // loaded.
    mails_->setScrollY(0);
}

void MessageView::onRobberies(const std::string& text)
{
    robberies_->setItems(Parser::parse(text).items());
    robberies_->setScrollY(0);
    // The reply may arrive after the player has gone to the other tab, so the notice depends on
    // the current tab too. showMails does the same for its own.
    skin->child("child_3")->setVisible(tab_ == Tab::Robberies && robberies_->count() == 0);
}

void MessageView::showMails(std::vector<Ref<Mail>> mails)
{
    // An index kept from the old list would make openSelected close a row that now belongs to
    // another mail.
    openIndex_ = -1;
    mails_->setItems(std::move(mails));
    skin->child("child_2")->setVisible(tab_ == Tab::Mail && mails_->count() == 0);
}

void MessageView::openSelected()
{
    // Closes the row that was open before the new one grows: going from row 2 to row 5 sets row 2
    // to 100 and row 5 to 415. A negative index stands for no open row.
    if (const int closed = std::exchange(openIndex_, mails_->selectedIndex()); closed >= 0)
        mails_->setRowHeight(closed, MailItem::kClosedHeight);
    if (openIndex_ < 0)
        return;
    mails_->setRowHeight(openIndex_, MailItem::kOpenHeight);

    const Ref<Mail> mail = mails_->items()[openIndex_];
    if (mail->isRead)
        return;
    // Holds the mail itself and not its index, so the reply marks the right one even if the list
    // has changed by then. Any code but kMarkedRead leaves it unread, and selecting it again sends
    // a new request.
    const auto onMarked = [this, mail](const std::string& text) {
        mail->isRead = Parser::parse(text)["msg"].toInt() == kMarkedRead;
        mails_->refresh();
    };
    Service::Instance().mail_recordReaded(then(onMarked), mail->mailId);
}

// Nothing changes until the server confirms: only then are the balance updated, the items shown
// and the list loaded again. With any other code the mail stays as it is.
void MessageView::take(const Ref<Mail>& mail)
{
    const auto onTaken = [this](const std::string& text) {
        const Value reply = Parser::parse(text);
        if (reply["msg"].toInt() != kAttachmentTaken)
            return;
        Global::player->takeBalance(reply); // what the attachment brought
        Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(reply["income"].toText())});
        refresh();
    };
    Service::Instance().mail_getPrize(then(onTaken), mail->mailId);
}

// Asks only if an attachment would be lost with the mail; otherwise the request goes out at once.
void MessageView::askToDelete(const Ref<Mail>& mail)
{
    if (mail->income.empty())
        return remove({mail});
    Global::viewManager->alert(getLang("functions.message.MailItem_0"), true, then([this, mail] { remove({mail}); }));
}

void MessageView::askToDeleteAll()
{
    if (mails_->count() == 0)
        return;
    // The items are read when the player confirms, not when the question appears, so the list as
    // it is at that moment is deleted.
    Global::viewManager->alert(
        getLang("functions.message.MessageView_0"), true, then([this] { remove(mails_->items()); }));
}

// Sends the ids as one array, even for a single mail, and removes the rows only after the server
// confirms.
void MessageView::remove(const std::vector<Ref<Mail>>& mails)
{
    Value ids = Value::array();
    for (const Ref<Mail>& mail : mails)
        ids.push(mail->mailId);
    const auto onDeleted = [this, ids](const std::string& text) {
        if (Parser::parse(text)["msg"].toInt() != kDeleted)
            return;
        // Starts from the list as it is when the reply comes and matches by mailId: with ids 7 and
        // 9, a list of 7, 8, 9 keeps 8.
        auto kept = mails_->items();
        std::erase_if(
            kept, [&](const Ref<Mail>& mail) { return std::ranges::count(ids.items(), Value(mail->mailId)); });
        showMails(std::move(kept));
    };
    Service::Instance().mail_delete(then(onDeleted), ids.toText());
}

} // namespace vaq
