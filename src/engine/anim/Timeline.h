#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/async/Job.h"
#include "engine/core/Math.h"

namespace vq {

class Node;
class TimelineJob;

// A tween: steps that run one after another, built in the expression that starts it.
//
//   Tween(icon).Wait(0.1s).Scale(1, 0.2s).Ease(Ease::OutBack).And().Fade(1, 0.1s).Call([this] { Land(); });
//
// A step starts from the value that it finds when its turn comes, and is linear unless Ease follows it.
// The timeline ends with its owner or with any of its nodes. Keep it as a JobHandle, or co_await it.
class Timeline : public JobHandle {
 public:
  Timeline(Object& owner, Node* target);

  Timeline& Move(Vec2 to, Seconds time);
  Timeline& MoveX(float to, Seconds time);
  Timeline& MoveY(float to, Seconds time);
  Timeline& MoveBy(Vec2 offset, Seconds time);
  // Along a Catmull-Rom curve from where the node stands through all of the points, at an even pace.
  Timeline& Path(std::vector<Vec2> points, Seconds time);
  Timeline& Scale(float to, Seconds time) { return Scale({to, to}, time); }
  Timeline& Scale(Vec2 to, Seconds time);
  Timeline& Rotate(float degrees, Seconds time);
  // The node's group opacity.
  Timeline& Fade(float to, Seconds time);
  // The colour and the fill amount of the node's Image.
  Timeline& Tint(Color to, Seconds time);
  Timeline& Fill(float to, Seconds time);
  Timeline& Value(float from, float to, Seconds time, std::function<void(float)> apply);
  Timeline& Wait(Seconds time);
  Timeline& Call(std::function<void()> action);

  // Sets the curve of the step before.
  Timeline& Ease(vq::Ease ease);
  // Makes the next step start together with the step before.
  Timeline& And();
  // Makes the following steps work on another node.
  Timeline& On(const Ref<Node>& target);
  // Repeats the whole, each time from the values of the first; for ever by default.
  Timeline& Loop(int times = kForever);

  static constexpr int kForever = -1;

 private:
  explicit Timeline(std::shared_ptr<TimelineJob> job);

  template <class T, class Get, class Set>
  Timeline& Change(T to, Seconds time, Get get, Set set);

  std::shared_ptr<TimelineJob> job_;
};

}  // namespace vq
