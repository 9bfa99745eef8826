/*
 * Shows a title and a text above one OK button, whose release closes the sheet and reports
 * nothing.
 */
#include "platform/desktop/NoticeSheet.h"

namespace vq {

void NoticeSheet::DrawContent(Painter& painter) const {
  DrawFrame(painter, Box({}, {680, 680}), title_);
  painter.Image("ui/inset", Box({0, 55}, {580, 400}));
  painter.Body(text_, Box({0, 55}, {530, 360}), 32);
  DrawButton(painter, "ui/button-green", kOkButton, "OK", Painter::kDarkGreen);
}

}  // namespace vq
