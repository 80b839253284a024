// Plays the stage headless, on the manual clock, the way a player does: every tap goes through the real hit test.
// Whatever it cannot do, it throws, with the tree of what was on screen.
#pragma once

#include "display/Scroller.h"
#include "platform/Bitmap.h"
#include "platform/Key.h"

#include <cstdint>

namespace vaq::test {

class Driver {
public:
    using Condition = std::function<bool()>;
    static constexpr std::int64_t kPatienceMs = 10'000;

    explicit Driver(int width = 768, int height = 1024);
    virtual ~Driver() = default;

    // The least time between two taps: some buttons ignore a tap that comes sooner.
    std::int64_t tapIntervalMs = 500;
    // Off, the clock moves on while real I/O is under way, as a test of a time-out needs.
    bool waitsForIo = true;
    // On, a frame is drawn wherever the game's main loop draws one: after a change, at most once a refresh. Off, only
    // a picture draws, and what a frame alone does (bringing pages on, letting go of those that have arrived) waits.
    bool drawsFrames = false;
    // Frames come at most this often when it is more than the display's refresh: a long run on the software
    // renderer draws through the same paths at a lower rate.
    std::int64_t leastMsBetweenFrames = 0;

    // Runs what is posted and lets real I/O finish; the clock stands still.
    void settle();
    void step(int frames = 1);
    void advance(std::int64_t ms);
    void waitUntil(const Condition& condition, const std::string& what = "a condition", std::int64_t ms = kPatienceMs);
    void waitFor(std::string_view text, std::int64_t ms = kPatienceMs);

    // A path's steps are names or classes, and containers between them may be left out: "BagView/btn_use".
    // Of several shown nodes, the topmost. Null when there is none.
    Ref<Node> find(std::string_view path) const;
    template <class T = Node>
    Ref<T> node(std::string_view path) const
    {
        const auto found = find(path).as<T>();
        if (!found)
            fail("no " + className(typeid(T)) + " is shown at " + std::string(path));
        return found;
    }
    // Whether a shown text contains `text`. Rows that a scroller hides count, and so does what a pop-up dims.
    bool sees(std::string_view text) const;
    std::vector<std::string> texts() const;
    // One line for each shown text that its box cuts off.
    std::vector<std::string> cutOffTexts() const;

    // These wait until the target is there and uncovered, and drag it into view if a scroller hides it. Of several
    // such targets they take number `index`, counted in drawing order.
    void tap(std::string_view path, int index = 0);
    void tapText(std::string_view text, int index = 0);
    void tap(const Ref<Node>& target);
    // Drags a list from its start until the text appears: a list has no rows for items out of view.
    void scrollToText(const Ref<Scroller>& list, std::string_view text);

    // Points are on the stage.
    void tapAt(Point point);
    // With `fling` the finger lifts while it still moves.
    void drag(Point from, Point to, bool fling = false);
    // A drag that starts on `target`.
    void swipe(const Ref<Node>& target, double dx, double dy);
    void touch(TouchPhase phase, Point point, int id = 0);

    // Into the input that has the focus.
    void type(const std::string& text);
    void press(Key key);
    // Taps an input, empties it and types.
    void fill(const Ref<Node>& input, const std::string& text);
    void back();
    void resize(int width, int height);

    Bitmap picture();
    void savePicture(const std::string& path);
    virtual std::string dump() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    using Search = std::function<std::vector<Ref<Node>>()>;

    void moveClockTo(std::int64_t time);
    void drawIfDue();
    bool holdsWithin(const Condition& condition, std::int64_t ms);
    void restAfterLastTap();
    void tapFound(const Search& search, int index, const std::string& what);
    void bringIntoView(const Ref<Node>& target);
    // Moves the content by about `distance` pixels; false when it did not move.
    bool pull(const Ref<Scroller>& scroller, Point distance);

    std::int64_t lastTapAt_ = 0;
    std::int64_t nextDraw_ = 0;
};

} // namespace vaq::test
