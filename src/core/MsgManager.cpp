/*
 * Splits the records of a reply by code: those with a registered listener are handed over at once,
 * the others are kept for the caller. The listener tables, the kept records and the flag for the
 * server's own words are shared by all replies. A caller must therefore fetch the kept records
 * before the next reply is processed, and a listener must be registered before the reply it is to
 * hear.
 */
#include "core/MsgManager.h"

#include "base/Faults.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Reply.h"

#include <fmt/format.h>

namespace vaq {
namespace {
Hashtable<int, Ref<IMsgListener>> listenerList;
Hashtable<std::string, Ref<IMsgListener>> listenerRefer;
Value::Items unProcessedMsg;
bool serverSaid = false;

/// 0 for a record without a code.
int codeOf(const Value& record)
{
    return record["msg"].toInt();
}

void handOver(const Ref<IMsgListener>& listener, const Value& record)
{
    // One failing listener must not cost the others their records: the error is shown and logged,
    // and the loop in processingMsg goes on. Only exceptions derived from std::exception are held
    // here.
    try {
        listener->doSomeThing(record);
    } catch (const std::exception& error) {
        const std::string line = fmt::format("消息监听器 {}出错：\n{}", codeOf(record), error.what());
        Global::viewManager->alert(getLang("manager.MsgManager_0") + std::to_string(codeOf(record)));
        Faults::caught(line); // reaches the trace output
    }
}
} // namespace

void MsgManager::registerListener(const std::string& name, const Ref<IMsgListener>& listener)
{
    // Checked before anything changes, so a throw leaves both tables as they were.
    if (listenerRefer.containsKey(name))
        throw std::logic_error(getLang("manager.MsgManager_1") + name);
    listenerRefer.put(name, listener);
    for (const int code : listener->getListeningMsgID()) {
        listenerList.remove(code);
        listenerList.put(code, listener);
    }
}

void MsgManager::removeListener(const std::string& name)
{
    const Ref<IMsgListener> listener = listenerRefer.at(name);
    if (!listener)
        return;
    for (const int code : listener->getListeningMsgID()) {
        // Another listener may have taken the code over since. If A registers code 7 and B then
        // does too, removing A must leave 7 with B.
        if (listenerList.at(code) == listener)
            listenerList.remove(code);
    }
    listenerRefer.remove(name);
}

void MsgManager::clearListener()
{
    unProcessedMsg.clear();
    serverSaid = false;
    listenerList.clear();
    listenerRefer.clear();
}

void MsgManager::processingMsg(const Value& value, bool isHeard)
{
    // Collected apart, since a listener may parse something itself.
    Value::Items leftOver;
    // Kept apart from the global flag because a listener that parses something itself runs this
    // method again and overwrites that flag. The assignment after the loop restores this reply's
    // own answer, and also clears the flag when the reply had no such record.
    bool sawServerClosed = false;
    serverSaid = false;
    const Value records = value.isArray() ? value : Value::array({value});
    for (const Value& record : records.items()) {
        const int code = codeOf(record);
        // Set before the hand-over, so the listeners already see the closed state.
        if (code == Msg::kServerClosed)
            Global::isServerClosed = sawServerClosed = true;
        // With a listener for code 2 only, a reply with codes 2, 201 and 0 hands over the first,
        // keeps the second and drops the third, which has no code to find it by.
        if (const Ref<IMsgListener> listener = listenerList.at(code)) {
            // Noted even for a reply heard before, so that each caller parsing it gets the same
            // answer from saidByServer.
            serverSaid = serverSaid || code == Msg::kServerMessage;
            if (!isHeard)
                handOver(listener, record);
        } else if (code != 0)
            leftOver.push_back(record);
    }
    // Stored last, so the records of this reply replace those that a listener's own parsing may
    // have left meanwhile.
    unProcessedMsg = std::move(leftOver);
    Global::isServerClosed = sawServerClosed;
    Debug::Trace(fmt::format("SystemListener设置是否停服：{}", Global::isServerClosed));
}

Hashtable<int, Value> MsgManager::getUnProgressedMsg()
{
    Hashtable<int, Value> table;
    for (const Value& record : unProcessedMsg)
        table.put(codeOf(record), record);
    return table;
}

bool MsgManager::saidByServer()
{
    return serverSaid;
}

void MsgManager::clearUnProgressedMsg()
{
    unProcessedMsg.clear();
    serverSaid = false;
}

} // namespace vaq
