// Shows one line of a story dialogue on the talk layer. A touch anywhere asks TalkScene for the next.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class Picture;
struct TalkContentTemplate;

class TalkView : public SkinView {
public:
    TalkView();

    static void open() { Global::viewManager->addTalkView(Screen::TalkView); }
    static void hide() { Global::viewManager->removePopUp(Screen::TalkView); }
    /// Null before the first open().
    static Ref<TalkView> instance() { return viewOf<TalkView>(Screen::TalkView); }

    void showUI(const Ref<UI>& group) override;
    /// The box sits halfway down the room that a tall view adds, the portraits on it.
    void onResize(double, double) override;
    void setTalk(const Ref<TalkContentTemplate>& line);

private:
    struct Side {
        Ref<Picture> portrait;
        Ref<TextField> name;
    };

    Side makeSide(bool isLeft);

    Ref<Sprite> portraits_;
    Ref<Sprite> box_;
    Side left_;
    Side right_;
    Ref<TextField> text_;
};

} // namespace vaq
