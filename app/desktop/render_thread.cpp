/*
 * Draws gathered frames on a thread that holds the GL context, or in place on the caller when that
 * thread is not running. Two packets alternate: Begin yields a free one, the caller fills it, and
 * Hand queues it by advancing a counter that the loop's own counter then chases. The mutex guards
 * the counters, the pending job and the statistics, while packet contents are protected by the
 * counters alone. Begin must therefore come before each Hand.
 */
#include "app/desktop/render_thread.h"

#include "app/render/gl_api.h"

#include <time.h>

namespace vexlo::desktop {

namespace {

// CPU time of the calling thread, in seconds.
double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

RenderThread::RenderThread(Window& window_, render::Renderer& renderer_)
    : window(window_), renderer(renderer_)
{
}

RenderThread::~RenderThread()
{
    Stop();
}

bool RenderThread::Start(std::string& error)
{
    if (threaded()) return true;
    // A context is current on one thread at a time: this one gives it up first.
    if (!window.MakeCurrent(false)) {
        error = std::string("cannot release the GL context: ") + SDL_GetError();
        return false;
    }
    // Reset before the thread exists, so no lock is needed yet.
    ready = false;
    startError.clear();
    stopping = false;
    thread = std::thread([this] { Loop(); });
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return ready; });
    if (startError.empty()) return true;
    error = startError;
    lock.unlock();
    thread.join();
    window.MakeCurrent(true);
    return false;
}

void RenderThread::Stop()
{
    if (!threaded()) return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The loop checks this last, so frames already handed over are still drawn before the
        // thread ends.
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    window.MakeCurrent(true);
}

render::FramePacket& RenderThread::Begin()
{
    std::unique_lock<std::mutex> lock(mutex);
    // With 5 handed and 4 drawn, slot 0 may still be drawing and slot 1 is free. With 3 drawn both
    // are taken, so the caller waits.
    done.wait(lock, [this] { return handed - drawn <= 1; });
    return packets[handed % 2];
}

void RenderThread::Hand(Present present)
{
    if (!threaded()) {
        const size_t slot = size_t(handed % 2);
        presents[slot] = present;
        ++handed;
        DrawSlot(slot);
        ++drawn;
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        presents[handed % 2] = present;
        ++handed;
    }
    wake.notify_one();
}

void RenderThread::Finish()
{
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return drawn == handed; });
}

void RenderThread::Run(const std::function<void()>& task)
{
    if (!threaded()) {
        task();
        return;
    }
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return drawn == handed && !job; });
    // Only a pointer is stored; the task stays alive because this call does not return until the
    // loop has cleared it.
    job = &task;
    wake.notify_one();
    done.wait(lock, [this] { return !job; });
}

render::FrameStats RenderThread::LastStats()
{
    std::lock_guard<std::mutex> lock(mutex);
    return last;
}

double RenderThread::DrawCpuSeconds()
{
    std::lock_guard<std::mutex> lock(mutex);
    return drawCpu;
}

// Submits and presents one packet; on the thread whose context is current. Only the packet's
// owner by the hand-over protocol calls it, so the packet is read without the lock.
void RenderThread::DrawSlot(size_t slot)
{
    const double start = ThreadCpuSeconds();
    const render::FrameStats stats = renderer.Submit(packets[slot]);
    switch (presents[slot]) {
    case Present::Swap:
        window.Swap();
        break;
    case Present::Finish:
        render::glFinish();
        break;
    case Present::Keep:
        break;
    }
    // This is CPU time, so time the thread spends blocked in a swap is not counted.
    const double spent = ThreadCpuSeconds() - start;
    std::lock_guard<std::mutex> lock(mutex);
    last = stats;
    drawCpu += spent;
}

void RenderThread::Loop()
{
    const bool current = window.MakeCurrent(true);
    std::unique_lock<std::mutex> lock(mutex);
    ready = true;
    if (!current) {
        startError =
            std::string("cannot make the GL context current on the render thread: ") + SDL_GetError();
        done.notify_all();
        return;
    }
    done.notify_all();
    for (;;) {
        wake.wait(lock, [this] { return stopping || drawn < handed || job; });
        if (drawn < handed) {
            const size_t slot = size_t(drawn % 2);
            // Drawing runs unlocked so the next packet can be gathered meanwhile, and because
            // DrawSlot takes the mutex itself. The counter moves only afterwards, which keeps the
            // slot reserved until then.
            lock.unlock();
            DrawSlot(slot);
            lock.lock();
            ++drawn;
            done.notify_all();
        } else if (job) {
            lock.unlock();
            (*job)();
            lock.lock();
            job = nullptr;
            done.notify_all();
        } else {
            break;
        }
    }
    lock.unlock();
    // The context must be released here before Stop can make it current on its own thread.
    window.MakeCurrent(false);
}

} // namespace vexlo::desktop
