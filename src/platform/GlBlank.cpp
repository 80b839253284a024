// Large textures are made on a thread of their own, whose context shares the frame thread's textures.
#include "platform/Gl.h"
#include "platform/Window.h"

#include <GLES2/gl2.h>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vaq {

// Shared by the asker's Blank and, while queued or being made, by the Maker, so it outlives
// whichever lets go first. The mutex guards `id`, `made` and `abandoned`; size and format are set
// before the slot is posted.
struct Gl::Blank::Slot {
    std::mutex mutex;
    std::condition_variable done;
    PixelSize size;
    PixelFormat format = PixelFormat::Rgba8888;
    TextureId id = 0;
    bool made = false;
    bool abandoned = false;

    // On the thread whose context is current. Another context sees the texture once this one has finished with it.
    void make(bool elsewhere)
    {
        const TextureId texture = Gl::createTexture(size, format);
        if (elsewhere)
            glFinish();
        hand(texture);
    }

    // On the thread that made it. Where the asker has gone, the texture goes too.
    void hand(TextureId texture)
    {
        const std::scoped_lock lock(mutex);
        // Either abandon came first and the texture is deleted here, or the id is stored and
        // abandon deletes it later. The lock keeps both from happening, or neither.
        if (abandoned) {
            if (texture)
                glDeleteTextures(1, &texture);
            return;
        }
        id = texture;
        made = true;
        done.notify_all();
    }
};

namespace {

using Slot = Gl::Blank::Slot;

// Smaller textures are made at once: handing them over would cost more than making them.
constexpr std::size_t kMadeAsideBytes = 256 * 1024;

// Runs one thread that takes slots from a queue and makes their textures. It goes from Idle to
// Starting, then to Ready or Refused; a refusal lasts until stop sets it back to Idle.
class Maker {
public:
    enum class State { Idle, Starting, Ready, Refused };

    ~Maker() { stop(false); }

    // On the frame thread, with its context current. Until the thread has its context, textures are made here.
    bool isReady()
    {
        if (state_ == State::Idle)
            start();
        return state_ == State::Ready;
    }

    void post(std::shared_ptr<Slot> slot)
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(slot));
        wake_.notify_one();
    }

    void stop(bool deleteContext = true)
    {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            wake_.notify_one();
        }
        // Joined before the context is deleted and the queue emptied, so the thread no longer uses
        // either. A texture already being made is finished first.
        if (thread_.joinable())
            thread_.join();
        if (deleteContext)
            Window::deleteSharedContext(std::exchange(context_, nullptr));
        const std::scoped_lock lock(mutex_);
        // Slots that were never reached get id 0 and count as made, so nobody waits for them until
        // the deadline.
        for (const auto& slot : std::exchange(queue_, {}))
            slot->hand(0);
        stopping_ = false;
        state_ = State::Idle;
    }

private:
    void start()
    {
        context_ = Window::makeSharedContext();
        if (!context_) {
            state_ = State::Refused;
            return;
        }
        // Set before the thread exists, or it could overwrite the Ready or Refused that the thread
        // sets.
        state_ = State::Starting;
        thread_ = std::thread([this] { serve(); });
    }

    void serve()
    {
        if (!Window::useOnThisThread(context_)) {
            state_ = State::Refused;
            return;
        }
        state_ = State::Ready;
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over a queue that still holds slots; stop answers those itself.
            if (stopping_)
                break;
            const auto slot = std::move(queue_.front());
            queue_.pop_front();
            // Unlocked before the slow part, so that post does not hold up the frame thread while
            // a texture is made.
            lock.unlock();
            slot->make(true);
        }
        Window::releaseFromThisThread();
    }

    // Atomic because the thread writes it while the frame thread reads it without the mutex.
    std::atomic<State> state_ = State::Idle;
    Window::SharedContext context_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Slot>> queue_;
    bool stopping_ = false;
};

Maker& maker()
{
    static Maker made;
    return made;
}

} // namespace

Gl::Blank& Gl::Blank::operator=(Blank&& other) noexcept
{
    // Assigned to itself, the blank would otherwise abandon its own texture.
    if (this != &other) {
        abandon();
        slot_ = std::move(other.slot_);
    }
    return *this;
}

Gl::Blank::~Blank()
{
    abandon();
}

void Gl::Blank::abandon()
{
    // Emptied first, so a second call finds nothing to do. If the texture is not made yet, the id
    // is still 0 and the flag leaves the deletion to hand.
    const auto slot = std::exchange(slot_, nullptr);
    if (!slot)
        return;
    const std::scoped_lock lock(slot->mutex);
    slot->abandoned = true;
    Gl::deleteTexture(std::exchange(slot->id, 0));
}

// False when the deadline passes first. Needs a slot, so it cannot follow take. True does not
// promise a texture: the id may be 0.
bool Gl::Blank::waitUntil(std::chrono::steady_clock::time_point deadline) const
{
    std::unique_lock lock(slot_->mutex);
    return slot_->done.wait_until(lock, deadline, [this] { return slot_->made; });
}

Gl::TextureId Gl::Blank::take()
{
    // With the slot gone, the destructor has nothing to abandon and the texture belongs to the
    // caller.
    const auto slot = std::exchange(slot_, nullptr);
    const std::scoped_lock lock(slot->mutex);
    return std::exchange(slot->id, 0);
}

Gl::Blank Gl::makeBlank(PixelSize size, PixelFormat format)
{
    Blank blank;
    blank.slot_ = std::make_shared<Blank::Slot>();
    Slot& slot = *blank.slot_;
    slot.size = size;
    slot.format = format;
    // A size that does not fit is answered at once with id 0, so the asker need not treat it
    // apart. Otherwise the size decides: 256 by 256 comes to exactly 262144 bytes and is made
    // here, while 256 by 257 goes to the thread if that is ready. Only such a large request starts
    // the thread.
    if (!fits(size))
        slot.hand(0);
    else if (static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4 > kMadeAsideBytes
        && maker().isReady())
        maker().post(blank.slot_);
    else
        slot.make(false);
    return blank;
}

void Gl::stopMaking()
{
    maker().stop();
}

} // namespace vaq
