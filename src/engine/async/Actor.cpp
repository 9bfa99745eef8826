/*
 * Binds timelines and delayed calls to the actor that starts them.
 */
#include "engine/async/Actor.h"

#include "engine/scene/Node.h"

namespace vq {
namespace {

Task<> CallLater(Seconds time, std::function<void()> action) {
  // A delay of zero would be ready at once and run the action inside After.
  co_await Delay(std::max(time, kFrameTime));
  action();
}

}  // namespace

Timeline Actor::Tween(const Ref<Node>& target) { return {*this, &*target}; }

Timeline Actor::Tween() { return {*this, nullptr}; }

JobHandle Actor::After(Seconds time, std::function<void()> action) {
  return Spawn(CallLater(time, std::move(action)));
}

}  // namespace vq
