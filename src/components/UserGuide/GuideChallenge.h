#pragma once

#include "components/UserGuide/Guide.h"
#include "kit/manager/EventManager.h"

namespace vq {

// The two steps of the daily challenge's tutorial. It shows nothing until it is told which.
class GuideChallenge : public Guide {
 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void ShowStep(const EventArgs& args);
  void EventBtnChallenge();
  void EventBtnGift();

  Ref<Node> maskDown_;
  Ref<Node> maskUp_;
  Ref<Node> content_;  // one child for each step, named after it
};

}  // namespace vq
