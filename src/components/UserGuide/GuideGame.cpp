/*
 * Looks up the lesson for the present level, logs it, fills the bubble and has PropGuide offer the
 * prop. The button marks the tutorial as done and then follows PropGuide's usual path.
 */
#include "components/UserGuide/GuideGame.h"

#include "config/state/DataManager.h"
#include "config/tables/ConfigDot.h"
#include "config/tables/LangChars.h"

namespace vq {
namespace {

struct PropLesson {
  int level;
  PropIndex prop;
  const char* text;
  const char* dot;
  const char* eventType;
};

// The hammer's record is filed under the same key as the refresh's.
constexpr PropLesson kLessons[] = {
    {3, kPropTip, LangChars::boxSort_3, ConfigDot::dot_guide_adventure_01, "tip"},
    {5, kPropRefresh, LangChars::boxSort_5, ConfigDot::dot_guide_adventure_03, "reflash"},
    {7, kPropIce, LangChars::boxSort_7, ConfigDot::dot_guide_adventure_04, "frozen"},
    {9, kPropHammer, LangChars::boxSort_9, ConfigDot::dot_guide_adventure_03, "hammer"},
};

}  // namespace

void GuideGame::Show() {
  // The level must match exactly: level 7 finds the kPropIce row, while level 8 finds none and the
  // overlay goes before anything is logged.
  const auto* lesson =
      std::ranges::find(kLessons, DataManager::Instance().data.boxData.level, &PropLesson::level);
  if (lesson == std::end(kLessons)) return GetNode().Destroy();
  LogEvent(lesson->dot, lesson->eventType, lesson->level);
  Say(*desc_, lesson->text);
  Offer(lesson->prop);
}

void GuideGame::Button() {
  EndTutorial();
  PropGuide::Button();
}

}  // namespace vq
