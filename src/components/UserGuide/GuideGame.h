#pragma once

#include "components/UserGuide/PropGuide.h"

namespace vq {

// The tutorial of the prop that the present level introduces.
class GuideGame : public PropGuide {
 private:
  void Show() override;
  void Button() override;
};

}  // namespace vq
