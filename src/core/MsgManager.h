// Hands the records of each reply to the global listeners and keeps the rest for the caller.
// The game's four listeners are in app/MsgListeners.
#pragma once

#include "core/Hashtable.h"

namespace vaq {

class IMsgListener : public Object {
public:
    virtual void doSomeThing(const Value& record) = 0;
    virtual std::vector<int> getListeningMsgID() const = 0;
};

class MsgManager {
public:
    /// Takes the listener's codes over from whoever held them. Throws when the name is in use.
    static void registerListener(const std::string& name, const Ref<IMsgListener>& listener);
    static void removeListener(const std::string& name);
    static void clearListener();

    /// `value` is a list of records, or one record. Once `isHeard`, a reply the listeners had already: its records
    /// are kept for the caller as before, and no listener hears them again.
    static void processingMsg(const Value& value, bool isHeard = false);
    /// The records of the last reply that no listener took, by code.
    static Hashtable<int, Value> getUnProgressedMsg();
    /// Whether the last reply held the server's own words (a record 2), which a listener shows: a refusal that came
    /// with them needs no box of the caller's beside them.
    static bool saidByServer();
    static void clearUnProgressedMsg();
};

} // namespace vaq
