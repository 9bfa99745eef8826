#pragma once

#include <optional>

#include "platform/desktop/Painter.h"

namespace vq {

// What a phone would open over the game. While one is open it takes the frames and the pointer.
class Sheet {
 public:
  virtual ~Sheet() = default;

  [[nodiscard]] bool IsOpen() const { return open_; }

  void Step() { ++age_; }
  void PointerDown(Vec2 at);
  void PointerMove(Vec2 at);
  void PointerUp(Vec2 at);
  void PointerCancel() { press_.reset(); }
  void Wheel(Vec2 /*at*/, float /*notches*/) {}
  void Draw(Painter& painter) const;

 protected:
  // Steps since it opened.
  [[nodiscard]] int Age() const { return age_; }
  // True when the pointer went down on the button and is still over it.
  [[nodiscard]] bool IsHeld(const Rect& button) const;

  void DrawFrame(Painter& painter, const Rect& panel, std::string title) const;
  void DrawButton(Painter& painter, std::string_view picture, const Rect& button, std::string label = {},
                  Color outline = {}) const;

 private:
  struct Press {
    Vec2 start;
    Vec2 now;
  };

  virtual void DrawContent(Painter& painter) const = 0;
  // Acts on the button that is held as the pointer lifts. True closes the sheet.
  virtual bool Release() = 0;

  bool open_ = true;
  int age_ = 0;
  std::optional<Press> press_;
};

}  // namespace vq
