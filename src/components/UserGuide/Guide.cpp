/*
 * Gives the tutorial overlays their common life: enabling one shows it, unless a running sibling
 * of the same class is already there, in which case the newcomer destroys itself. Small helpers
 * place the tapping hand, set the bubble's text and log the event.
 */
#include "components/UserGuide/Guide.h"

#include <algorithm>

#include "config/bridge/NativeCall.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "kit/manager/EventManager.h"

namespace vq {

void Guide::OnEnable() {
  const bool is_second = std::ranges::any_of(GetNode().Parent()->Children(), [this](const Node* sibling) {
    const Guide* other = sibling->TryGet<Guide>();
    return other != nullptr && other != this && other->IsRunning() && other->ClassName() == ClassName();
  });
  if (!is_second) return Show();
  GetNode().Destroy();
}

void Guide::Close() {
  // Listeners may hold a bare pointer to this guide, as GuideRefresh's do, so they go before the
  // node does.
  EventManager::Instance().RemoveByTarget(this);
  GetNode().SetActive(false);
  GetNode().Destroy();
}

void Guide::PointHand(Node& hand, Vec2 at) {
  hand.SetPosition(at);
  hand.SetOpacity(1);
  hand.At("icon").Get<ClipPlayer>().Play("ani_guide", ClipPlayer::kForever);
}

void Guide::Say(const Node& desc, const char* key) { desc.At("label").Get<Text>().SetKey(key); }

void Guide::LogEvent(std::string_view msg, std::string_view eventType, int level) {
  NativeCall::Instance().LogEvent(msg, {{"eventType", eventType}, {"Value", level}});
}

}  // namespace vq
