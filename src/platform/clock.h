#pragma once

#include <cstdint>
#include <string>

namespace catcorp {

// A wall-clock date and time as the device shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    int millisecond = 0;
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday
    int utcOffsetMinutes = 0;

    // "HH:mm:ss", the form the daily reset watches.
    std::string timeText() const;
    // "yyyy-MM-dd".
    std::string dateText() const;
    bool operator==(const LocalDateTime&) const = default;
};

// Breaks a UTC instant into the wall-clock time at a fixed offset from UTC.
LocalDateTime toLocal(std::int64_t utcMs, int utcOffsetMinutes);

// The only source of time in the game. Game code never calls std::chrono clocks or time()
// directly: the headless driver swaps in a ManualClock and jumps hours in one step.
class Clock {
  public:
    virtual ~Clock() = default;

    // Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t utcNowMs() const = 0;
    // The device's time-zone offset from UTC at this instant, in minutes (Seoul: +540).
    virtual int utcOffsetMinutes() const = 0;
    // Milliseconds of real time elapsed since some start, never moved by a change of the
    // device's clock or time zone: what tells time that passed from a clock that was set.
    virtual std::int64_t monotonicMs() const = 0;

    // Seconds since 1970 as a double, for salary arithmetic.
    double utcNowSeconds() const { return static_cast<double>(utcNowMs()) / 1000.0; }
    LocalDateTime localNow() const { return toLocal(utcNowMs(), utcOffsetMinutes()); }

    // Length of the frame being run, in seconds (set by the engine at the start of a frame).
    double frameDelta() const { return frameDelta_; }

    // Called by the engine at the start of every frame with that frame's length. A manual clock
    // moves forward by it, so waiting in game time also moves the wall clock.
    virtual void beginFrame(double dt) { frameDelta_ = dt; }

  private:
    double frameDelta_ = 0.0;
};

// The real device clock and time zone (the TZ of the process).
class SystemClock final : public Clock {
  public:
    std::int64_t utcNowMs() const override;
    int utcOffsetMinutes() const override;
    std::int64_t monotonicMs() const override;
};

// A clock that only moves when told to. Tests and the script driver use it.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(std::int64_t startUtcMs = 1'767'225'600'000 /* 2026-01-01 00:00 UTC */,
                         int utcOffsetMinutes = 540 /* Korea */);

    std::int64_t utcNowMs() const override { return nowMs_; }
    int utcOffsetMinutes() const override { return offsetMinutes_; }
    std::int64_t monotonicMs() const override { return monotonicMs_; }
    void beginFrame(double dt) override;

    // The device's clock is set (by its owner, or a time-zone change): no time passes.
    void setUtcMs(std::int64_t utcMs) { nowMs_ = utcMs; }
    void setUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    void shiftWallMs(std::int64_t ms) { nowMs_ += ms; }
    // Time passes (the phone put away for a while): the wall clock and the real time move.
    void advanceMs(std::int64_t ms) {
        nowMs_ += ms;
        monotonicMs_ += ms;
    }
    void advanceSeconds(double seconds);
    void advanceHours(double hours) { advanceSeconds(hours * 3600.0); }

    // When true (the default) each frame moves the clock by the frame's length.
    void setFollowsFrames(bool follows) { followsFrames_ = follows; }
    bool followsFrames() const { return followsFrames_; }

  private:
    std::int64_t nowMs_;
    std::int64_t monotonicMs_ = 0;
    int offsetMinutes_;
    bool followsFrames_ = true;
    double carryMs_ = 0.0;  // sub-millisecond remainder of frame steps
};

}  // namespace catcorp
