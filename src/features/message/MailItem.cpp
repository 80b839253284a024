/*
 * Turns a mail record into a Mail and shows it as a list row. Touching the title bar selects the
 * row, while the two buttons only emit signals with the current mail and leave the requests to
 * whoever connects to them. The title's icons and the content's layout follow from whether the
 * mail is read and whether an attachment is left.
 */
#include "features/message/MailItem.h"

#include "ui/boxes/GetView.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
// The bits of a record's `status`.
constexpr int kTaken = 1;
// The bits combine: a status of 3 means both read and taken.
constexpr int kRead = 2;

constexpr Rect kStrip{110, 80, 420, 145};
constexpr double kCellPitch = 150;
constexpr double kDeleteBesideTakeX = 380;
constexpr double kDeleteAloneX = 256;
} // namespace

Mail::Mail(const Value& record)
    : mailId(record["mailId"].toInt64())
    , title(record["title"].toText())
    , sendtime(record["sendtime"].toText())
    , text(record["text"].toText())
    , income((record["status"].toInt() & kTaken) != 0 ? "" : record["income"].toText())
    , isRead((record["status"].toInt() & kRead) != 0)
{
}

MailItem::MailItem(const Ref<UI>& pattern)
{
    const auto view = addCopy(this, pattern);
    title_ = view->group("title");
    content_ = view->group("content");
    strip_ = addScroller(content_, kStrip, Axes::Horizontal);
    title_->tapped.connect(this, &MailItem::select);
    makeTextButton(content_, "child_2", "child_1")->released.connect(this, [this] { takeRequested.emit(mail_); });
    makeTextButton(content_, "child_3", "child_4")->released.connect(this, [this] { deleteRequested.emit(mail_); });
}

void MailItem::setData(const Ref<Mail>& mail)
{
    mail_ = mail;
    title_->text("child_4")->setText(mail->title);
    title_->text("child_6")->setText(mail->sendtime);
    content_->text("child_0")->setText(mail->text);

    const bool hasIncome = !mail->income.empty();
    // Exactly one of the four icons shows, one for each mix of read and attachment: a read mail
    // that still has its attachment shows child_0.
    title_->child("child_3")->setVisible(!mail->isRead && !hasIncome);
    title_->child("child_2")->setVisible(mail->isRead && !hasIncome);
    title_->child("child_8")->setVisible(!mail->isRead && hasIncome);
    title_->child("child_0")->setVisible(mail->isRead && hasIncome);
    showAttachment();
}

void MailItem::showAttachment()
{
    const bool hasIncome = !mail_->income.empty();
    setPartsVisible(content_, {"list", "tray", "child_5", "child_7", "child_1"}, hasIncome);
    content_->child("child_4")->setX(hasIncome ? kDeleteBesideTakeX : kDeleteAloneX);
    // Without an attachment the text may take the strip's room.
    const auto body = content_->child("child_0");
    // The text ends at the strip's top, 80, or without an attachment at its bottom, 80 + 145 =
    // 225, less its own y in both cases.
    body->setHeight((hasIncome ? kStrip.y : kStrip.bottom()) - body->y());

    // setData can be called again with another mail, so the old cells have to go first.
    strip_->removeChildren();
    const Value drops = dropsOf(mail_->income);
    for (int i = 0; i < drops.size(); ++i) {
        const auto cell = strip_->add<GridStuffQualityWithObj>();
        cell->setX(i * kCellPitch);
        cell->showObject(drops[i], true);
    }
    strip_->setScrollX(0);
}

void MailItem::showSelected(bool isOpen)
{
    content_->setVisible(isOpen);
}

} // namespace vaq
