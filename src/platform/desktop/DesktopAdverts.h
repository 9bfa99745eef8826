#pragma once

#include <optional>

#include "platform/desktop/AdvertCard.h"
#include "platform/desktop/SimulatedAdverts.h"

namespace vq {

// Shows marked test adverts, which earn nothing.
class DesktopAdverts final : public SimulatedAdverts {
 public:
  // The advert on screen, if any.
  [[nodiscard]] Sheet* OpenSheet() { return IsOnScreen() ? &*card_ : nullptr; }

  // Keeps within the bottom 70 units of the canvas, which the board leaves free.
  void DrawBanner(Painter& painter) const;

 private:
  bool Display(AdvertKind kind) override;

  std::optional<AdvertCard> card_;
};

}  // namespace vq
