// The mail box, with the records of rare-book robberies on a second tab.
#pragma once

#include "display/List.h"
#include "ui/SkinView.h"

namespace vaq {

class ToggleButton;
struct Mail;

class MessageView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override { selectTab(Tab::Mail); }
    void onResize(double, double) override;

    /// Loads the current tab again.
    void refresh();

private:
    enum class Tab { Mail, Robberies };

    void buildLists();
    void selectTab(Tab tab);
    void onMails(const std::string& text);
    void onRobberies(const std::string& text);
    void showMails(std::vector<Ref<Mail>> mails);
    void openSelected();
    void take(const Ref<Mail>& mail);
    void askToDelete(const Ref<Mail>& mail);
    void askToDeleteAll();
    void remove(const std::vector<Ref<Mail>>& mails);

    Tab tab_ = Tab::Mail;
    Ref<ToggleButton> mailTab_;
    Ref<ToggleButton> robberyTab_;
    Ref<List<Ref<Mail>>> mails_;
    Ref<List<Value>> robberies_;
    int openIndex_ = -1;
};

} // namespace vaq
