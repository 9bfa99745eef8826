#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// The race page. It opens like a dialog but belongs to the scene root, and destroys itself when it is done.
// A visit is idle, a climb, an elimination, or the wait on the top step for the prize to be claimed.
class mainSpring : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;

  void ClickPlay();
  void Close();
  void ClickIntroduce();

  void InitData();
  void GetPlayer(int count);
  Task<> ScheduleDecreasePlayerNum(int from, int to);
  void StartIdleLoops();
  Task<> ScheduleAction();

  Task<> PlayStep();
  JobHandle Jump(Node& runner, Vec2 landing);
  Task<> InitAdd();
  void EndSpringHike();
  Task<> CloseNode();
  void Leave();

  [[nodiscard]] bool IsAtTop() const;
  [[nodiscard]] Node& StepNode(int step) const;

  Ref<Text> playLab_;
  Ref<Text> playerNumLab_;
  Ref<Text> levelLab_;
  Ref<Text> timeLab_;
  Ref<Node> icon_;  // the steps, the top one first
  Ref<Node> myNode_;
  Ref<Node> playerNode_;  // the model of a rival
  Ref<Node> dingbuYun_;   // the cloud over the top step
  Ref<Node> coinNumParent_;
  Ref<Node> introduceNode_;
  Ref<Node> closeNode_;

  int step_ = 0;                   // where the player stands
  bool pending_ = false;           // this visit plays a step
  bool eliminated_ = false;        // and the player does not take it
  std::vector<Ref<Node>> rivals_;  // front to back
  int dropped_ = 0;                // how many of them stay behind

  // A copy of giveUpType_spring: a purchase that arrives meanwhile clears that, and would strand the level.
  std::string hand_over_;
};

}  // namespace vq
