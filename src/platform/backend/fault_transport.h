#pragma once

#include "platform/host_only.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "platform/backend/transport.h"

namespace catcorp::backend {

enum class FaultKind {
    None,
    Error,    // answered at once with `status` and a JSON error (0: no answer), never sent on
    Drop,     // sent to the server, but the answer is lost: the caller sees no answer
    Delay,    // sent after `delay`
    Reorder,  // held back and sent only after the next request; the caller sees no answer
    Garbage,  // never sent; answered 200 with a body that is not JSON
};

struct Fault {
    FaultKind kind = FaultKind::None;
    int status = 503;
    std::chrono::milliseconds delay{0};
};

// Chances per request of each fault, drawn from a seeded generator so runs repeat.
struct FaultRates {
    double error = 0;
    double drop = 0;
    double delay = 0;
    double reorder = 0;
    double garbage = 0;
    int errorStatus = 503;
    std::chrono::milliseconds maxDelay{3};
};

struct FaultCounts {
    int passed = 0;  // requests that reached the inner transport (late ones included)
    int errors = 0;
    int drops = 0;
    int delays = 0;
    int reorders = 0;
    int garbage = 0;
};

// Wraps a transport and breaks it on purpose, for tests of what the client does when the
// network misbehaves. Scripted faults (one per request, in order) come first; after them the
// rates apply. Only requests accepted by the filter are touched (default: all).
class FaultTransport final : public Transport {
  public:
    explicit FaultTransport(std::shared_ptr<Transport> inner, std::uint64_t seed = 1);
    ~FaultTransport() override;

    void script(std::vector<Fault> faults);
    void setRates(const FaultRates& rates);
    void setFilter(std::function<bool(const WireRequest&)> filter);
    // Sends every held-back request now.
    void releaseHeld();
    FaultCounts counts() const;

    WireResponse send(const WireRequest& request) override;
    void cancel() override { inner_->cancel(); }

  private:
    Fault next(const WireRequest& request);
    WireResponse pass(const WireRequest& request);

    std::shared_ptr<Transport> inner_;
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::deque<Fault> script_;
    FaultRates rates_;
    std::function<bool(const WireRequest&)> filter_;
    std::vector<WireRequest> held_;
    FaultCounts counts_;
};

}  // namespace catcorp::backend
