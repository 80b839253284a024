// Changes over time, and calls after a time, on the stage's clock (which stands still while the stage is stopped).
//
//   tween(icon, 0.5, Ease::InOut)->moveTo(10, 20).alpha(0).onComplete(then(&View::onFaded));
//   delayedCall(0.3, then(&View::next));
#pragma once

#include "display/Node.h"

#include <functional>
#include <optional>
#include <vector>

namespace vaq {

enum class Ease { Linear, In, Out, InOut, InOutBack };

// The eased progress for a `ratio` from 0 to 1.
double eased(Ease ease, double ratio);

class Tween : public Object {
public:
    static constexpr int kForever = 0;

    // Use tween() or delayedCall(), which also start it.
    Tween(const Ref<Node>& target, double seconds, Ease ease);

    // Each runs from the value that the target has when the delay is over.
    Tween& to(Property property, double value);
    Tween& x(double value) { return to(Property::X, value); }
    Tween& y(double value) { return to(Property::Y, value); }
    Tween& moveTo(double toX, double toY) { return x(toX).y(toY); }
    Tween& scale(double value) { return to(Property::ScaleX, value).to(Property::ScaleY, value); }
    Tween& alpha(double value) { return to(Property::Alpha, value); }
    Tween& rotation(double value) { return to(Property::Rotation, value); }
    // Animates any other number.
    Tween& value(double from, double to, std::function<void(double)> apply);

    Tween& delay(double seconds);
    // The number of runs, or kForever. With `reverse`, every second run goes backwards.
    Tween& repeat(int runs, bool reverse = false);
    Tween& onComplete(std::function<void()> callback);

    // Stops where it is, without completing.
    void cancel();
    bool isRunning() const { return running_; }

    // For the stage.
    static void advanceAll(double seconds);
    static bool anyMoving();

private:
    friend Ref<Tween> tween(const Ref<Node>& target, double seconds, Ease ease);
    friend void removeTweens(const Ref<Node>& target);
    friend bool isTweening(const Ref<Node>& target);

    struct Track {
        std::optional<Property> property;
        std::function<void(double)> apply;
        double from = 0;
        double to = 0;
    };

    void advance(double seconds);
    void show(Node* target, double ratio);

    Weak<Node> target_;
    std::vector<Track> tracks_;
    std::function<void()> onComplete_;
    double duration_;
    double time_ = 0; // negative during the delay
    Ease ease_;
    int runs_ = 1;
    bool hasTarget_;
    bool reverse_ = false;
    bool begun_ = false;
    bool running_ = true;
};

// A tween does not keep its target alive. When the target is gone it still completes, and an endless one ends.
Ref<Tween> tween(const Ref<Node>& target, double seconds, Ease ease = Ease::Linear);
Ref<Tween> delayedCall(double seconds, std::function<void()> callback);
// Cancels every tween of `target`.
void removeTweens(const Ref<Node>& target);
bool isTweening(const Ref<Node>& target);

} // namespace vaq
