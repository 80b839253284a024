// The application object of this edition: its platform controller, its settings and its start pictures.
#pragma once

#include "app/VaqMobileBase.h"
#include "platform/Loop.h"

namespace vaq {

class VaqMobile : public VaqMobileBase {
public:
    /// Builds for testing the content, each with a zone list of its own.
    enum class TestBuild { AllFormats, PngPages, EveryGuide };

    /// Starts the client on the stage, with or without a window; the turns of the Loop take it to the zone screen.
    /// Set Files::folders() and Settings first. Once in a process.
    static Ref<VaqMobile> launch();

    /// What the zone list's query begins with.
    static std::string getUrlParam();
    static void switchTo(TestBuild build, const std::string& zoneListUrl);

private:
    void initConfig() override;
    void initController() override;
    void startImg() override;
    void deleteStartLoader() override;
    void showStartPicture(const char* location);
    void centerStartPictures();

    Loop::TimeoutId startTimer_ = 0;
};

} // namespace vaq
