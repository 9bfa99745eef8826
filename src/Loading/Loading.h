#pragma once

#include <functional>

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

// The first screen: the logo, and a bar that measures time rather than work.
class Loading : public Component {
 public:
  // Fades the screen out, then calls back. Hiding it is left to the caller.
  void PlayAniLeave(std::function<void()> callback = {});

 private:
  void Bind(Binder& bind) override;
  void Start() override;

  Task<> PlayAniEnter();
  void ShowProgress(float fill);

  Ref<Node> nodeLogo_;
  Ref<Node> nodeProcess_;
  Ref<Image> spriteProcessBar_;
  Ref<Text> labelLoading_;
};

}  // namespace vq
