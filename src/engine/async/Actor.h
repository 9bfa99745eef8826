#pragma once

#include <functional>
#include <string>

#include "engine/anim/Timeline.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace vq {

// An owner of tweens, timers and tasks: they end when it does, so they may safely capture it.
// Components and services are actors. A plain Actor as a member is a scope for work that must end together,
// such as all that belongs to one deal: start the work on it, and call CancelAll.
class Actor : public Object {
 public:
  explicit Actor(std::string name = "Actor") : name_(std::move(name)) {}

  [[nodiscard]] std::string DebugName() const override { return name_; }

  // Starts a timeline on `target`. It goes on while the node is inactive.
  Timeline Tween(const Ref<Node>& target);
  // A timeline with no node yet, for Value, Wait and Call steps.
  Timeline Tween();

  // Calls `action` once, no sooner than the next frame.
  JobHandle After(Seconds time, std::function<void()> action);

  // Runs `task` at once up to its first wait. It goes on while the actor's node is inactive.
  JobHandle Spawn(Task<> task) { return StartTask(*this, std::move(task)); }

  // Ends every tween, timer and task of this actor. A task that is running stops at its next wait.
  void CancelAll() { Scheduler::Instance().CancelOwnedBy(*this); }

 private:
  std::string name_;
};

}  // namespace vq
