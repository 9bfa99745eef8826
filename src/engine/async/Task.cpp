/*
 * Drives a chain of coroutines as one job. Each step polls the stored wait and, once it holds,
 * resumes the innermost coroutine, which passes control to its caller when it finishes.
 */
#include "engine/async/Task.h"

#include "engine/async/Scheduler.h"

namespace vq {

class RoutineJob : public Job {
 public:
  RoutineJob(Object& owner, Task<> task) : Job(owner), task_(std::move(task)) {
    task_.promise_->suspension = &suspension_;
    // Ready from the start, so the first Run resumes the task, which is created suspended.
    suspension_ = {task_.promise_, [] { return true; }};
  }

 private:
  void Step(Seconds /*now*/) override {
    if (!AllSelvesLive()) return End();
    if (!suspension_.is_ready()) return;
    suspension_.innermost->handle.resume();
    if (!task_.promise_->handle.done()) return;
    End();
    // Rethrows what escaped the task, for Job::Run to log.
    task_.await_resume();
  }

  // A routine may be in the middle of another object's coroutine; it ends with that object too.
  [[nodiscard]] bool AllSelvesLive() const {
    for (const detail::PromiseBase* frame = suspension_.innermost; frame != nullptr; frame = frame->caller) {
      if (frame->self && !*frame->self) return false;
    }
    return true;
  }

  Task<> task_;
  detail::Suspension suspension_;
};

WaitUntil Delay(Seconds time) {
  return WaitUntil([start = Now(), time] { return HasElapsed(Now() - start, time); });
}

WaitUntil NextFrame() { return Delay(kFrameTime); }

WaitUntil operator co_await(const JobHandle& job) {
  return WaitUntil([job] { return !job.IsActive(); });
}

JobHandle StartTask(Object& owner, Task<> task) {
  const auto job = std::make_shared<RoutineJob>(owner, std::move(task));
  JobHandle handle = Scheduler::Instance().Add(job, Scheduler::Phase::Logic);
  // The scheduler steps a new job only from the next frame, so the first step is taken here.
  job->Run(Now());
  return handle;
}

}  // namespace vq
