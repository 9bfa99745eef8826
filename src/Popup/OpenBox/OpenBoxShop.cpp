/*
 * Shows the contents of a purchase in one timed sequence and then closes without a tap. SetReward
 * lays out the icons, and the coroutine Reveal waits for the chest, raises the rewards, holds them
 * and fades everything out. Only after that do the refresh events go out, so other displays are
 * told of the change once the reveal is over. If the dialog is hidden midway, the sequence is
 * cancelled, and ShowBefore starts it afresh.
 */
#include "Popup/OpenBox/OpenBoxShop.h"

#include <algorithm>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/manager/EventManager.h"
#include "widgets/ShopList.h"

namespace vq {
namespace {

constexpr Vec2 kIconPitch{180, 120};
constexpr float kRisenY = 100;
constexpr float kHiddenScale = 0.25f;
constexpr Seconds kChestTime = 1.35s;
constexpr Seconds kRiseTime = 0.25s;
constexpr Seconds kHoldTime = 1.5s;
constexpr Seconds kFadeTime = 0.5s;

// Rows of three about the centre; the top row takes what is left over.
Vec2 ObjectPosition(int index, int count) {
  constexpr int kColumns = 3;
  const int rows = (count + kColumns - 1) / kColumns;
  const int gap = rows * kColumns - count;
  const int row = (index + gap) / kColumns;
  const int column = row == 0 ? index : (index + gap) % kColumns;
  const int columns = row == 0 ? kColumns - gap : kColumns;
  return {kIconPitch.x * static_cast<float>(2 * column - columns + 1) / 2,
          kIconPitch.y * static_cast<float>(rows - 1 - 2 * row) / 2};
}

// True if at least one of the product's entries has one of the given types.
bool Contains(const BuyCfg& product, std::initializer_list<PropType> types) {
  return std::ranges::find_first_of(product.props, types, {}, &PropCount::typeProp) != product.props.end();
}

}  // namespace

void OpenBoxShop::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("nodeBox", nodeBox_);
  bind.Field("nodeReward", nodeReward_);
  bind.Field("nodeIcon", nodeIcon_);
  bind.Field("items", items_);
  bind.Field("nodeNoads", nodeNoads_);
}

void OpenBoxShop::ShowBefore(const std::any& options) {
  DataManager::Instance().giveUpType_spring.clear();
  const auto product = OptionsAs<BuyCfg>(options);
  SetReward(product);
  // The last reveal left the box and the rewards faded out and the rewards raised, so each value
  // is set back before the new one starts.
  nodeBox_->SetOpacity(1);
  nodeReward_->SetY(0);
  nodeReward_->SetScale(kHiddenScale);
  nodeReward_->SetOpacity(0);
  visit_.Spawn(Reveal(product));
}

// A reveal that another purchase interrupts is played again from its start.
void OpenBoxShop::HideBefore() {
  visit_.CancelAll();
  // The icon clip was started to loop forever, so its pose is put back for the next reveal.
  nodeIcon_->Get<ClipPlayer>().ResetPose();
}

void OpenBoxShop::SetReward(const BuyCfg& product) {
  ShowProductItems(*items_, product.props);
  nodeNoads_->SetActive(product.name == "noads");
  std::vector<Node*> icons = items_->Children();
  // The advert-free icon is not in the list of product items. It goes in front, and so takes the
  // first place when it is active.
  icons.insert(icons.begin(), nodeNoads_.Get());
  // Hidden icons must go before the count is taken, or they would leave holes in the layout.
  std::erase_if(icons, [](const Node* icon) { return !icon->IsActive(); });
  const int count = static_cast<int>(icons.size());
  for (int index = 0; Node * icon : icons) icon->SetPosition(ObjectPosition(index++, count));
  // One or two things alone have room to be larger.
  nodeIcon_->SetScale(count <= 2 ? 1.6f : 1);
}

// Takes the product by value: the coroutine runs on after ShowBefore has returned, and a reference
// to its local would dangle.
Task<> OpenBoxShop::Reveal(BuyCfg product) {
  co_await visit_.Tween(nodeReward_)
      .Wait(kChestTime)
      .Fade(1, kRiseTime)
      .Ease(Ease::OutQuad)
      .And()
      .MoveY(kRisenY, kRiseTime)
      .Ease(Ease::OutQuad)
      .And()
      .Scale(1, kRiseTime)
      .Ease(Ease::OutQuad);
  nodeIcon_->Get<ClipPlayer>().Play("ani_move", ClipPlayer::kForever);
  // Not awaited, so that the box fades alongside the rewards, which have the same hold and fade
  // times.
  visit_.Tween(nodeBox_).Wait(kHoldTime).Fade(0, kFadeTime).Ease(Ease::OutQuad);
  co_await visit_.Tween(nodeReward_).Wait(kHoldTime).Fade(0, kFadeTime).Ease(Ease::OutQuad);

  using enum PropType;
  EventManager& bus = EventManager::Instance();
  if (Contains(product, {coin})) bus.Emit(CConst::event_refresh_coin);
  if (Contains(product, {ice, tip, refresh, hammer})) bus.Emit(CConst::event_refresh_prop);
  if (Contains(product, {tStrengthInfinite})) bus.Emit(CConst::event_refresh_strength);
  Hide();
}

}  // namespace vq
