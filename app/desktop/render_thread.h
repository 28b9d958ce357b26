#pragma once
// RenderThread: the window's GL context on a thread of its own. The main thread runs the game,
// pumps SDL's events (they stay there) and gathers each frame into a packet; this thread
// submits the packet to GL and presents it. Two packets alternate, so the main thread gathers
// frame n + 1 while frame n is drawn: it waits only when it is a whole frame ahead (one frame of
// latency at most), and then only for the hand-over, never on a GL call.
//
//   main thread                               render thread
//   Begin()        waits until frame n - 2    (drawing frame n - 1)
//                  is drawn; its packet is
//                  free again
//   Gather(packet)                            (drawing frame n - 1)
//   Hand(present)  frame n queued        ──▶  Submit(packet n), then swap or glFinish
//
// Sync points: Finish() returns once every frame handed over is drawn; Run(job) runs a job on
// this thread, with the context current, after them (a screenshot reads back exactly the frame
// asked for, before it is swapped away). Until Start succeeds, and after Stop, everything runs
// on the calling thread with the context current there: the same calls, without the thread.

#include "app/desktop/window.h"
#include "app/render/frame_packet.h"
#include "app/render/renderer.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vexlo::desktop {

/// What the render thread does with a frame once it is submitted.
enum class Present {
    Swap,   // show it (waits for the display when vsync is on)
    Finish, // wait until the driver has finished it, without showing it (benchmarks)
    Keep,   // neither: it stays in the back buffer, for a read-back by a job
};

class RenderThread
{
public:
    /// Draws for `window` through `renderer`, both set up (Init) on the calling thread, whose
    /// context is current. Both must outlive this object.
    RenderThread(Window& window, render::Renderer& renderer);
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    /// Moves the context to a new thread and starts drawing there. False, with the reason,
    /// when the context cannot be made current there; drawing then stays on this thread.
    bool Start(std::string& error);
    /// Draws what was handed over, ends the thread and makes the context current on the
    /// calling thread again. Does nothing when not started.
    void Stop();
    bool threaded() const { return thread.joinable(); }

    /// The packet to gather the next frame into; waits while the render thread is a whole
    /// frame behind.
    render::FramePacket& Begin();
    /// Hands the packet Begin returned to the render thread (or draws it now, unthreaded).
    void Hand(Present present);
    /// Returns once every frame handed over has been drawn and presented.
    void Finish();
    /// Runs `job` with the context current, after every frame handed over, and waits for it.
    void Run(const std::function<void()>& job);

    /// The counts of the last frame drawn.
    render::FrameStats LastStats();
    /// CPU time the drawing thread has spent submitting and presenting, in seconds.
    double DrawCpuSeconds();

private:
    void Loop();
    void DrawSlot(size_t slot);

    Window& window;
    render::Renderer& renderer;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake; // the render thread's: work arrived
    std::condition_variable done; // the main thread's: a frame or a job finished
    render::FramePacket packets[2];
    Present presents[2] = {Present::Swap, Present::Swap};
    uint64_t handed = 0; // frames handed over
    uint64_t drawn = 0;  // frames drawn
    const std::function<void()>* job = nullptr;
    bool stopping = false;
    bool ready = false; // the thread's context became current (or failed: see startError)
    std::string startError;
    render::FrameStats last;
    double drawCpu = 0;
};

} // namespace vexlo::desktop
