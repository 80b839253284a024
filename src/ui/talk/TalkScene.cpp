#include "ui/talk/TalkScene.h"

#include "core/Config.h"
#include "data/manager/ManagerHero.h"
#include "ui/talk/TalkView.h"

namespace vaq {

void TalkScene::setTalkList(std::vector<Ref<TalkContentTemplate>> lines, Callback callBack)
{
    talkList = std::move(lines);
    talkEndCallBack = std::move(callBack);
    begin();
}

void TalkScene::begin()
{
    currentIndex = -1;
    TalkView::open();
    gotoNext();
}

void TalkScene::gotoNext()
{
    if (++currentIndex >= std::ssize(talkList)) {
        clear();
        return call(std::exchange(talkEndCallBack, {}));
    }
    const Ref<TalkContentTemplate> line = talkList[currentIndex];
    if (line->id == Config::secondJoinHeroTalkID) {
        // The line in which the second hero joins is heard once; the line-up has changed either way.
        ManagerHero::isActiveDataDirty = true;
        if (std::exchange(Global::hasSecondJoinHero, true))
            return gotoNext();
    }
    TalkView::instance()->setTalk(line);
}

void TalkScene::clear()
{
    talkList.clear();
    TalkView::hide();
}

} // namespace vaq
