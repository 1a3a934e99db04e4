#pragma once

// A small typed publish/subscribe on the game thread. One part of the game says what happened
// (`emit(CurrencyChanged{})`) and every part that cares hears it, without either knowing the
// other. Delivery is synchronous, in subscription order. A subscription ends when its handle is
// destroyed, so a panel that keeps its handles stops hearing when it goes; a handle may outlive
// the bus. Subscribing or unsubscribing while an event is being delivered is safe: a new
// subscriber hears the next event, a removed one hears nothing more.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace catcorp {

class EventBus {
    struct Entry {
        std::uint64_t id = 0;
        std::type_index type;
        std::function<void(const void*)> deliver;
        bool live = true;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int delivering = 0;
        void remove(std::uint64_t id);
    };

  public:
    // Ends its subscription when destroyed (or reset). Move-only.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { reset(); }
        void reset();
        bool active() const { return id_ != 0 && !state_.expired(); }

      private:
        friend class EventBus;
        Subscription(std::weak_ptr<State> state, std::uint64_t id)
            : state_(std::move(state)), id_(id) {}
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    EventBus() : state_(std::make_shared<State>()) {}
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <class E>
    [[nodiscard]] Subscription subscribe(std::function<void(const E&)> handler) {
        const std::uint64_t id = state_->nextId++;
        state_->entries.push_back(
            Entry{id, std::type_index(typeid(E)),
                  [h = std::move(handler)](const void* e) { h(*static_cast<const E*>(e)); }, true});
        return Subscription(state_, id);
    }

    template <class E>
    void emit(const E& event) {
        deliver(std::type_index(typeid(E)), &event);
    }

    // Live subscriptions to events of type E.
    template <class E>
    std::size_t subscribers() const {
        return count(std::type_index(typeid(E)));
    }

  private:
    void deliver(std::type_index type, const void* event);
    std::size_t count(std::type_index type) const;

    std::shared_ptr<State> state_;
};

// The handles of one owner (a panel): all end together when it goes.
using Subscriptions = std::vector<EventBus::Subscription>;

}  // namespace catcorp
