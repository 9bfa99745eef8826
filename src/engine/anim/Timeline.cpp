/*
 * Builds tweens and runs them. The chained Timeline methods append steps to a shared TimelineJob,
 * which the Scheduler runs in its animation phase. A step is a start, a duration and a Begin that
 * reads the starting value when its turn comes and returns the Apply used from then on. Ease
 * changes the step already added, while And and On affect those that follow, so the order of the
 * chain matters. The job ends when its passes are used up or one of its targets is gone.
 */
#include "engine/anim/Timeline.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace vq {

class TimelineJob : public Job {
 public:
  using Apply = std::function<void(float progress)>;
  // Run when the step's turn first comes, to read the values that it starts from.
  using Begin = std::function<Apply()>;

  TimelineJob(Object& owner, Node* target) : Job(owner) {
    if (target != nullptr) targets.emplace_back(target);
  }

  [[nodiscard]] const Object* Target() const override {
    return targets.empty() ? nullptr : targets.front().Get();
  }

  // The target added last. With no target at all, at() throws, so steps that animate a node need
  // one from the constructor or from On.
  [[nodiscard]] Node& CurrentNode() const { return *targets.at(targets.size() - 1); }

  void Append(Seconds time, Begin begin) {
    // A joined step shares the start of the step before; another starts at the latest end so far,
    // not at the end of its predecessor. After Wait(0.1s), Scale for 0.2s runs from 0.1 to 0.3, a
    // joined Fade for 0.1s from 0.1 to 0.2, and the next step starts at 0.3.
    const Seconds start = std::exchange(join_next, false) && !steps.empty() ? steps.back().start : length_;
    time = std::max(time, Seconds::zero());
    steps.push_back({.start = start, .time = time, .begin = std::move(begin)});
    length_ = std::max(length_, start + time);
  }

  struct TimedStep {
    Seconds start;
    Seconds time;
    Ease ease = Ease::Linear;
    Begin begin;
    Apply apply;
    bool done = false;
  };

  std::vector<TimedStep> steps;
  std::vector<Ref<Node>> targets;
  bool join_next = false;
  int passes = 1;

 private:
  void Step(Seconds now) override {
    // Must come before the steps run, because their closures hold plain Node pointers.
    if (!std::ranges::all_of(targets, [](const Ref<Node>& node) { return node.Get(); })) return End();
    const Seconds elapsed = now - pass_start_;
    for (TimedStep& step : steps) {
      if (step.done || !HasElapsed(elapsed, step.start)) continue;
      // Apply is kept for later passes, which is why a loop repeats from the values of the first
      // pass.
      if (!step.apply) step.apply = step.begin();
      // A finished step gets exactly 1 once, however late the frame is. A step of no length is
      // done as soon as it starts, so the division by its time is never reached.
      step.done = HasElapsed(elapsed, step.start + step.time);
      step.apply(step.done ? 1
                           : ApplyEase(step.ease, static_cast<float>((elapsed - step.start) / step.time)));
      // An applied step can run a caller's action that ends this job; the remaining steps must
      // then not run.
      if (!IsActive()) return;
    }
    if (!HasElapsed(elapsed, length_)) return;
    const bool endless = passes == Timeline::kForever;
    if (!endless && --passes <= 0) return End();
    // Advancing by the length instead of to the present time keeps the overshoot: if a pass of 0.5
    // s ends at 0.52 s, the next is already 0.02 s old.
    pass_start_ += length_;
    for (TimedStep& step : steps) step.done = false;
  }

  Seconds length_{};
  Seconds pass_start_ = Now();
};

namespace {

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only bend the curve between.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = before * 2 - from * 5 + to * 4 - after;
  const Vec2 cube = (from - to) * 3 + after - before;
  return from + ((to - before) + (square + cube * t) * t) * (t / 2);
}

// Measures progress along the straight legs. For (0,0), (30,0), (30,10) the total is 40: progress
// 0.5 gives 20, two thirds of the first leg; 0.9 gives 36, so 6 of 10 on the second. At the ends
// of the path the missing neighbour is replaced by the end point itself. Progress above 1, as
// OutBack gives, stays at the last point.
Vec2 PointOnPath(const std::vector<Vec2>& points, float progress) {
  if (progress == 1) return points.back();
  const size_t last = points.size() - 1;
  float way = 0;
  for (size_t i = 0; i < last; ++i) way += Distance(points[i], points[i + 1]) * progress;
  for (size_t i = 0; i < last; ++i) {
    const float leg = Distance(points[i], points[i + 1]);
    if (way < leg) {
      return CatmullRom(points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)],
                        way / leg);
    }
    way -= leg;
  }
  return points.back();
}

}  // namespace

Timeline::Timeline(Object& owner, Node* target) : Timeline(std::make_shared<TimelineJob>(owner, target)) {}

// The base is initialised before job_, so Add still gets the job before it is moved.
Timeline::Timeline(std::shared_ptr<TimelineJob> job)
    : JobHandle(Scheduler::Instance().Add(job, Scheduler::Phase::Animation)), job_(std::move(job)) {}

// The node is fixed when the step is added, but its value is read only when the step begins. The
// plain pointer relies on the node staying among the job's targets, whose loss ends the job.
template <class T, class Get, class Set>
Timeline& Timeline::Change(T to, Seconds time, Get get, Set set) {
  job_->Append(time, [node = &job_->CurrentNode(), to, get, set] {
    return [node, from = T(std::invoke(get, *node)), to, set](float t) {
      std::invoke(set, *node, Lerp(from, to, t));
    };
  });
  return *this;
}

Timeline& Timeline::Move(Vec2 to, Seconds time) {
  return Change(to, time, &Node::Position, &Node::SetPosition);
}

Timeline& Timeline::MoveX(float to, Seconds time) { return Change(to, time, &Node::X, &Node::SetX); }

Timeline& Timeline::MoveY(float to, Seconds time) { return Change(to, time, &Node::Y, &Node::SetY); }

Timeline& Timeline::MoveBy(Vec2 offset, Seconds time) {
  job_->Append(time, [node = &job_->CurrentNode(), offset] {
    return [node, from = node->Position(), offset](float t) { node->SetPosition(from + offset * t); };
  });
  return *this;
}

Timeline& Timeline::Path(std::vector<Vec2> points, Seconds time) {
  job_->Append(time, [node = &job_->CurrentNode(), points = std::move(points)]() mutable {
    // Begin runs once per step, even in a loop, so the starting point is inserted once.
    points.insert(points.begin(), node->Position());
    return [node, points](float t) { node->SetPosition(PointOnPath(points, t)); };
  });
  return *this;
}

Timeline& Timeline::Scale(Vec2 to, Seconds time) {
  return Change(to, time, &Node::Scale, [](Node& node, Vec2 scale) { node.SetScale(scale); });
}

Timeline& Timeline::Rotate(float degrees, Seconds time) {
  return Change(degrees, time, &Node::Rotation, &Node::SetRotation);
}

Timeline& Timeline::Fade(float to, Seconds time) {
  return Change(to, time, &Node::Opacity, &Node::SetOpacity);
}

Timeline& Timeline::Tint(Color to, Seconds time) {
  return Change(
      to, time, [](Node& node) { return node.Get<Image>().Tint(); },
      [](Node& node, Color tint) { node.Get<Image>().SetTint(tint); });
}

Timeline& Timeline::Fill(float to, Seconds time) {
  return Change(
      to, time, [](Node& node) { return node.Get<Image>().Fill(); },
      [](Node& node, float fill) { node.Get<Image>().SetFill(fill); });
}

Timeline& Timeline::Value(float from, float to, Seconds time, std::function<void(float)> apply) {
  job_->Append(time, [from, to, apply = std::move(apply)] {
    return [from, to, apply](float t) { apply(Lerp(from, to, t)); };
  });
  return *this;
}

Timeline& Timeline::Wait(Seconds time) {
  return Value(0, 0, time, [](float) {});
}

// Having no length, the step is applied once in each pass, and so is the action. An empty action
// is allowed.
Timeline& Timeline::Call(std::function<void()> action) {
  return Value(0, 0, 0s, [action = std::move(action)](float) {
    if (action) action();
  });
}

Timeline& Timeline::Ease(vq::Ease ease) {
  // Without a step before it, the curve is dropped.
  if (!job_->steps.empty()) job_->steps.back().ease = ease;
  return *this;
}

Timeline& Timeline::And() {
  job_->join_next = true;
  return *this;
}

Timeline& Timeline::On(const Ref<Node>& target) {
  // Earlier steps keep their node. The job now depends on this node as well as on the former ones.
  job_->targets.emplace_back(*target);
  return *this;
}

Timeline& Timeline::Loop(int times) {
  job_->passes = times;
  return *this;
}

}  // namespace vq
