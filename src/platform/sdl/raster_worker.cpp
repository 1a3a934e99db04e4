#include "platform/sdl/raster_worker.h"

namespace catcorp::sdl {

RasterWorker::RasterWorker() : thread_([this] { run(); }) {}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void RasterWorker::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        // Sizes asked for many frames ago are no longer on screen: give them up unmade.
        while (jobs_.size() >= kMaxWaiting) {
            done_.push_back({std::move(jobs_.front().key), {{}, kSuperseded}, false});
            jobs_.pop_front();
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<RasterWorker::Done> RasterWorker::takeDone() {
    std::lock_guard lock(mutex_);
    std::vector<Done> out;
    out.swap(done_);
    return out;
}

std::size_t RasterWorker::outstanding() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + running_ + done_.size();
}

void RasterWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) {
            return;
        }
        // The newest request first: in an animation it is the size on screen now.
        Job job = std::move(jobs_.back());
        jobs_.pop_back();
        ++running_;
        lock.unlock();
        Done d{job.key,
               job.stretched ? rasterizeSvgTextStretched(*job.svg, job.width, job.height)
                             : rasterizeSvgText(*job.svg, job.width, job.height),
               job.stretched};
        lock.lock();
        --running_;
        done_.push_back(std::move(d));
    }
}

}  // namespace catcorp::sdl
