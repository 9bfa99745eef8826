#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace vq {

// The drawing of an on/off switch.
class SettingSwitch : public Component {
 public:
  void Set(bool on);
  JobHandle Animate(bool on);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> bar_;
  Ref<Node> piece_;  // the knob
};

}  // namespace vq
