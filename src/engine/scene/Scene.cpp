/*
 * Runs the passes of a frame over the tree: the update hooks, painting, hit testing and the
 * removal of doomed nodes. Each pass but the removal starts at the root, skips inactive branches
 * and so leaves detached nodes out. Paint goes through children forwards and HitTest backwards, so
 * what is drawn last is hit first.
 */
#include "engine/scene/Scene.h"

#include <ranges>

#include "engine/core/Guard.h"
#include "engine/render/DrawList.h"

namespace vq {

Scene::Scene() {
  root_.SetSize(kCanvasSize);
  detached_.active_ = false;
}

// Counts the canvas but not the holder of the detached nodes.
size_t Scene::NodeCount() { return root_.Subtree().size() + detached_.Subtree().size() - 1; }

void Scene::CollectRunning(const Node& node) {
  if (!node.active_) return;
  for (const auto& component : node.components_) running_.push_back(component.get());
  for (const auto& child : node.children_) CollectRunning(*child);
}

template <class Hook>
void Scene::ForEachRunning(Hook hook) {
  running_.clear();
  CollectRunning(root_);
  // The list is gathered first because hooks may change the tree. An earlier hook may have stopped
  // a component, so its state is checked again; the pointer still holds, as Destroy only queues.
  for (Component* component : running_) {
    if (component->running_) Guarded(*component, [&] { hook(*component); });
  }
}

void Scene::Update() {
  ForEachRunning([](Component& component) {
    if (!std::exchange(component.started_, true)) component.Start();
    // Start may have hidden the node, hence the second check.
    if (component.running_) component.Update();
  });
}

void Scene::LateUpdate() {
  ForEachRunning([](Component& component) { component.LateUpdate(); });
}

void Scene::DestroyDoomed() {
  // A hook may doom more nodes.
  while (!doomed_.empty()) {
    // The batch is moved out, so hooks can add to doomed_ without disturbing this loop.
    for (const Ref<Node>& doomed : std::exchange(doomed_, {})) {
      // A node doomed together with its ancestor may have gone with it.
      if (!doomed) continue;
      // Hiding it first cancels routines and calls OnDisable before OnDestroy.
      doomed->SetActive(false);
      for (const Node* node : doomed->Subtree()) {
        for (Component* component : node->Components()) Guarded(*component, [&] { component->OnDestroy(); });
      }
      doomed->TakeFromParent().reset();
    }
  }
}

void Scene::Paint(DrawList& list) const {
  list.items.clear();
  Paint(root_, {}, 1, kCanvasRect, list);
}

void Scene::Paint(const Node& node, const Transform& space, float opacity, Rect clip, DrawList& list) {
  // Opacities multiply down the tree: 0.5 within 0.5 gives 0.25. The cap at 1 keeps a child from
  // undoing its parent's fade.
  opacity *= std::min(node.opacity_, 1.0f);
  if (!node.active_ || opacity <= 0) return;
  const Transform to_world = space * node.LocalTransform();
  if (to_world.Determinant() == 0) return;

  for (const auto& component : node.components_) {
    DrawItem item{.rect = node.Bounds(), .to_world = to_world, .clip = clip};
    if (!component->Paint(item)) continue;
    item.tint.a *= opacity;
    // Text in a box with an open side has no known extent.
    const Rect extent = to_world.Bounds(item.rect);
    const bool out_of_sight = !extent.IsEmpty() && extent.Intersection(clip).IsEmpty();
    if (item.tint.a > 0 && !out_of_sight) list.items.push_back(std::move(item));
  }

  // Narrowed after the node's own items are made, so clipping affects the children only.
  if (node.clips_) clip = clip.Intersection(to_world.Bounds(node.Bounds()));
  if (clip.IsEmpty()) return;
  for (const auto& child : node.children_) Paint(*child, to_world, opacity, clip, list);
}

Node* Scene::HitTest(Vec2 at) { return kCanvasRect.Contains(at) ? HitTest(root_, {}, at) : nullptr; }

Node* Scene::HitTest(Node& node, const Transform& space, Vec2 at) {
  if (!node.active_ || node.destroying_) return nullptr;
  const Transform to_world = space * node.LocalTransform();
  // A transform without an inverse could not bring the point into the node's space.
  if (to_world.Determinant() == 0) return nullptr;
  const bool inside = node.Bounds().Contains(to_world.Unapply(at));
  if (node.clips_ && !inside) return nullptr;
  for (const auto& child : std::views::reverse(node.children_)) {
    if (Node* hit = HitTest(*child, to_world, at)) return hit;
  }
  return node.takes_pointer_ && inside ? &node : nullptr;
}

}  // namespace vq
