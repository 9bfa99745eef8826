#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"

namespace vq {

enum class StateTheme { Areas = 0, Commodity = 1 };

// The home screen's themes page: the level areas on one tab, the collections of goods on the other.
class MainMenuMidTheme : public Component {
 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;

  void EventBtnAreas();
  void EventBtnCommodity();
  void EventAreasBtn(const Click& click);
  void EventCommodityBtn(const Click& click);
  void EventCommodityReward(const Click& click);

  void SelectTab(StateTheme tab);
  void InitAreasList();
  void InitCommodityList();

  Ref<Node> themeTop_;
  Ref<Node> themeMidAreas_;
  Ref<Node> themeMidAreasContent_;
  Ref<Node> themeMidCommodity_;
  Ref<Node> themeMidCommodityContent_;
  StateTheme stateTheme_ = StateTheme::Areas;
};

}  // namespace vq
