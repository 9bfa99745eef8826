#pragma once

#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// The rules of the spring race.
class introduce_spring : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void Close();
};

}  // namespace vq
