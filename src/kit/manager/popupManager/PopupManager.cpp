/*
 * Keeps each request in requests_ until it ends, with one at a time as Current. Show presents a
 * request or leaves it waiting; Present reuses an existing dialog or spawns Load, and both ways
 * lead to Open. A final close comes back through FinishCallback, which recycles the dialog and
 * calls Finish; that starts pause_, after which Next picks the following request.
 */
#include "kit/manager/popupManager/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "kit/manager/ResourcesManager.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {
namespace {

constexpr Seconds kInterval = 0.05s;

bool IsClosingForGood(const Ref<PopupBase>& popup) {
  return popup && popup->GetState() == PopupBase::State::Closing;
}

}  // namespace

JobHandle PopupManager::Show(std::string path, std::any options, PopupParams parameters) {
  // The pause counts as busy, so an ordinary request made during it waits for Next and is ranked
  // with the others.
  const bool busy = FindCurrent() || pause_.IsActive();
  if (busy && parameters.isSoon) Suspend();
  const auto request =
      std::make_shared<PopupRequest>(PopupRequest{std::move(path), std::move(options), parameters});
  requests_.push_back(request);
  if (busy && !parameters.isSoon) return {};
  return Present(request);
}

void PopupManager::Hide() {
  if (PopupBase* popup = Current()) popup->Hide();
}

void PopupManager::Withdraw(std::string_view path) {
  // Walks a copy, since Hide and Finish can erase from requests_.
  for (const RequestPtr& request : std::vector(requests_)) {
    if (request->path != path || request->stage == Stage::Current) continue;
    request->popup ? request->popup->Hide() : Finish(request);
  }
}

bool PopupManager::isPopupActive() const {
  return std::ranges::any_of(requests_, [](const RequestPtr& request) {
    return request->popup && request->popup->GetState() != PopupBase::State::Suspended;
  });
}

bool PopupManager::IsRequested(std::string_view path) const {
  return std::ranges::any_of(requests_, [path](const RequestPtr& request) { return request->path == path; });
}

PopupBase* PopupManager::Current() const {
  const RequestPtr current = FindCurrent();
  return current ? current->popup.Get() : nullptr;
}

bool PopupManager::RunsUnseen(std::string_view object_name) const {
  if (!give_up_marker_ || (object_name != "SettingGame(Clone)" && object_name != "GameFail(Clone)"))
    return false;
  const std::string marker = give_up_marker_();
  return marker == "exit" || marker == "fail" || marker == "noTime" || marker == "reStart";
}

PopupManager::RequestPtr PopupManager::FindCurrent() const {
  const auto found = std::ranges::find(requests_, Stage::Current, &PopupRequest::stage);
  return found == requests_.end() ? nullptr : *found;
}

void PopupManager::Suspend() {
  // A loop, as the suspended dialog's HideBefore may itself put up another.
  while (const RequestPtr request = FindCurrent()) {
    // A dialog already closing for good ignores the Hide(true) below; its close runs on and ends
    // the request as usual.
    request->stage = IsClosingForGood(request->popup) ? Stage::Leaving : Stage::Suspended;
    // A request put aside while loading has no dialog yet, so Present loads it again when its turn
    // comes.
    request->load.Cancel();
    std::erase(requests_, request);
    requests_.push_back(request);
    if (request->popup) request->popup->Hide(true);
  }
}

JobHandle PopupManager::Present(const RequestPtr& request) {
  // A pause left running would call Next while this dialog is up.
  pause_.Cancel();
  request->stage = Stage::Current;
  Ref<PopupBase> popup = request->popup;
  if (!popup) {
    // Taken out of the cache, so that a second request for the same path cannot open the same
    // object.
    const auto cached = cache_.extract(request->path);
    if (cached) popup = cached.mapped();
  }
  if (!popup || popup->GetNode().IsDestroying()) {
    request->popup = nullptr;
    return request->load = Spawn(Load(request));
  }
  Open(request, *popup);
  return {};
}

Task<> PopupManager::Load(RequestPtr request) {
  const Element* source = co_await ResourcesManager::LoadTemplate(request->path);
  Node* node = nullptr;
  try {
    if (source != nullptr) node = &Instantiate(*source, Container());
  } catch (const std::exception& error) {
    Log::Error("[PopupManager] 加载资源异常: {}", error.what());
  }

  if (node == nullptr) {
    Log::Warning("[PopupManager] 弹窗加载失败: {}", request->path);
  } else if (auto* popup = node->TryGet<PopupBase>()) {
    co_return Open(request, *popup);
  } else {
    Log::Warning("[PopupManager] 未找到弹窗组件: {}", request->path);
    node->Destroy();
  }
  // A failed load ends its request here, which lets the queue go on.
  Finish(request);
}

void PopupManager::Open(const RequestPtr& request, PopupBase& popup) {
  request->popup = popup;
  popup.GetNode().SetParent(Container());
  // A cached dialog keeps this callback after its request has ended, so the request is held weakly
  // and not kept alive by it.
  popup.FinishCallback = [this, held = std::weak_ptr(request)](bool suspended) {
    const RequestPtr closed = held.lock();
    if (suspended || !closed) return;
    Recycle(*closed);
    Finish(closed);
  };
  popup.Show(request->options);
}

void PopupManager::Recycle(const PopupRequest& request) {
  Node& node = request.popup->GetNode();
  if (request.parameters.mode != PopupCacheMode::Frequent || node.IsDestroying()) return node.Destroy();
  node.Detach();
  // Two requests for one path can each have a dialog, one suspended under the other. When both
  // have closed, the later to close is kept and the earlier destroyed.
  if (const auto earlier = std::exchange(cache_[request.path], request.popup)) earlier->GetNode().Destroy();
}

void PopupManager::Finish(const RequestPtr& request) {
  std::erase(requests_, request);
  // A withdrawn or leaving request can end while another is current; the pause then has to wait
  // for that one's own end.
  if (FindCurrent() || requests_.empty() || pause_.IsActive()) return;
  pause_ = After(kInterval, [this] { Next(); });
}

// Suspended dialogs come back first, the latest of them first; then the waiting ones.
void PopupManager::Next() {
  pause_.Cancel();
  const auto rank = [](const PopupRequest& request) {
    const bool suspended = request.stage == Stage::Suspended;
    return std::pair(suspended, suspended ? 0 : request.parameters.priority);
  };
  RequestPtr next;
  for (const RequestPtr& request : requests_) {
    // Such a request is on its way out and must not be reopened.
    if (IsClosingForGood(request->popup) || (request->popup && request->popup->GetNode().IsDestroying()))
      continue;
    // Pairs compare the suspended flag first, so (true, 0) beats (false, 9). With >= a later
    // request wins a tie: of waiting priorities 1, 2, 2 the third is taken.
    if (!next || rank(*request) >= rank(*next)) next = request;
  }
  if (next) Present(next);
}

Node& PopupManager::Container() {
  if (!container) {
    container = Scene::Instance().Root().AddChild("nodePopup");
    container->SetSize(kCanvasSize);
  }
  // Set on each call, so that a container supplied from outside gets the layer too.
  container->SetLayer(kLayer);
  return *container;
}

}  // namespace vq
