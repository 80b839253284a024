// A client without screens whose tables are written in the test.
#pragma once

#include "core/Global.h"
#include "data/DataManager.h"
#include "data/player/Player.h"
#include "tests/support/BareClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {

class DataFixture : public testing::Test, public BareClient {
protected:
    // Text that does not parse becomes a default Value here, whereas json() insists on a valid
    // one. init() runs last, once both statics hold the new tables.
    static void loadTables(const std::string& json)
    {
        DataManager::allStr = json;
        DataManager::allObj = Value::parse(json).value_or(Value());
        DataManager::init();
    }
    static Value json(const char* text) { return Value::parse(text).value(); }

    size_t sent(const std::string& method) const { return server.requestsOf(method).size(); }

    Player& player = *Global::player;
    int calledBack = 0;
    // Counts in this fixture, so it must not run after the fixture is gone.
    const Callback count = [this] { ++calledBack; };
};

} // namespace vaq::test
