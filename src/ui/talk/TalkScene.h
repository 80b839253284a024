// Plays a dialogue's lines, one for each touch. A new dialogue replaces the one under way, and its end function.
#pragma once

#include "data/template/TalkTemplates.h"

namespace vaq {

class TalkScene {
public:
    /// `callBack` runs after the last line, when the box has closed.
    static void setTalkList(std::vector<Ref<TalkContentTemplate>> lines, Callback callBack = {});
    /// From the first line again.
    static void begin();
    static void gotoNext();
    /// Closes the box without calling back.
    static void clear();

private:
    static inline std::vector<Ref<TalkContentTemplate>> talkList;
    static inline int currentIndex = -1;
    static inline Callback talkEndCallBack;
};

} // namespace vaq
