// The mobile shell: keep-awake, the back key, exit and the log file. An edition fills in its four hooks.
#pragma once

#include "app/Game.h"

namespace vaq {

class VaqMobileBase : public Game {
public:
    /// Emitted on exit, for a host that loaded the application.
    Signal<> closed;

    /// Logs out and ends the application.
    void quit();
    /// Says why on standard error and in the log, and ends the application with a failure.
    void endForFault(const std::string& why);
    /// Starts the log file of this run, which gets the log's lines as they come.
    static void keepLog();
    /// Adds the line to the log: to this run's once it is kept, else to the end of the log file, leaving in place what
    /// another run wrote there.
    static void appendLog(const std::string& line);
    /// The log's lines reach the file as they come; at a deactivate and a quit they are also put on the disk itself,
    /// since a system may end a program in the background without a word.
    static void saveLog();

protected:
    /// Installs the controller and the settings, then joins the stage, which starts everything else.
    void start();

    /// Writes the base settings.
    virtual void initConfig();
    virtual void initController() {}
    virtual void startImg() {}
    virtual void deleteStartLoader() {}

private:
    void onAddedToStage() override;
    void onDeactivate() override;
    void onKeyDown(int key);
    void onInitOver();
    void realQuit();
};

} // namespace vaq
