/*
 * Plays keyframe clips on nodes. ClipPlayer::Play picks a clip by name and armature, poses its
 * first frame and hands a ClipJob to the scheduler. On each step the job samples the tracks at the
 * time elapsed, writes the values through the NodeProperty setters, fires the events that are due,
 * and then repeats or completes. Play stops the previous clip first, so one player runs one clip
 * at a time.
 */
#include "engine/anim/ClipPlayer.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace vq {
namespace {

// "scale" reads x but writes both axes, so a node scaled unevenly becomes even. "active" switches
// at 0.5, and "fill" is for nodes with an Image.
constexpr auto kProperties = std::to_array<NodeProperty>({
    {"x", [](Node& n) { return n.X(); }, [](Node& n, float v) { n.SetX(v); }},
    {"y", [](Node& n) { return n.Y(); }, [](Node& n, float v) { n.SetY(v); }},
    {"scale", [](Node& n) { return n.Scale().x; }, [](Node& n, float v) { n.SetScale(v); }},
    {"scale-x", [](Node& n) { return n.Scale().x; }, [](Node& n, float v) { n.SetScale({v, n.Scale().y}); }},
    {"scale-y", [](Node& n) { return n.Scale().y; }, [](Node& n, float v) { n.SetScale({n.Scale().x, v}); }},
    {"rotation", [](Node& n) { return n.Rotation(); }, [](Node& n, float v) { n.SetRotation(v); }},
    {"opacity", [](Node& n) { return n.Opacity(); }, [](Node& n, float v) { n.SetOpacity(v); }},
    {"active", [](Node& n) { return n.IsActive() ? 1.0f : 0.0f; },
     [](Node& n, float v) { n.SetActive(v >= 0.5f); }},
    {"fill", [](Node& n) { return n.Get<Image>().Fill(); },
     [](Node& n, float v) { n.Get<Image>().SetFill(v); }},
});

// The keys must be sorted by time and not empty. Before the first key its value holds, and after
// the last key the last value does.
float Sample(const std::vector<Clip::Key>& keys, Seconds time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
  if (next == keys.begin()) return next->value;
  const Clip::Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // A key at exactly this time counts as passed, so the divisor is above zero. The ease is that of
  // the key being approached: from 0 at 0 s to 10 at 1 s, a linear ease gives 2.5 at 0.25 s.
  const auto progress = static_cast<float>((time - last.time) / (next->time - last.time));
  return Lerp(last.value, next->value, ApplyEase(next->ease, progress));
}

void Pose(const Clip& clip, Seconds time) {
  for (const Clip::Track& track : clip.tracks) {
    if (track.node) track.property->set(*track.node, Sample(track.keys, time));
  }
}

class ClipJob : public Job {
 public:
  ClipJob(ClipPlayer& player, const Clip& clip, int passes, std::function<void()> on_complete)
      : Job(player), clip_(clip), passes_(passes), on_complete_(std::move(on_complete)) {}

 private:
  void Step(Seconds now) override {
    const Seconds elapsed = now - pass_start_;
    const bool pass_over = HasElapsed(elapsed, clip_.length);
    // The last frame of a pass is clamped to the clip's length, so the end pose is exact even when
    // the step comes late.
    Pose(clip_, pass_over ? clip_.length : elapsed);
    // An event may stop its own clip.
    while (IsActive() && next_event_ < clip_.events.size() &&
           HasElapsed(elapsed, clip_.events[next_event_].time)) {
      // The index moves on before the action runs. Events must be sorted by time, as the loop
      // stops at the first one not yet due.
      clip_.events[next_event_++].action();
    }
    if (!pass_over || !IsActive()) return;
    const bool endless = passes_ == ClipPlayer::kForever;
    if (endless || --passes_ > 0) {
      // Adding the length instead of taking the current time keeps the overrun: a 1 s pass noticed
      // at 1.01 s is followed by one that began at 1 s, so loops do not drift.
      pass_start_ += clip_.length;
      next_event_ = 0;
      return;
    }
    // Ended before the callback, which may start another clip on the same player.
    End();
    if (on_complete_) on_complete_();
  }

  // Held by reference, so the player's clips must stay in place while the job runs.
  const Clip& clip_;  // the owner's
  int passes_;
  std::function<void()> on_complete_;
  Seconds pass_start_ = Now();
  size_t next_event_ = 0;
};

}  // namespace

const NodeProperty* NodeProperty::Named(std::string_view name) {
  const auto* found = std::ranges::find(kProperties, name, &NodeProperty::name);
  return found == kProperties.end() ? nullptr : found;
}

void ClipPlayer::SetAutoplay(std::string name, int times) {
  autoplay_ = std::move(name);
  autoplay_times_ = times;
}

JobHandle ClipPlayer::Play(std::string_view name, int times, std::function<void()> on_complete) {
  Stop();
  const auto clip = std::ranges::find_if(clips_, [&](const Clip& candidate) {
    // An empty armature on either side matches, and the first clip that fits wins.
    return candidate.name == name &&
           (candidate.armature.empty() || armature_.empty() || candidate.armature == armature_);
  });
  if (clip == clips_.end()) {
    Log::Error(R"({} has no clip "{}" for the armature "{}")", DebugName(), name, armature_);
    // The callback is still passed on when the clip is missing, so a sequence waiting for it is
    // not left hanging.
    return playing_ = Tween().Call(std::move(on_complete));
  }
  // Posed at once, so the nodes do not show their old state until the job's first step.
  Pose(*clip, 0s);
  return playing_ =
             Scheduler::Instance().Add(std::make_shared<ClipJob>(*this, *clip, times, std::move(on_complete)),
                                       Scheduler::Phase::Animation);
}

void ClipPlayer::ResetPose() {
  // Stopped first, or the running job would write over the rest values. The loop covers the tracks
  // of every clip, not just the last one played.
  Stop();
  for (const Clip& clip : clips_) {
    for (const Clip::Track& track : clip.tracks) {
      if (track.node) track.property->set(*track.node, track.rest);
    }
  }
}

void ClipPlayer::OnEnable() {
  // A clip already playing is left alone, since Play would stop it. The separate handle lets
  // OnDisable cancel the autoplay without touching a clip started by another call.
  if (!autoplay_.empty() && !IsPlaying()) autoplaying_ = Play(autoplay_, autoplay_times_);
}

void ClipPlayer::OnDisable() { autoplaying_.Cancel(); }

}  // namespace vq
