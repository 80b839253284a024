// A row of the mail list: a title bar and, while it is the selected row, the mail's text, attachment and buttons.
#pragma once

#include "base/Value.h"
#include "display/List.h"

namespace vaq {

class UI;

struct Mail : Object {
    explicit Mail(const Value& record);

    int64_t mailId;
    std::string title;
    std::string sendtime;
    std::string text;
    /// The attachment as a reward text; empty when there is none, or it has been taken.
    std::string income;
    bool isRead;
};

class MailItem : public ListRow<Ref<Mail>> {
public:
    static constexpr double kWidth = 650;
    static constexpr double kClosedHeight = 100;
    static constexpr double kOpenHeight = 415;

    explicit MailItem(const Ref<UI>& pattern);

    Signal<const Ref<Mail>&> takeRequested;
    Signal<const Ref<Mail>&> deleteRequested;

    void setData(const Ref<Mail>& mail) override;

private:
    void showSelected(bool isOpen) override;
    void showAttachment();

    Ref<Mail> mail_;
    Ref<UI> title_;
    Ref<UI> content_;
    Ref<Scroller> strip_;
};

} // namespace vaq
