#include "Popup/BoxGood/BoxGood.h"

#include <fmt/format.h>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/tables/GoodsTables.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "widgets/Collection.h"

namespace vq {
namespace {

constexpr Vec2 kCellPitch{184, 196};

struct Grid {
  int columns = 0;
  float scale = 1;
};

Grid GridFor(int goods) {
  if (goods <= 4) return {2, 1};
  return {3, goods <= 6 ? 0.75f : 0.68f};
}

// Every row is centred, the short last one too.
Vec2 CellPosition(int index, int count, int columns) {
  const int row = index / columns;
  const int rows = (count + columns - 1) / columns;
  const int in_row = std::min(columns, count - row * columns);
  return {kCellPitch.x * static_cast<float>(2 * (index % columns) - (in_row - 1)) / 2,
          kCellPitch.y * static_cast<float>(rows - 1 - 2 * row) / 2};
}

}  // namespace

void BoxGood::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("itemLayout", itemLayout_);
  bind.Field("itemCell", itemCell_);
  bind.Field("nodeOpen", nodeOpen_);
  bind.Field("dragon", dragon_);
  bind.Handler("EventBtnSure", this, &BoxGood::EventBtnSure);
}

void BoxGood::ShowBefore(const std::any& /*options*/) {
  RefreshBoxGood();
  InitLayout();
  content_->SetActive(false);
  nodeOpen_->SetActive(true);
  dragon_->SetArmature("baoxiangdakai");
  chest_opening_ = dragon_->Play("dakai");
}

void BoxGood::ShowAfter() { visit_.Spawn(PresentGoods()); }

void BoxGood::HideAfter(bool suspended) {
  if (!suspended) GetNode().Destroy();
}

void BoxGood::EventBtnSure() {
  PlayClick();
  Hide();
}

void BoxGood::RefreshBoxGood() {
  DataManager& state = DataManager::Instance();
  auto& box = state.data.boxGood;
  const UnlockData entry = state.GetRewardBoxGood();
  // A dialog that is shown again finds the box already emptied.
  if (box.count + box.add < entry.total) return;

  state.RefreshDataAfterUnlockGood(entry);
  box.count = 0;
  box.add = 0;
  ++box.level;
  state.SetData();
  EventManager::Instance().Emit(CConst::event_refresh_point);
}

void BoxGood::InitLayout() {
  // The row of the new level is what the deal gains now. Goods drawn past the table are never dealt and have
  // no pictures, so its last row stands for them.
  const int key = std::clamp(DataManager::Instance().data.boxGood.level, 1, kGoodsBoxCount);
  const std::vector<int>& goods = ConfigUnlock::Data().at(key).goods;
  const int count = static_cast<int>(goods.size());
  const Grid grid = GridFor(count);

  itemLayout_->DestroyChildren();
  itemLayout_->SetScale(grid.scale);
  for (int index = 0; const int goodId : goods) {
    Node& cell = itemCell_->Clone(itemLayout_);
    cell.SetName(fmt::format("cell{}", index));
    cell.SetPosition(CellPosition(index++, count, grid.columns));
    cell.SetActive(true);
    ShowGood(cell.At("icon"), goodId);
  }
}

Task<> BoxGood::PresentGoods() {
  co_await chest_opening_;
  // The usual entrance clears the body's tweens in the frame in which it ends.
  co_await Delay(0.01s);
  if (!IsOpen()) co_return;

  nodeOpen_->SetActive(false);
  maskUp_->SetActive(true);
  content_->SetActive(true);
  visit_.Tween(maskDown_).Fade(0.78f, 0.245s);
  co_await PopIn();
  if (IsOpen()) maskUp_->SetActive(false);
}

}  // namespace vq
