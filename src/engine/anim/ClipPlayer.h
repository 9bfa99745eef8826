#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"

namespace vq {

// One number of a node that a clip can animate.
struct NodeProperty {
  std::string_view name;
  float (*get)(Node&);
  void (*set)(Node&, float);

  static const NodeProperty* Named(std::string_view name);
};

struct Clip {
  struct Key {
    Seconds time;
    float value = 0;
    Ease ease = Ease::Linear;  // of the way here from the key before
  };
  struct Track {
    Ref<Node> node;
    const NodeProperty* property = nullptr;
    std::vector<Key> keys;  // at least one, in order of time
    float rest = 0;         // the value that the template gave
  };
  struct Event {
    Seconds time;
    std::function<void()> action;
  };

  std::string armature;  // empty: belongs to every armature
  std::string name;
  Seconds length{};
  std::vector<Track> tracks;
  std::vector<Event> events;
};

// Plays the keyframe clips that a template gives to a node, one at a time, over the node and its descendants.
// It stands for skeletal animations and animation states alike.
class ClipPlayer : public Component {
 public:
  static constexpr int kForever = -1;

  void AddClip(Clip clip) { clips_.push_back(std::move(clip)); }
  // The clip that runs whenever the node is shown.
  void SetAutoplay(std::string name, int times);

  // Chooses among clips that share a name.
  void SetArmature(std::string armature) { armature_ = std::move(armature); }

  // Plays from the start, in place of whatever was playing, and goes on while the node is inactive.
  // `on_complete` is the "complete" event: it comes after the last pass, and not to a clip that is stopped.
  // An unknown name is logged and completes at once, so nobody waits for it.
  JobHandle Play(std::string_view name, int times = 1, std::function<void()> on_complete = {});
  void Stop() { playing_.Cancel(); }
  // Stops, and puts back everything that any clip moves.
  void ResetPose();

  [[nodiscard]] bool IsPlaying() const { return playing_.IsActive(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Clip> clips_;
  std::string armature_;
  std::string autoplay_;
  int autoplay_times_ = 1;
  JobHandle playing_;
  JobHandle autoplaying_;
};

}  // namespace vq
