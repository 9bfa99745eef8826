/*
 * Plays one visit to the race page. ShowBefore reads the record, decides what kind of visit it is,
 * builds the crowd and books the pending drop; ShowAfter then starts the matching animation.
 * PlayStep leads to InitAdd after a climb and to CloseNode after an elimination, and CloseNode
 * also answers event_close_spring. The drop is saved before it is seen, and lockPlayer lets a
 * later visit rewind it if this one is cut short.
 */
#include "Popup/SpringHike/mainSpring.h"

#include <fmt/core.h>

#include "Popup/SpringHike/RaceRules.h"
#include "Popup/SpringHike/RaceViews.h"
#include "config/CConst.h"
#include "config/flow/GameManager.h"
#include "config/records/Options.h"
#include "config/state/DataManager.h"
#include "engine/Engine.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Countdown.h"

namespace vq {
namespace {

// In a step's own space.
constexpr Vec2 kMyPlace{0, 120};
constexpr int kCrowdReach = 230;
constexpr float kJumpApex = 180;
constexpr float kHopHeight = 120;
constexpr float kCrowdY = 120;
constexpr float kStartCrowdY = 90;
constexpr int kCrowdScatter = 5;
constexpr float kFirstTakeOffY = -26;
constexpr float kTakeOffY = -41;

// The faces are drawn in rows, or a hundred runners would look like seven.
constexpr int kCrowdRows = 3;
constexpr int kRowNarrowing = 50;
constexpr float kRowRise = 104;  // in a runner's own space

constexpr Seconds kJumpRise = 0.15s;
constexpr Seconds kJumpFall = 0.05s;
constexpr Seconds kBetweenJumps = 0.01s;
constexpr Seconds kDropOutFade = 0.5s;
constexpr Seconds kBetweenDrops = 0.2s;  // on the counter
constexpr Seconds kBetweenHops = 5s;
constexpr Seconds kRestAfterClimb = 0.95s;
constexpr Seconds kRestBeforeClosing = 0.16s;

// Integer division cuts the crowd into thirds by index. Of 100 runners, 0 to 33 get row 0, 34 to
// 66 row 1 and 67 to 99 row 2.
int RowOf(int index, int count) { return index * kCrowdRows / count; }

Vec2 RandomPlace(int step, int row) {
  Random& random = Engine::Instance().Rng();
  // The rows further back are narrower: they reach 230, 180 and 130 to either side.
  const int reach = kCrowdReach - row * kRowNarrowing;
  const int x = random.Range(-reach, reach + 1);
  const int scatter = random.Range(0, kCrowdScatter + 1);
  return {static_cast<float>(x), (step == 0 ? kStartCrowdY : kCrowdY) + static_cast<float>(scatter)};
}

// The higher the step, the longer the page lingers on it.
Seconds Linger(int step) { return 0.5s + 0.5s * step / 9; }

}  // namespace

void mainSpring::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("playLab", playLab_);
  bind.Field("playerNumLab", playerNumLab_);
  bind.Field("levelLab", levelLab_);
  bind.Field("timeLab", timeLab_);
  bind.Field("icon", icon_);
  bind.Field("myNode", myNode_);
  bind.Field("playerNode", playerNode_);
  bind.Field("dingbuYun", dingbuYun_);
  bind.Field("coinNumParent", coinNumParent_);
  bind.Field("introduceNode", introduceNode_);
  bind.Field("closeNode", closeNode_);
  bind.Handler("ClickPlay", this, &mainSpring::ClickPlay);
  bind.Handler("Close", this, &mainSpring::Close);
  bind.Handler("ClickIntroduce", this, &mainSpring::ClickIntroduce);
}

// Unseen from its being placed until it starts.
void mainSpring::Awake() {
  PopupBase::Awake();
  GetNode().SetOpacity(0);
  hand_over_ = DataManager::Instance().giveUpType_spring;
}

void mainSpring::Start() { Show({}); }

// An idle page gives way to the one that ends the race with its day.
void mainSpring::Update() {
  timeLab_->SetText(TimeUntilEndOfDay(/*early_ms=*/1, GameManager::RaceDay()));
  if (!pending_ && !IsAtTop() && GameManager::IsRaceDayOver()) Leave();
}

void mainSpring::ShowBefore(const std::any& /*options*/) {
  DataManager& state = DataManager::Instance();
  SpringData& race = state.data.SpringData;
  GetNode().SetScale(1);
  Race::ShowPool(*coinNumParent_);

  step_ = race.myLevel;
  // There is no step left to play at the top, so leftover add and exit marks are cleared instead
  // of making the visit pending.
  if (IsAtTop()) {
    race.add = 0;
    race.exit = false;
  } else {
    Race::RewindStep(race);
  }
  eliminated_ = race.exit;
  pending_ = race.add != 0 || eliminated_;
  // Must run before BeginStep: the crowd is built from playerNow while that still counts those
  // about to drop out.
  InitData();

  // Kept from before the drop, as the counter runs down from here to the new playerNow. In a visit
  // without a step the two are equal and the counter stands still.
  const int players = race.playerNow;
  if (pending_) dropped_ = Race::BeginStep(race, Engine::Instance().Rng());
  state.SetData();
  Spawn(ScheduleDecreasePlayerNum(players, race.playerNow));
}

void mainSpring::InitData() {
  const SpringData& race = DataManager::Instance().data.SpringData;
  // A pending step is already counted: a player on step 2 who is about to climb reads 3.
  levelLab_->SetText(fmt::format("{}/{}", step_ + (pending_ ? 1 : 0), race.max));
  // On step 0 the player's node stays where the scene has it.
  if (step_ > 0) {
    myNode_->SetParent(&StepNode(step_));
    myNode_->SetScale(StepNode(step_).Scale());
    myNode_->SetPosition(kMyPlace);
  }
  myNode_->SetActive(!IsAtTop());
  if (!IsAtTop()) GetPlayer(race.playerNow);

  const bool idle = !pending_ && !IsAtTop();
  playLab_->GetNode().Parent()->SetActive(idle);
  introduceNode_->SetActive(idle);
  closeNode_->SetActive(idle);
}

void mainSpring::GetPlayer(int count) {
  Node& step = StepNode(step_);
  for (int i = 0; i < count; ++i) {
    // Each runner goes behind the one before, so a higher index means further back, which is the
    // order that RowOf relies on.
    Node& rival = Race::AddRunner(*playerNode_, step);
    const auto initial = static_cast<char>(Engine::Instance().Rng().Range('A', 'Z' + 1));
    rival.At("face/initial").Get<Text>().SetText({initial});
    const int row = RowOf(i, count);
    // The row raises the face and not the runner, so it survives the jumps and hops, which move
    // the runner's own Y.
    rival.At("face").SetY(kRowRise * static_cast<float>(row));
    rival.SetScale(step.Scale());
    rival.SetPosition(RandomPlace(step_, row));
    rivals_.emplace_back(&rival);
  }
}

// For the eye only: the record already holds the whole drop.
Task<> mainSpring::ScheduleDecreasePlayerNum(int from, int to) {
  playerNumLab_->SetNumber(from);
  // From 100 to 92 the counter passes 99 at once and then takes one number every 0.2 s.
  for (int left = from - 1; left >= to; --left) {
    playerNumLab_->SetNumber(left);
    co_await Delay(kBetweenDrops);
  }
}

void mainSpring::ShowAfter() {
  EventManager::Instance().On(CConst::event_close_spring, [this] { Spawn(CloseNode()); }, this);
  maskUp_->SetActive(pending_ || IsAtTop());
  StartIdleLoops();
  if (IsAtTop()) return EndSpringHike();
  if (pending_) Spawn(PlayStep());

  DataManager& state = DataManager::Instance();
  // The flag is cleared as it is read and then saved, so the introduction opens by itself once.
  // Race::Reset keeps the cleared flag for later races.
  if (std::exchange(state.data.SpringData.firstOpen, false)) {
    ClickIntroduce();
    state.SetData();
  }
}

void mainSpring::StartIdleLoops() {
  Node* play = playLab_->GetNode().Parent();
  // Starts at the scale where the loop ends, so the pulse has no jump in its first round.
  play->SetScale(1.06f);
  Tween(play).Scale(0.97f, 0.8s).Ease(Ease::OutQuad).Scale(1.06f, 0.8s).Ease(Ease::OutQuad).Loop();
  Tween(dingbuYun_).Scale(0.95f, 2s).Scale(1, 2s).Loop();
  // Hops are left out while a step plays, because they would move the same runners as Jump. The
  // check for an empty crowd matters too, as ScheduleAction picks an index from it.
  if (!pending_ && !rivals_.empty()) Spawn(ScheduleAction());
}

Task<> mainSpring::ScheduleAction() {
  for (;;) {
    co_await Delay(kBetweenHops);
    const Ref<Node> rival = rivals_[Engine::Instance().Rng().Range(0, static_cast<int>(rivals_.size()))];
    // Both heights are taken before the hop begins. It lasts 0.2 s, so the runner is down again
    // long before the next one in 5 s.
    Tween(rival).MoveY(rival->Y() + kHopHeight, 0.1s).MoveY(rival->Y(), 0.1s);
  }
}

Task<> mainSpring::PlayStep() {
  if (!eliminated_) co_await Jump(*myNode_, kMyPlace);

  // The losers are picked from a shuffled copy, since rivals_ must keep its order for the rows.
  // BeginStep drops at most playerNow - 1 and rivals_ holds playerNow runners, so resize only
  // shortens the copy.
  std::vector<Ref<Node>> left_behind = rivals_;
  Engine::Instance().Rng().Shuffle(left_behind);
  left_behind.resize(dropped_);
  if (eliminated_) left_behind.push_back(myNode_);

  // Several start in one frame, so each jump is timed from the start of the run.
  Seconds start = 0s;
  for (int index = 0; const Ref<Node>& rival : rivals_) {
    const int row = RowOf(index++, static_cast<int>(rivals_.size()));
    if (std::ranges::find(left_behind, rival) == left_behind.end()) {
      After(start, [this, rival, row] { Jump(*rival, RandomPlace(step_ + 1, row)); });
    }
    // Those who stay behind use up a slot as well. With 100 rivals the last slot starts at 0.99 s,
    // and the wait below is 1 s plus 0.2 s for a whole jump.
    start += kBetweenJumps;
  }
  co_await Delay(start + kJumpRise + kJumpFall);

  for (const Ref<Node>& runner : left_behind) Tween(runner).Fade(0, kDropOutFade);
  co_await Delay(kDropOutFade);
  Spawn(eliminated_ ? CloseNode() : InitAdd());
}

// Reads step_ as the step being left, so InitAdd may advance it only after the jumps. A runner who
// lands on the top step is hidden there.
JobHandle mainSpring::Jump(Node& runner, Vec2 landing) {
  const int next = step_ + 1;
  Node& target = StepNode(next);
  // The new parent comes first, because the X used for the arc below must be in the target step's
  // space. From X -100 to a landing at 60 the apex lies at X -20.
  runner.SetParent(&target, Node::Keep::WorldPlace);
  runner.SetScale(target.Scale());
  runner.SetY(step_ == 0 ? kFirstTakeOffY : kTakeOffY);
  // The rivals jump in the order of rivals_, so going to the back each time rebuilds the same
  // front-to-back order on the new step.
  runner.SetSiblingIndex(0);
  return Tween(&runner)
      .Move({(runner.X() + landing.x) / 2, kJumpApex}, kJumpRise)
      .Ease(Ease::InOutQuad)
      .Move(landing, kJumpFall)
      .Ease(Ease::InOutQuad)
      .Call([&runner, next] { runner.SetActive(next < Race::kTopStep); });
}

// The level's win stays in springParam until it is booked, so that ending the app here does not lose it.
Task<> mainSpring::InitAdd() {
  DataManager& state = DataManager::Instance();
  // The climb is saved before the rest, so a visit cut short from here on does not play the step
  // again.
  Race::CompleteStep(state.data.SpringData);
  state.SetData();
  ++step_;
  co_await Delay(kRestAfterClimb + Linger(step_));

  // At the top the page stays open under the prize dialog, and event_close_spring closes it later.
  if (IsAtTop()) co_return EndSpringHike();
  EventManager::Instance().Emit(CConst::event_jump_end, FinishType::win);
  Leave();
}

void mainSpring::EndSpringHike() {
  const Params_Swin prize{Race::WinnersShare(DataManager::Instance().data)};
  PopupManager::Instance().Show(CConst::popup_path_springWin, prize, {.mode = PopupCacheMode::Frequent});
}

Task<> mainSpring::CloseNode() {
  co_await Delay(kRestBeforeClosing + Linger(step_));

  // Reset first: the home screen would send the page again for a step that it found pending.
  DataManager& state = DataManager::Instance();
  Race::Reset(state.data.SpringData);
  state.SetData();
  Leave();
  state.reLoginBool = false;

  EventManager& bus = EventManager::Instance();
  // The flag is used up here, so event_menu_start goes out for one closing only.
  if (std::exchange(state.reLoginSpringEndBool, false)) bus.Emit(CConst::event_menu_start);
  bus.Emit(CConst::event_refresh_language);
  // After a claimed prize there is no level to return to; only an elimination goes on.
  if (!eliminated_) co_return;
  // Put back before the hand-over because a dialog opened later may read it, as quit_spring does.
  state.giveUpType_spring = hand_over_;
  Race::HandBackLevel(hand_over_);
}

void mainSpring::ClickPlay() {
  // The page is dismissed and openSpringMain cleared before the listeners start the level.
  Close();
  EventManager::Instance().Emit(CConst::event_act_beginGame);
}

void mainSpring::Close() {
  PlayClick();
  Leave();
}

void mainSpring::ClickIntroduce() {
  PlayClick();
  PopupManager::Instance().Show(CConst::popup_path_springIntroduce);
}

void mainSpring::Leave() {
  GetNode().Destroy();
  DataManager::Instance().openSpringMain = false;
}

bool mainSpring::IsAtTop() const { return step_ >= Race::kTopStep; }

// The children run from the top down: the top step is child 0 and step 0 is child kTopStep, so
// icon_ needs kTopStep + 1 children.
Node& mainSpring::StepNode(int step) const { return icon_->Child(Race::kTopStep - step); }

}  // namespace vq
