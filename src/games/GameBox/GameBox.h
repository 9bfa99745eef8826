#pragma once

#include <map>
#include <optional>

#include "config/state/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/GameBox/Board.h"
#include "games/GameBox/Deal.h"
#include "games/GameBox/ItemBox.h"
#include "games/GameBox/ItemGood.h"
#include "games/GameBox/locked.h"
#include "kit/manager/EventManager.h"
#include "widgets/PropButton.h"

namespace vq {

// The level's clock, in whole seconds.
struct GameTime {
  Seconds cur{};  // gathered towards the next tick
  int count = 0;  // left
  int total = 0;
  int iceCount = 0;  // frozen, still to run
};

// The screen on which a level is played. The rules change `board_` at once; the pieces only follow it, so no
// animation can lose or double a good.
class GameBox : public Component {
 public:
  [[nodiscard]] const Board& GetBoard() const { return board_; }
  [[nodiscard]] const GameTime& Clock() const { return timeGame_; }
  [[nodiscard]] bool IsPaused() const { return isLock_; }
  [[nodiscard]] bool IsFinished() const { return stage_ != Stage::Playing; }
  // No good is held, and no clear, refill or lock is under way.
  [[nodiscard]] bool IsSettled() const;
  // Whether a press on a good would pick it up now.
  [[nodiscard]] bool TakesPress() const;
  // The middle of a good in that slot, in world space.
  [[nodiscard]] Vec2 WorldPoint(Slot slot) const;

  // One of the board's records of a prop, for the level being played.
  static void LogEvent(std::string_view key, std::string_view eventType, std::int64_t eventNum);

 private:
  enum class Stage {
    Playing,
    Lost,     // until a revive
    WinHeld,  // the race page has the win, and hands it back with event_jump_end
    Won,
  };

  // The good in the player's hand.
  struct Hold {
    GoodParam good;
    Vec2 grip;              // from the pointer to the good's foot
    bool released = false;  // it is gliding back
  };

  // --- Life cycle (GameBox.cpp) ---
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { CloseOffers(); }
  void ListenerRegist();
  void GameLoad();
  void ClearObject();
  void GameStart();
  void GamePause();
  // Does nothing on a finished level.
  void GameResume();
  // Restart and stop the idle hint's timer.
  void LongTImeTip();
  void SetScFalse();
  // Closes the idle hint and the offer of a stuck board.
  static void CloseOffers();
  [[nodiscard]] static DealRules Rules();

  // --- Display (GameBoxDisplay.cpp) ---
  void InitUI();
  void SetUILevel();
  void SetUITime();
  void SetUIProcess();
  // Redraws all four buttons.
  void SetUIProp();
  void SetIceShow();
  void SetIceHide();
  void InitLevel();
  void AddBox(const BoxParam& param);
  // A piece that is not on the board yet. RecycleGood takes back one that no longer is.
  ItemGood& AddGood(int keyGood, const Ref<Node>& parent);
  void RecycleGood(const Ref<ItemGood>& piece);
  [[nodiscard]] ItemGood& Piece(const GoodParam& good) const { return *pieces_.at(good.index); }
  // Puts the piece into the good's slot at once.
  void SeatGood(const GoodParam& good);
  // Refills a box, and lets its pieces follow.
  void RefillBox(const BoxParam& box);

  // --- Effects (GameBoxEffects.cpp); points are in world space ---
  void ShowTouchSpark(Vec2 at);
  void ShowClearBurst(Vec2 at);
  // A spark that flies from there to the progress bar.
  void EffectExpShow(Vec2 from);
  // The first level's hand shows the next move.
  void ShowHand();
  void HideHand();
  Task<> HandAnimation(Vec2 start, Vec2 end);

  // --- Dragging (GameBoxTouch.cpp) ---
  void OnPointerDown(Vec2 at) override;
  void OnPointerDrag(Vec2 at) override;
  void OnPointerUp(Vec2 at) override;
  void OnPointerCancel() override;
  void GlideBack(bool with_sound);
  void PutDown(Slot slot);
  // Ends a hold at once, if there is one. Call it before anything moves or removes goods.
  void PutBackHeldGood();
  void BlockPresses(Seconds time);

  // --- Matching and locks (GameBoxMatch.cpp) ---
  void SchedulePass(Seconds delay, void (GameBox::*pass)());
  void CheckRetSoon();
  // Clears the triples, and calls UpdateEmptyArr a moment later.
  void CheckRet();
  Task<> PlayClear(std::vector<Ref<ItemGood>> pieces, Vec2 centre);
  // Refills, and finds a won or a stuck board. While a good is held, that waits for its put-down.
  void UpdateEmptyArr();
  [[nodiscard]] bool IsAboutToChange() const;
  // Takes a kind out of play, which counts it as cleared. The pieces stay where they are: recycle them.
  std::vector<Ref<ItemGood>> TakeKind(int keyGood);
  void CrackPlanks();
  static void Shake();
  void EventBoxRefreshPropBefore();
  void EventBoxRefreshProp(const std::string& relateBox);
  void SetHammerArmed(bool armed);

  // --- Props and the pause button (GameBoxProps.cpp) ---
  void ListenForProps();
  [[nodiscard]] bool TakesProps() const;
  [[nodiscard]] bool IsTipLocked() const;
  // With a held unit, or else with coins. When those are short it pauses behind the coins dialog.
  [[nodiscard]] bool PayForProp(PropIndex prop);
  void EventBtnTip();
  void SpineOnuseTip();
  void EventBtnRefresh() { Refresh(/*free=*/false); }
  void EventBackGuideRefresh(const EventArgs& args);
  void Refresh(bool free);
  void EventBtnTimeIce();
  void EventBtnHammer();
  void EventBtnSetting();

  // --- Boosters and the win streak (GameBoxBoosters.cpp) ---
  void UseBoosters();
  void UsePropMagnet();
  Task<> CarryOff(std::vector<Ref<ItemGood>> pieces);
  void FinishMagnet();
  Task<> UsePropClock();
  void UsePropWins();

  // --- The clock and the end of a level (GameBoxEnd.cpp) ---
  void Update() override {
    HoldUnderReveal();
    CycleTime(kFrameTime);
  }
  // A purchase's reveal covers the board: pauses a running one, and resumes it only if the reveal paused it.
  void HoldUnderReveal();
  void CycleTime(Seconds dt);
  // The board has been cleared. Only the first call counts.
  void WinLevel();
  void PlayAniGameOver(FinishType type);
  void StopPlay(Stage stage);
  void GameStageFail(FinishType type);
  void BookEventWins();
  void LogLevelPass() const;
  Task<> GameStageWin();
  [[nodiscard]] WinParam GetWinParam() const;
  void GameRevive(FinishType type);

  Ref<Image> wall_;
  Ref<Node> maskBottom_;
  Ref<Node> shadowMain_;
  Ref<Node> nodeMain_;    // its space is the board's
  Ref<Node> nodeHeld_;    // over everything, for goods in the air
  Ref<Node> uiParticle_;  // for effects
  Ref<Node> uiTopSuipian_;
  Ref<Text> uiTopLevel_;
  Ref<Node> uiTopTime_;
  std::vector<Ref<Text>> arrTimeLayer_;  // minutes, seconds
  Ref<Image> processBar_;
  Ref<Text> labelCur_;
  Ref<Text> labelTotal_;
  std::array<Ref<PropButton>, kPropHammer + 1> uiProp_;  // by PropIndex
  std::vector<Ref<Node>> frost_;
  Ref<Node> hand_;
  Ref<Node> preBox_;
  Ref<Node> preBoxShadow_;
  Ref<Node> preGood_;
  Ref<Node> preBoxLock_;
  Ref<Node> preClear_;
  Ref<Node> preTouchSpark_;
  Ref<Node> preExpSpark_;
  ObjectPoolInfo goodPool_{.max = 100};
  ObjectPoolInfo effectTouchPool_{.max = 10};
  ObjectPoolInfo effectExpPool_{.max = 10};

  Actor deal_{"GameBox's deal"};  // owns all the work that must not outlast the present deal
  Board board_;
  std::vector<Ref<ItemBox>> boxes_;      // by BoxParam::index
  std::map<int, Ref<ItemGood>> pieces_;  // of the goods in play, by GoodParam::index
  std::vector<Ref<locked>> boxLockedBanner_;
  GameTime timeGame_;
  std::int64_t passTime_ = 0;  // Unix ms of the deal
  Stage stage_ = Stage::Playing;
  bool isLock_ = true;           // paused: the clock stands still, but goods can be dragged
  bool pausedByReveal_ = false;  // the reveal paused the board, and nothing has paused or resumed it since
  bool isHammerLock_ = false;    // the hammer is armed
  std::optional<Hold> hold_;
  Seconds pressesFrom_{};  // the game time before which a press picks up nothing
  int passesDue_ = 0;      // calls of CheckRet and UpdateEmptyArr that are waiting
  Seconds tipLockEnd_{};   // the game time before which the tip and the refresh ignore a press
  JobHandle streakUnlock_;
  JobHandle idleTimer_;
  JobHandle handAnimation_;
};

}  // namespace vq
