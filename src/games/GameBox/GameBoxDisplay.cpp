/*
 * Draws the dealt board and the bar above it. InitLevel arranges the boxes, then adds each box
 * with its shadow and any lock, and lastly one pooled piece per good. From then on the pieces
 * follow board_: SeatGood places one directly, and RefillBox compares each piece's look with its
 * new slot to choose an animation. The remaining setters copy the clock, the progress, the props
 * and the frost to the screen.
 */
#include <fmt/core.h>

#include "games/GameBox/BoardLayout.h"
#include "games/GameBox/GameBox.h"

namespace vq {
namespace {

constexpr Seconds kProgressTime = 0.3s;
constexpr Seconds kFrostTime = 1s;
constexpr Seconds kRevealTime = 0.15s;
constexpr Vec2 kShadowOffset{20, -10};
constexpr Vec2 kFrameShadowSize{170, 84};
constexpr size_t kEnglishMonthLetters = 3;

ItemGood::Look LookOf(const BoxParam& box, Slot slot) {
  // The front layer is lit in any box. Layer 1 shows dark on a shelf but is hidden in a frame box,
  // and deeper layers are hidden in both.
  if (slot.layer == 0) return ItemGood::Look::Lit;
  return slot.layer == 1 && !box.isFrame ? ItemGood::Look::Dark : ItemGood::Look::Hidden;
}

std::string LevelCaption(DataManager& state) {
  if (!state.enterChallengeBool) return fmt::format("Lv.{}", state.data.boxData.level);
  const About& day = state.data.challengeData.about;
  // `month` counts from 1 and the key function from 0, so January is passed as 0.
  std::string month = state.GetString(Common::GetLangCharsKeyMonth(day.month - 1));
  // substr counts bytes, which suits English names, as in "January" to "Jan", but could split a
  // character in other languages.
  if (state.data.langCur == LangFile::en) month = month.substr(0, kEnglishMonthLetters);
  return fmt::format("{} {}", month, day.dayMonth);
}

}  // namespace

void GameBox::InitUI() {
  wall_->SetSprite(Rules().isChallenge ? "common/game/wall-challenge" : "common/game/wall");
  processBar_->SetFill(0);
  SetUILevel();
  SetUITime();
  SetUIProcess();
  SetUIProp();
}

void GameBox::SetUILevel() { uiTopLevel_->SetText(LevelCaption(DataManager::Instance())); }

void GameBox::SetUITime() {
  // 125 seconds show as 02 and 05.
  arrTimeLayer_.at(0)->SetText(fmt::format("{:02}", timeGame_.count / 60));
  arrTimeLayer_.at(1)->SetText(fmt::format("{:02}", timeGame_.count % 60));
}

void GameBox::SetUIProcess() {
  const int cleared = GoodsCount(board_);
  labelCur_->SetNumber(cleared);
  labelTotal_->SetNumber(board_.goodsTotal);
  // Stops a fill that is still running, or two tweens would pull the bar to different ends.
  processBar_->GetNode().KillTweens();
  // The casts keep the fraction: 30 of 120 goods fill the bar to 0.25, where integer division
  // would give 0 until the last good.
  Tween(processBar_->GetNode())
      .Fill(static_cast<float>(cleared) / static_cast<float>(board_.goodsTotal), kProgressTime);
}

void GameBox::SetUIProp() {
  for (const PropIndex prop : {kPropIce, kPropTip, kPropRefresh, kPropHammer}) uiProp_.at(prop)->Redraw(prop);
  // The hammer works on locks, so its button depends on the banners still standing. Redraw the
  // props whenever that list changes.
  uiProp_[kPropHammer]->SetUsable(!boxLockedBanner_.empty());
}

void GameBox::SetIceShow() {
  for (const Ref<Node>& frost : frost_) {
    // A fade-out still under way would otherwise switch the frost off when it ends.
    frost->KillTweens();
    frost->SetOpacity(0);
    frost->SetActive(true);
    Tween(frost).Fade(1, kFrostTime).Ease(Ease::OutQuad);
  }
}

void GameBox::SetIceHide() {
  for (const Ref<Node>& frost : frost_) {
    frost->KillTweens();
    Tween(frost).Fade(0, kFrostTime).Ease(Ease::OutQuad).Call([frost] { frost->SetActive(false); });
  }
}

void GameBox::InitLevel() {
  // Comes before the loops, because AddBox and SeatGood read the boxes' places.
  const float mainScale = ArrangeBoxes(board_.boxes);
  nodeMain_->SetScale(mainScale);
  shadowMain_->SetScale(mainScale);
  // The shadows have a layer of their own, which needs the same scale and position as the boxes'
  // layer for them to line up.
  shadowMain_->SetPosition(nodeMain_->Position());
  for (const BoxParam& box : board_.boxes) AddBox(box);
  // The goods come after all the boxes, since SeatGood looks up the box that a piece goes into.
  for (const GoodParam& good : board_.goods) {
    pieces_[good.index] = AddGood(good.keyGood, nodeMain_);
    SeatGood(good);
  }
}

void GameBox::AddBox(const BoxParam& param) {
  auto& box = preBox_->Clone(nodeMain_).Get<ItemBox>();
  box.Init(param, CountGoodsIn(board_, param.index));
  // Appended in the order of board_.boxes, so a box's position in this list must equal its
  // BoxParam::index.
  boxes_.emplace_back(box);

  Node& shadow = preBoxShadow_->Clone(shadowMain_);
  shadow.SetPosition(param.position + kShadowOffset);
  shadow.SetSize(param.isFrame ? kFrameShadowSize : param.size);

  if (param.locked == LockType::None) return;
  auto& banner = preBoxLock_->Clone(nodeMain_).Get<locked>();
  banner.Init(param);
  boxLockedBanner_.emplace_back(banner);
}

ItemGood& GameBox::AddGood(int keyGood, const Ref<Node>& parent) {
  auto& piece = DataManager::PoolGet(preGood_, goodPool_).Get<ItemGood>();
  piece.Init(keyGood, parent);
  return piece;
}

void GameBox::RecycleGood(const Ref<ItemGood>& piece) {
  // Moves the piece out of its box or effect node first, so that destroying that parent does not
  // take a pooled piece along.
  piece->Seat(preGood_->Parent(), {}, ItemGood::Look::Hidden);
  DataManager::PoolPut(piece->GetNode(), goodPool_);
}

void GameBox::SeatGood(const GoodParam& good) {
  const BoxParam& box = board_.boxes.at(good.slot.box);
  Piece(good).Seat(boxes_.at(box.index)->NodeMain(), FootInBox(box, good.slot), LookOf(box, good.slot));
}

void GameBox::RefillBox(const BoxParam& box) {
  // The board changes first, and the loop below then finds the pieces whose look no longer fits
  // their slot.
  Refill(board_, box.index);
  if (box.isFrame) boxes_.at(box.index)->SetCount(CountGoodsIn(board_, box.index));
  for (const GoodParam& good : board_.goods) {
    if (good.slot.box != box.index) continue;
    ItemGood& piece = Piece(good);
    const ItemGood::Look look = LookOf(box, good.slot);
    // An unchanged look means there is nothing to animate: a good that goes from layer 3 to layer
    // 2 stays hidden and is left where it is.
    if (piece.GetLook() == look) continue;
    // On a shelf, a good that reaches layer 0 moves forward from where it is. One that goes from
    // layer 2 to layer 1 turns from hidden to dark, so it is seated and faded in below.
    if (look == ItemGood::Look::Lit && !box.isFrame) {
      piece.ComeForward(FootInBox(box, good.slot));
      continue;
    }
    SeatGood(good);
    box.isFrame ? piece.PopUp() : piece.FadeIn(kRevealTime);
  }
}

// SlotCentre answers in the board's space, which is nodeMain_'s, so the conversion takes in the
// scale set by InitLevel.
Vec2 GameBox::WorldPoint(Slot slot) const { return nodeMain_->ToWorld(SlotCentre(board_, slot)); }

}  // namespace vq
