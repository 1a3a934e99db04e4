#include "platform/event_bus.h"

#include <algorithm>
#include <memory>

namespace catcorp {

void EventBus::State::remove(std::uint64_t id) {
    for (Entry& e : entries) {
        if (e.id == id) {
            e.live = false;
        }
    }
    // While an event is on its way the list keeps its shape; the dead entries go afterwards.
    if (delivering == 0) {
        std::erase_if(entries, [](const Entry& e) { return !e.live; });
    }
}

EventBus::Subscription& EventBus::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void EventBus::Subscription::reset() {
    if (auto state = state_.lock(); state && id_ != 0) {
        state->remove(id_);
    }
    state_.reset();
    id_ = 0;
}

void EventBus::deliver(std::type_index type, const void* event) {
    // A handler may end the bus's owner; the state stays until this delivery is over.
    std::shared_ptr<State> state = state_;
    ++state->delivering;
    // Subscribers added by a handler are behind `end` and hear the next event.
    const std::size_t end = state->entries.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (state->entries[i].live && state->entries[i].type == type) {
            // A copy: a handler that subscribes may move the list's storage under the call.
            auto handler = state->entries[i].deliver;
            handler(event);
        }
    }
    if (--state->delivering == 0) {
        std::erase_if(state->entries, [](const Entry& e) { return !e.live; });
    }
}

std::size_t EventBus::count(std::type_index type) const {
    return static_cast<std::size_t>(
        std::count_if(state_->entries.begin(), state_->entries.end(),
                      [type](const Entry& e) { return e.live && e.type == type; }));
}

}  // namespace catcorp
