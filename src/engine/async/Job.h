#pragma once

#include <chrono>
#include <memory>

#include "engine/core/Ref.h"

namespace vq {

using namespace std::chrono_literals;

// Game time. Write 0.2s or 100ms, and Seconds(t) for a computed time.
using Seconds = std::chrono::duration<double>;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Seconds kFrameTime{1.0 / kFramesPerSecond};

// Whether `span` has gone by; forgives the rounding in a sum of frames.
constexpr bool HasElapsed(Seconds elapsed, Seconds span) { return elapsed + 1us >= span; }

// Work that the frame loop steps until it is finished or cancelled, or its owner is gone.
class Job {
 public:
  explicit Job(Object& owner) : owner_(owner) {}
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  virtual ~Job() = default;

  [[nodiscard]] bool IsActive() const { return !ended_ && owner_; }
  [[nodiscard]] const Object* Owner() const { return owner_.Get(); }
  // What a tween moves.
  [[nodiscard]] virtual const Object* Target() const { return nullptr; }

  void End() { ended_ = true; }

  // Steps an active job. An exception ends it.
  void Run(Seconds now);

 private:
  virtual void Step(Seconds now) = 0;

  Ref<Object> owner_;
  bool ended_ = false;
};

// Names a tween, timer, clip or routine. Dropping the handle leaves the job running.
// `co_await handle` goes on when the job has ended, however it ended, so nothing waits for ever.
class JobHandle {
 public:
  JobHandle() = default;
  explicit JobHandle(std::weak_ptr<Job> job) : job_(std::move(job)) {}

  [[nodiscard]] bool IsActive() const {
    const auto job = job_.lock();
    return job && job->IsActive();
  }

  void Cancel() const {
    if (const auto job = job_.lock()) job->End();
  }

 private:
  std::weak_ptr<Job> job_;
};

}  // namespace vq
