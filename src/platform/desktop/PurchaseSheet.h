#pragma once

#include <functional>

#include "platform/desktop/Sheet.h"

namespace vq {

// Stands where a store's payment sheet would. It charges nothing, and says so.
class PurchaseSheet final : public Sheet {
 public:
  static constexpr Rect kCancelButton = Box({-135, -225}, {250, 110});
  static constexpr Rect kBuyButton = Box({135, -225}, {250, 110});

  PurchaseSheet(std::string price, std::function<void(bool bought)> closed)
      : price_(std::move(price)), closed_(std::move(closed)) {}

 private:
  void DrawContent(Painter& painter) const override;
  bool Release() override;

  std::string price_;
  std::function<void(bool)> closed_;
};

}  // namespace vq
