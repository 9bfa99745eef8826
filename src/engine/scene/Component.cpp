/*
 * Keeps a component's running state in step with its node: RefreshRunning works it out afresh,
 * calls the enable or disable hook on a change, and cancels the routines of a hidden node.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/scene/Node.h"

namespace vq {

std::string Component::DebugName() const { return fmt::format("{} on {}", class_name_, node_->DebugName()); }

JobHandle Component::StartRoutine(Task<> routine) {
  if (!node_->IsShown()) return {};
  const JobHandle handle = Spawn(std::move(routine));
  // Its first step may have hidden the node.
  if (!node_->IsShown()) handle.Cancel();
  // Drops ended jobs at each start, so the list does not grow with every routine that has run.
  std::erase_if(routines_, [](const JobHandle& earlier) { return !earlier.IsActive(); });
  return routines_.emplace_back(handle);
}

void Component::RefreshRunning() {
  const bool shown = node_->IsShown();
  if (!shown) {
    for (const JobHandle& routine : std::exchange(routines_, {})) routine.Cancel();
  }
  const bool running = awake_ && shown;
  // The new state is stored before the hook runs, so a refresh from inside the hook compares
  // against it and does not call the hook twice.
  if (std::exchange(running_, running) == running) return;
  Guarded(*this, [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace vq
