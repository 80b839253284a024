/*
 * Checks how resource paths are resolved, how files are read and how texts are looked up. A
 * FileLoader answers only after settle() has run the pending work, and the path checks settle
 * after each init() as well, so results are read after it.
 */
#include "core/Config.h"
#include "core/FileLoader.h"
#include "core/FilePathHelper.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "tests/support/BareClient.h"
#include "tests/support/FaultWatch.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

struct ResourcesTest : Test, BareClient {};

TEST_F(ResourcesTest, PathsGoToStorageOrTheExpansionFolder)
{
    int ready = 0;
    FilePathHelper::onReady = [&] { ++ready; };
    FilePathHelper::init();
    settle();
    EXPECT_EQ(IOManager::getLog(), "没有app-storage:/STORAGE\n");

    // Names are parted by colons. Being listed is not enough: ../up is in the list, yet its path
    // comes back empty below.
    Files::replace(Files::folders().storage + "/STORAGE", "assets/a.png:ui/b.ui:../up");
    FilePathHelper::init();
    settle();
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(FilePathHelper::getPath("ui/b.ui"), "app-storage:/ui/b.ui");
    EXPECT_EQ(FilePathHelper::getPath("ui/c.ui"), "ui/c.ui");
    for (const char* outside : {"../up", "/etc/a.png", "app-storage:/com.lumacore.vaq.json", "assets/../../a.png"})
        EXPECT_EQ(FilePathHelper::getPath(outside), "") << outside;

    Config::isOBB = true;
    Config::OBBPath = "/sdcard/x/";
    // This file is listed in storage too, but with isOBB set it resolves to the expansion folder,
    // and ui/b.ui comes back as given.
    EXPECT_EQ(FilePathHelper::getPath("assets/a.png"), "file:///sdcard/x/assets/a.png");
    EXPECT_EQ(FilePathHelper::getPath("ui/b.ui"), "ui/b.ui");
}

TEST_F(ResourcesTest, ALoaderAnswersItsLatestRead)
{
    Files::replace(Files::folders().storage + "/a", "\xEF\xBB\xBFtext");
    std::vector<std::string> results;
    const auto note = [&](const std::optional<std::string>& content) { results.push_back(content.value_or("failed")); };
    FileLoader loader;
    loader.load("replaced", note);
    // A second load on one loader replaces the first, so four loads give three results; "replaced"
    // adds no "failed".
    loader.load("app-storage:/a", note);
    FileLoader().load("app-storage:/a", note, FileLoader::BINARY);
    FileLoader().load("missing", note);
    EXPECT_THAT(results, IsEmpty());
    settle();
    EXPECT_THAT(results, ElementsAre("text", "\xEF\xBB\xBFtext", "failed"));
}

TEST_F(ResourcesTest, TextsFillTheirFirstPlaceholderAndAMissingKeyIsReported)
{
    Resource::langObj = {{"pair", "%s and %s"}};
    EXPECT_EQ(getLang("pair", 3.0), "3 and %s");
    EXPECT_EQ(getLang("absent"), "");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("absent")));
}

} // namespace
} // namespace vaq::test
