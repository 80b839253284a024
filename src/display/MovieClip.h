// A frame animation, of the size of its first frame. It stands still until play(), and then runs on or off the stage.
#pragma once

#include "display/Image.h"

#include <vector>

namespace vaq {

class MovieClip : public Image {
public:
    // Throws when there are no frames.
    explicit MovieClip(std::vector<Ref<Texture>> frames, double fps = 12);

    // The last frame has had its time; of a looping clip, after every run.
    Signal<> completed;

    // Goes on from the current frame; a clip that has run to its end starts again.
    void play();
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    double fps() const { return fps_; }
    void setFps(double fps);
    // Counted from 0; a frame that the clip lacks gives the nearest.
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);
    int numFrames() const { return static_cast<int>(frames_.size()); }
    double totalTime() const { return numFrames() / fps_; }
    // A null texture is an empty frame.
    void addFrameAt(int index, Ref<Texture> texture);

    // Called 30 times a second while playing.
    virtual void advanceTime(double seconds);

    // For the stage: advances every playing clip.
    static void advanceAll(double seconds);

private:
    void showFrame(int frame);

    std::vector<Ref<Texture>> frames_;
    double fps_ = 0;
    double phase_ = 0; // the part of the current frame's time that has passed
    int current_ = 0;
    bool loop_ = true;
    bool playing_ = false;
    bool finished_ = false;
    bool scheduled_ = false;
};

} // namespace vaq
