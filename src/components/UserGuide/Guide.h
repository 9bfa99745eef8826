#pragma once

#include <string_view>

#include "engine/scene/Binder.h"

namespace vq {

// An overlay that points at one control. Each showing is a new object, and only one of a class shows at a
// time.
class Guide : public Component {
 protected:
  static constexpr Seconds kFadeTime = 0.383s;

  virtual void Show() {}
  // Takes it off the screen at once.
  void Close();

  // Lets a hand (pieces/hand) appear there and tap.
  static void PointHand(Node& hand, Vec2 at);
  // Gives a bubble (pieces/desc) its text.
  static void Say(const Node& desc, const char* key);
  static void LogEvent(std::string_view msg, std::string_view eventType, int level);

 private:
  void OnEnable() final;
};

}  // namespace vq
