#pragma once

#include <string>
#include <vector>

#include "engine/scene/Binder.h"

namespace vq {

// What leaving a level costs, one page at a time. The template is "ui/loss-pages", 444 x 230.
class LossPages : public Component {
 public:
  // The amount on each page, in the order of the pages. An empty one leaves its page out.
  struct Amounts {
    std::string fragments{};
    std::string life{};
    std::string streak{};
    std::string race{};
  };

  // Lays the pages out and shows the first.
  void Show(const Amounts& amounts);

  // For a tap on the button that gives up. True when the player has now seen every page; otherwise it slides
  // to the next one, or does nothing during a slide.
  [[nodiscard]] bool Confirm();

 private:
  void Bind(Binder& bind) override;
  void RefreshDots();

  Ref<Node> pageView_;
  std::vector<Ref<Node>> pages_;
  std::vector<Ref<Node>> dots_;
  JobHandle slide_;
  int page_count_ = 0;
  int current_ = 0;
};

}  // namespace vq
