#pragma once

#include "platform/host_only.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/svg_raster.h"

// Rasterises SVGs on a background thread, so that a picture growing on screen (a dialog popping
// open) does not stall the frames while its larger rasterisations are made. The window's
// renderer turns the finished pixels into textures on the main thread.
namespace catcorp::sdl {

class RasterWorker {
  public:
    struct Job {
        std::string key;                         // the cache entry it is for
        std::shared_ptr<const std::string> svg;  // the drawing, shared with the cache
        int width = 0;
        int height = 0;
        bool stretched = false;
    };
    struct Done {
        std::string key;
        ImageResult result;
        bool stretched = false;
    };

    // Jobs kept waiting at most; older ones come back unmade with this error.
    static constexpr std::size_t kMaxWaiting = 6;
    static constexpr const char* kSuperseded = "superseded by a newer size";

    RasterWorker();
    // Finishes the job in hand, drops the rest and joins the thread.
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    void submit(Job job);
    // Results finished since the last call, in the order they finished.
    std::vector<Done> takeDone();
    // Jobs waiting, running or finished but not taken yet.
    std::size_t outstanding() const;

  private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::size_t running_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace catcorp::sdl
