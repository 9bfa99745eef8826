#pragma once

#include <vector>

#include "config/records/Rewards.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollView.h"

namespace vq {

// One row of the shops.
struct Produce {
  enum Cell { kBundle, kCoins, kSpecial };  // in the order of the template's models

  BuyKey KeyCoinfg;
  Cell Type;
  const char* KeyString = nullptr;  // the title's text key
};

// Shows the items on the tiles "prop0", "prop1" ... of `holder`, and hides the tiles left over.
void ShowProductItems(Node& holder, const std::vector<PropCount>& items);

// The counter of both shops: a scrolling list of the products on sale, each bought with a tap.
class ShopList : public Component {
 public:
  // How long a store that does not answer keeps the shops locked. A later answer still counts.
  static constexpr Seconds kStorePatience = 8s;

  // Brings the cells into line with what is on sale to this player.
  void InitList();
  void ScrollToTop() { scroll_->ScrollTo(0); }

 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnEnable() override { InitList(); }
  void Update() override;

  void EventCell(const Click& click);

  Node& InitCell(const Produce& row);
  void RefreshLabel();

  Ref<Node> imgWord_;
  Ref<ScrollView> scroll_;
  Ref<Node> scrollContent_;
  Ref<Node> waiting_;
  std::vector<Ref<Node>> gifts_;  // the cells' models
  JobHandle patience_;
};

}  // namespace vq
