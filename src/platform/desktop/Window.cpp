/*
 * Opens the game's window through SDL, turns mouse events into pointer events on the canvas, and
 * puts frames on screen. Video starts SDL before the window and renderer are made and, as an
 * earlier member, stops it after they are gone. WaitForEvents passes each event to Handle, which
 * tracks the button, notes closing and clears shown_ when the picture may be lost. Present skips a
 * frame equal to shown_ and draws in full when shown_ is empty.
 */
#include "platform/desktop/Window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/PackedBitmap.h"
#include "platform/desktop/QuietStderr.h"

namespace vq {
namespace {

constexpr int kMinHeight = 480;
constexpr float kShareOfDisplay = 0.9f;  // leaves room for a title bar

int WidthFor(int height) {
  return static_cast<int>(std::lround(static_cast<float>(height) * kCanvasSize.x / kCanvasSize.y));
}

int FittingHeight() {
  // These values stand if SDL cannot tell the display's size.
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  // The tallest canvas that fits both ways. If 1080 points of height are the tighter limit, the
  // window gets 972; a limit of 500 would give 450, which is raised to kMinHeight.
  const float height =
      std::min(static_cast<float>(display.h), static_cast<float>(display.w) * kCanvasSize.y / kCanvasSize.x);
  return std::max(kMinHeight, static_cast<int>(height * kShareOfDisplay));
}

// With no display SDL quietly falls back on a driver that shows nothing.
bool HasDisplay() {
  // SDL_Init must have succeeded, or this name is null; the caller's || sees to that.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A driver asked for by name is accepted, even one that shows nothing.
  if (wanted != nullptr && driver == wanted) return true;
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// What the renderer's OpenGL driver calls itself; empty for a renderer of another kind.
std::string_view GlDriverOf(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return {};
  // The renderer leaves its context current.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Looked up at run time, so the program need not link to OpenGL. If the lookup fails the name is
  // empty, and the renderer counts as a GPU's.
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

std::runtime_error CannotOpen() {
  return std::runtime_error(std::string("Varnoquest cannot open its window: ") + SDL_GetError());
}

}  // namespace

bool IsCpuRasteriser(std::string_view gl_driver) {
  constexpr std::string_view kNames[] = {
      "llvmpipe",    "softpipe",           "Software Rasterizer", "Apple Software Renderer",
      "GDI Generic", "Basic Render Driver"};
  // Part of the name is enough, as drivers add details: "llvmpipe (256 bits)" matches. Case
  // matters, and an empty name matches nothing.
  return std::ranges::any_of(kNames,
                             [&](std::string_view name) { return gl_driver.find(name) != gl_driver.npos; });
}

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Varnoquest");
  // Keeps motion and the release coming while a drag is outside the window.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const QuietStderr quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    // A constructor that throws gets no destructor call, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("Varnoquest needs a display, and none was found.");
  }
  // Under X11 the software renderer can do without OpenGL, which is slow to load and large.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(std::filesystem::path asset_folder) : asset_folder_(std::move(asset_folder)) {
  const int height = FittingHeight();
  // Hidden at first, because choosing a renderer may replace the native window.
  window_.reset(SDL_CreateWindow("Varnoquest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 WidthFor(height), height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw CannotOpen();
  CreateRenderer();
  SetIcon();
  SDL_SetWindowMinimumSize(window_.get(), WidthFor(kMinHeight), kMinHeight);
  SDL_ShowWindow(window_.get());
}

std::vector<PointerEvent> Window::WaitForEvents(std::optional<std::chrono::milliseconds> limit) {
  std::vector<PointerEvent> pointer_events;
  SDL_Event event;
  // Only the first call sleeps, without end if there is no limit; the polls then empty the queue.
  // Events that are not the pointer's also end the sleep, so the result may be empty.
  for (int got = SDL_WaitEventTimeout(&event, limit ? static_cast<int>(limit->count()) : -1); got != 0;
       got = SDL_PollEvent(&event)) {
    if (const auto pointer_event = Handle(event)) pointer_events.push_back(*pointer_event);
  }
  return pointer_events;
}

void Window::Present(const DrawList& frame) {
  if (shown_ == frame) return;
  // Drawing only the changes relies on the window still holding the last frame, which an empty
  // shown_ denies.
  const SDL_Rect drawn = shown_ ? renderer_->DrawChanges(frame) : renderer_->Draw(frame);
  shown_ = frame;
  if (!software_) return SDL_RenderPresent(sdl_.get());
  // The software renderer draws straight into the window's surface, so only what changed need be sent on.
  SDL_RenderFlush(sdl_.get());
  if (!SDL_RectEmpty(&drawn)) SDL_UpdateWindowSurfaceRects(window_.get(), &drawn, 1);
}

bool Window::IsMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::CreateRenderer() {
  sdl_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!sdl_) throw CannotOpen();
  // OpenGL without a GPU draws every frame in full on the CPU, where the software renderer draws only what
  // changed.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && IsCpuRasteriser(GlDriverOf(sdl_.get()))) {
    sdl_.reset();  // a window holds one renderer at a time
    sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdl_) throw CannotOpen();
  }
  // The software renderer would only imitate vertical sync, by sleeping.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_.get(), &info);
  if ((info.flags & SDL_RENDERER_ACCELERATED) != 0) SDL_RenderSetVSync(sdl_.get(), 1);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Comes last, since it is built on the renderer that was finally chosen.
  renderer_.emplace(sdl_.get(), asset_folder_);
}

void Window::SetIcon() {
  std::optional<PackedBitmap> file = PackedBitmap::Open(asset_folder_ / "common/brand/app-icon.pix");
  if (!file) return;
  // The surface below borrows these pixels, so the bitmap must outlive it.
  Bitmap icon = file->Unpack();
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                         icon.width * int{sizeof(Bitmap::Pixel)}, SDL_PIXELFORMAT_BGRA32));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

std::optional<PointerEvent> Window::Handle(const SDL_Event& event) {
  using enum PointerEvent::Type;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A press while the button is already down is dropped. Other buttons never reach the
      // exchange, so they leave pointer_down_ as it is.
      if (event.button.button != SDL_BUTTON_LEFT || std::exchange(pointer_down_, true)) break;
      return PointerEvent{Down, ToCanvas(event.button.x, event.button.y)};

    case SDL_MOUSEMOTION:
      if (!pointer_down_) break;
      return PointerEvent{Move, ToCanvas(event.motion.x, event.motion.y)};

    case SDL_MOUSEBUTTONUP:
      // Drops a release whose press was already ended by Cancel.
      if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(pointer_down_, false)) break;
      return PointerEvent{Up, ToCanvas(event.button.x, event.button.y)};

    case SDL_MOUSEWHEEL:
      return PointerEvent{Wheel, ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};

    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          // Makes the next Present draw in full, even if the frame is the same.
          shown_.reset();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          // The release may go to another window, so the press ends here, with no position.
          if (std::exchange(pointer_down_, false)) return PointerEvent{Cancel, {}};
          break;
        default:
          break;
      }
      break;

    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      // A reset can lose textures or what was drawn into them, so the Renderer is built anew.
      renderer_.emplace(sdl_.get(), asset_folder_);
      shown_.reset();
      break;

    case SDL_QUIT:
      closed_ = true;
      break;

    default:
      break;
  }
  return std::nullopt;
}

// The mouse moves in points, of which a dense display has fewer than pixels.
Vec2 Window::ToCanvas(int x, int y) const {
  SDL_Point points{};
  SDL_Point pixels{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  SDL_GetRendererOutputSize(sdl_.get(), &pixels.x, &pixels.y);
  // With a window 800 points and 1600 pixels high the density is 2, so x = 100 becomes pixel 200.
  // The max avoids dividing by zero.
  const float density = static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1));
  return renderer_->ToCanvas(static_cast<float>(x) * density, static_cast<float>(y) * density);
}

}  // namespace vq
