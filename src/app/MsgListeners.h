// The global listeners: what happens for the records that any reply may hold, before its caller sees it.
#pragma once

#include "core/MsgManager.h"

namespace vaq {

class ErrorListener : public IMsgListener {
public:
    void doSomeThing(const Value& record) override;
    std::vector<int> getListeningMsgID() const override;
};

/// The server closed, a message from the server, and the codes that lead back to the login screen.
class SystemListener : public IMsgListener {
public:
    void doSomeThing(const Value& record) override;
    std::vector<int> getListeningMsgID() const override;
};

/// A reward becomes the pending income.
class IncomeListener : public IMsgListener {
public:
    void doSomeThing(const Value& record) override;
    std::vector<int> getListeningMsgID() const override;
};

/// The player's coins and gold.
class PlayerInfoListener : public IMsgListener {
public:
    void doSomeThing(const Value& record) override;
    std::vector<int> getListeningMsgID() const override;
};

/// Registers the four with MsgManager; call once.
void initMsgListeners();

} // namespace vaq
