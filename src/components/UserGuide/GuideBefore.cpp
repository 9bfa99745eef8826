/*
 * Teaches one booster over the pre-level dialog. The level picks the lesson, which supplies the
 * text, the panel to uncover and the event to send. Pressing the button ends that tutorial, closes
 * the overlay and tells the dialog to choose the booster.
 */
#include "components/UserGuide/GuideBefore.h"

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/tables/ConfigDot.h"
#include "config/tables/LangChars.h"
#include "engine/ui/Text.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr float kDim = 0.7f;
constexpr Vec2 kHandOffset{0, -200};

struct BoosterLesson {
  int level;
  PropIndex booster;
  const char* text;
  const char* dot;
  const char* eventType;
  const char* choose;  // the event that chooses it in the dialog
};

constexpr BoosterLesson kMagnetLesson{
    6,        kPropMagnet,           LangChars::boxSort_12, ConfigDot::dot_guide_adventure_05,
    "magnet", CConst::event_guide_12};
constexpr BoosterLesson kClockLesson{8,
                                     kPropClock,
                                     LangChars::boxSort_15,
                                     ConfigDot::dot_guide_adventure_06,
                                     "addTime",
                                     CConst::event_guide_15};

// Level 8 gives the clock and any other level the magnet. Show and Button each ask again, so they
// agree only while the level stays the same.
const BoosterLesson& LessonDue() {
  return DataManager::Instance().data.boxData.level == kClockLesson.level ? kClockLesson : kMagnetLesson;
}

}  // namespace

void GuideBefore::Bind(Binder& bind) {
  bind.Field("mask", mask_);
  bind.Field("hand", hand_);
  bind.Field("desc", desc_);
  bind.Field("arrProp", arrProp_);
  bind.Handler("Button", this, &GuideBefore::Button);
}

void GuideBefore::Show() {
  const BoosterLesson& lesson = LessonDue();
  LogEvent(lesson.dot, lesson.eventType, lesson.level);
  Say(*desc_, lesson.text);
  // Stands over the dialog's own shopkeeper, who gives way to the streak once that is shown.
  const Data& data = DataManager::Instance().data;
  desc_->At("mascot").SetActive(!data.wins.ShownAt(data.boxData.level));

  // The list starts at the magnet, so its index is counted from kPropMagnet: the magnet is at 0.
  Node& panel = *arrProp_.at(lesson.booster - kPropMagnet);
  panel.SetActive(true);
  panel.At("label").Get<Text>().SetNumber(data.prop.at(lesson.booster).count);
  // The hand appears only once the mask has finished fading in.
  Tween(mask_).Fade(kDim, kFadeTime).Ease(Ease::OutQuad).Call([this, at = panel.Position() + kHandOffset] {
    PointHand(*hand_, at);
  });
}

void GuideBefore::Button() {
  const BoosterLesson& lesson = LessonDue();
  DataManager::Instance().data.prop.at(lesson.booster).isGuide = false;
  // The lesson is a constant outside this object, so it can still be read after Close.
  Close();
  EventManager::Instance().Emit(lesson.choose);
}

}  // namespace vq
