#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Job.h"
#include "engine/core/Service.h"

namespace vq {

// Keeps game time and steps the jobs.
class Scheduler : public Service<Scheduler> {
 public:
  // Animations go first, so that a routine which awaits one goes on in the frame in which it ends.
  enum class Phase { Animation, Logic };

  Scheduler() = default;

  [[nodiscard]] Seconds Now() const { return static_cast<double>(frame_) * kFrameTime; }

  // The job takes its first step in the next frame.
  JobHandle Add(std::shared_ptr<Job> job, Phase phase);

  void CancelOwnedBy(const Object& owner);
  void CancelTargeting(const Object& target);

  void BeginFrame();
  void RunJobs();

  // Drops every job without running any of it.
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<Job> job;
    Phase phase;
    int64_t added;  // frame
  };

  std::vector<Entry> entries_;  // oldest first
  int64_t frame_ = 0;
};

// Game time since the launch.
inline Seconds Now() { return Scheduler::Instance().Now(); }

}  // namespace vq
