#include "engine/async/Scheduler.h"

#include <utility>

#include "engine/core/Guard.h"

namespace vq {

void Job::Run(Seconds now) {
  if (IsActive() && !Guarded(*owner_, [&] { Step(now); })) End();
}

JobHandle Scheduler::Add(std::shared_ptr<Job> job, Phase phase) {
  JobHandle handle(job);
  entries_.push_back({std::move(job), phase, frame_});
  return handle;
}

void Scheduler::CancelOwnedBy(const Object& owner) {
  for (const Entry& entry : entries_) {
    if (entry.job->Owner() == &owner) entry.job->End();
  }
}

void Scheduler::CancelTargeting(const Object& target) {
  for (const Entry& entry : entries_) {
    if (entry.job->Target() == &target) entry.job->End();
  }
}

void Scheduler::BeginFrame() {
  ++frame_;
  // Ended jobs are freed only once the list is whole again: a routine's locals may call back into it.
  std::vector<std::shared_ptr<Job>> ended;
  for (Entry& entry : entries_) {
    if (!entry.job->IsActive()) ended.push_back(std::move(entry.job));
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.job; });
}

void Scheduler::RunJobs() {
  for (const Phase phase : {Phase::Animation, Phase::Logic}) {
    // By index, as jobs add jobs.
    for (size_t i = 0; i < entries_.size() && entries_[i].added < frame_; ++i) {
      if (entries_[i].phase == phase) entries_[i].job->Run(Now());
    }
  }
}

void Scheduler::Clear() { const auto dropped = std::exchange(entries_, {}); }

}  // namespace vq
