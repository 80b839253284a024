#include "platform/Files.h"
#include "platform/Store.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

struct StorageTest : testing::Test {
    StorageTest() { Files::folders() = {root + "/pack", root + "/storage", root + "/documents"}; }

    ScratchFolder scratch;
    const std::string root = scratch.path();
};

TEST_F(StorageTest, NoLocationLeavesItsFolder)
{
    for (const char* path : {"/pack/a/b..txt", "/storage/kept", "/secret", "/pack2/secret"})
        ASSERT_TRUE(Files::replace(root + path, path));

    EXPECT_EQ(Files::read("a/b..txt"), "/pack/a/b..txt");
    EXPECT_EQ(Files::read("file://" + root + "/pack/a/b..txt"), "/pack/a/b..txt");
    EXPECT_EQ(Files::read("app-storage:/kept"), "/storage/kept");
    for (const std::string& location : std::vector<std::string>{"", "a", "../secret", "a/../../secret",
             root + "/secret", "app-storage:/../secret", "app-storage:/" + root + "/secret",
             "file://" + root + "/secret", "file://" + root + "/pack/../secret", "file://" + root + "/pack2/secret",
             "file://a/b..txt", "http://example.org/a", std::string("a/b..txt\0.png", 13)})
        EXPECT_EQ(Files::read(location), std::nullopt) << location;

    EXPECT_TRUE(isBareFileName("fight_boss.mp3"));
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "file:x"})
        EXPECT_FALSE(isBareFileName(name)) << name;
}

TEST_F(StorageTest, TheStoreIsWrittenThrough)
{
    Store store("s");
    store.set("names", Value::array({"เหมย", 7}));
    store.set("gone", 1);
    store.erase("gone");
    EXPECT_EQ(Store("s").get("names"), Value::array({"เหมย", 7}));
    EXPECT_TRUE(Store("s").get("gone").isMissing());
}

TEST_F(StorageTest, AnUnreadableStoreIsSetAsideEachTime)
{
    const std::string path = root + "/storage/s.json";
    for (const char* broken : {"{\"cut", "[1]"}) {
        Files::replace(path, broken);
        EXPECT_TRUE(Store("s").set("a", 1));
    }
    EXPECT_EQ(Files::readPath(path + ".unreadable"), "{\"cut");
    EXPECT_EQ(Files::readPath(path + ".unreadable2"), "[1]");
}

TEST_F(StorageTest, AStoreThatCannotBeWrittenSaysSoAndHoldsForTheRun)
{
    Files::replace(root + "/storage", "a file in the folder's place");
    Store store("s");
    EXPECT_FALSE(store.set("a", 1));
    EXPECT_EQ(store.get("a").toInt(), 1);
    EXPECT_FALSE(Files::ensureWritableFolder(root + "/storage"));
}

} // namespace
} // namespace vaq::test
