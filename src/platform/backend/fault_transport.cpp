/*
 * Picks one fault per request and then passes the request on, keeps it back or answers in its
 * place. send() asks next() for the fault, and pass() is the way to the inner transport. One mutex
 * guards the script, rates, filter, generator, held requests and counters, but it is let go before
 * the inner send and before a delay's sleep, so those do not block other threads. Held requests go
 * out after a later request that did reach the inner transport, or when releaseHeld() or the
 * destructor runs.
 */
#include "platform/backend/fault_transport.h"

#include <thread>
#include <utility>

namespace catcorp::backend {

FaultTransport::FaultTransport(std::shared_ptr<Transport> inner, std::uint64_t seed)
    : inner_(std::move(inner)), random_(seed) {}

// A held request that no later one followed is still delivered here; its answer is discarded.
FaultTransport::~FaultTransport() {
    releaseHeld();
}

void FaultTransport::script(std::vector<Fault> faults) {
    std::lock_guard lock(mutex_);
    for (auto& f : faults)
        script_.push_back(f);
}

void FaultTransport::setRates(const FaultRates& rates) {
    std::lock_guard lock(mutex_);
    rates_ = rates;
}

void FaultTransport::setFilter(std::function<bool(const WireRequest&)> filter) {
    std::lock_guard lock(mutex_);
    filter_ = std::move(filter);
}

FaultCounts FaultTransport::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

// A request the filter turns down uses up neither a script entry nor a random draw, so it does not
// shift the faults of the others. The filter runs under the lock and must not call back into this
// object.
Fault FaultTransport::next(const WireRequest& request) {
    std::lock_guard lock(mutex_);
    if (filter_ && !filter_(request))
        return {};
    if (!script_.empty()) {
        Fault f = script_.front();
        script_.pop_front();
        return f;
    }
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    double r = roll(random_);
    // One roll is shared by the five chances, each taking its own slice of 0 to 1. With error 0.1
    // and drop 0.2, a roll of 0.25 misses error, becomes 0.15 and falls under drop.
    auto take = [&r](double chance) {
        if (r < chance)
            return true;
        r -= chance;
        return false;
    };
    Fault f;
    if (take(rates_.error)) {
        f.kind = FaultKind::Error;
        f.status = rates_.errorStatus;
    } else if (take(rates_.drop)) {
        f.kind = FaultKind::Drop;
    } else if (take(rates_.delay)) {
        f.kind = FaultKind::Delay;
        // Both ends are included: a maxDelay of 3 gives 0, 1, 2 or 3 ms.
        std::uniform_int_distribution<long> ms(0, rates_.maxDelay.count());
        f.delay = std::chrono::milliseconds(ms(random_));
    } else if (take(rates_.reorder)) {
        f.kind = FaultKind::Reorder;
    } else if (take(rates_.garbage)) {
        f.kind = FaultKind::Garbage;
    }
    return f;
}

WireResponse FaultTransport::pass(const WireRequest& request) {
    {
        std::lock_guard lock(mutex_);
        ++counts_.passed;
    }
    return inner_->send(request);
}

void FaultTransport::releaseHeld() {
    std::vector<WireRequest> late;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list under the lock keeps two threads from sending the same request
        // twice, and pass() needs the lock free.
        late.swap(held_);
    }
    for (const auto& request : late)
        pass(request);
}

WireResponse FaultTransport::send(const WireRequest& request) {
    const Fault fault = next(request);
    WireResponse response;
    switch (fault.kind) {
        case FaultKind::None:
            response = pass(request);
            break;
        case FaultKind::Error: {
            std::lock_guard lock(mutex_);
            ++counts_.errors;
            response.status = fault.status;
            if (fault.status == 0) {
                response.transportError = "injected: no answer";
            } else {
                response.body =
                    R"({"error":{"code":"unavailable","message":"injected server error"}})";
            }
            return response;
        }
        case FaultKind::Drop: {
            {
                std::lock_guard lock(mutex_);
                ++counts_.drops;
            }
            // The server may have carried out the request although the caller is told that no
            // answer came.
            pass(request);
            response.transportError = "injected: answer lost";
            break;
        }
        case FaultKind::Delay: {
            {
                std::lock_guard lock(mutex_);
                ++counts_.delays;
            }
            std::this_thread::sleep_for(fault.delay);
            response = pass(request);
            break;
        }
        case FaultKind::Reorder: {
            std::lock_guard lock(mutex_);
            ++counts_.reorders;
            held_.push_back(request);
            response.transportError = "injected: held back";
            return response;
        }
        case FaultKind::Garbage: {
            std::lock_guard lock(mutex_);
            ++counts_.garbage;
            response.status = 200;
            response.body = "<html>gateway says hello</html>";
            return response;
        }
    }
    // A request held back earlier arrives now, after this newer one: the server sees them out
    // of order.
    if (fault.kind != FaultKind::Reorder)
        releaseHeld();
    return response;
}

}  // namespace catcorp::backend
