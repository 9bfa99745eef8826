/*
 * Keeps the scene tree, in which each parent owns its children through unique_ptr and holds them
 * in order of layer. A move is TakeFromParent followed by Insert, which is what keeps that order.
 * Detached nodes hang below a second, inactive root in Scene, so they stay owned but count as
 * hidden. When activity or visibility changes, RefreshRunning has the components below compare
 * their state with IsShown. Destroy only queues a node; Scene::DestroyDoomed frees it later.
 */
#include "engine/scene/Node.h"

#include <climits>

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"

namespace vq {
namespace {

constexpr int kLast = INT_MAX;

}  // namespace

std::string Node::DebugName() const {
  const Node* parent = Parent();
  // The root's own name is left out: for b below a below the root, the result is "a/b".
  return parent != nullptr && parent->Parent() != nullptr ? parent->DebugName() + "/" + name_ : name_;
}

// Hides the holder of the detached nodes from callers. Code that must reach it, such as
// TakeFromParent, reads parent_ instead.
Node* Node::Parent() const { return parent_ == &Scene::Instance().detached_ ? nullptr : parent_; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    // For "a/b" this compares with "a"; without a slash, npos takes the whole path. Only the first
    // child of that name is searched, so a later namesake is not tried when the rest of the path
    // is missing.
    if (child->name_ != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* found = Find(path);
  if (found == nullptr) throw std::logic_error(fmt::format("{} has no child \"{}\"", DebugName(), path));
  return *found;
}

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> nodes;
  const auto collect = [&nodes](const auto& self, Node& node) -> void {
    nodes.push_back(&node);
    for (const auto& child : node.children_) self(self, *child);
  };
  collect(collect, *this);
  return nodes;
}

Node& Node::AddChild(std::string name) { return Insert(std::make_unique<Node>(std::move(name)), kLast); }

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  Node& target = *parent;
  // Starts at the target itself, so a node is refused as its own parent too. Without this check
  // the subtree would own itself and hang from no root.
  for (const Node* above = &target; above != nullptr; above = above->parent_) {
    if (above == this) throw std::logic_error(DebugName() + " cannot be put below itself");
  }
  if (keep == Keep::WorldPlace) {
    // Both transforms are read before the move, as WorldTransform goes through parent_.
    const Transform world = WorldTransform();
    const Transform space = target.WorldTransform();
    position_ = space.Unapply(world.origin);
    if (space.Determinant() != 0) {
      // LocalTransform multiplies by the zoom again, so it is divided out here. A world scale of 2
      // below a parent of scale 4, with zoom 1, gives 0.5. A parent squashed to nothing has no
      // inverse, so scale and rotation then stay as they were.
      scale_ = Vec2{world.Scale().x / space.Scale().x, world.Scale().y / space.Scale().y} / zoom_;
      rotation_ = world.Degrees() - space.Degrees();
    }
  }
  const bool was_shown = IsShown();
  target.Insert(TakeFromParent(), kLast);
  // A move between two shown parents calls no OnDisable or OnEnable, and the routines go on.
  if (IsShown() != was_shown) RefreshRunning();
}

void Node::Detach() { SetParent(Scene::Instance().detached_); }

int Node::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  // TakeFromParent clears parent_, so the parent is read first. The index counts the siblings that
  // remain once this node is out.
  if (Node* parent = parent_) parent->Insert(TakeFromParent(), index);
}

void Node::MoveToFront() { SetSiblingIndex(kLast); }

void Node::SetLayer(int layer) {
  layer_ = layer;
  // Reinserting restores the sorting by layer, on which the search in Insert depends.
  MoveToFront();
}

std::unique_ptr<Node> Node::TakeFromParent() {
  if (parent_ == nullptr) throw std::logic_error("the scene's root cannot be moved");
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  parent_->children_.erase(slot);
  parent_ = nullptr;
  return self;
}

Node& Node::Insert(std::unique_ptr<Node> child, int index) {
  const auto layer =
      std::ranges::equal_range(children_, child->layer_, {}, [](const auto& other) { return other->layer_; });
  // With layers 0, 0, 1 and a new child of layer 0, INT_MAX is first cut to 3 and then to 2, the
  // end of its layer. If no sibling shares the layer, the range is empty and marks the one place
  // that keeps the order.
  const auto wanted = children_.begin() + std::clamp(index, 0, ChildCount());
  child->parent_ = this;
  return **children_.insert(std::clamp(wanted, layer.begin(), layer.end()), std::move(child));
}

void Node::Destroy() {
  // The flag lets a node into the queue once, however often it is called.
  if (!std::exchange(destroying_, true)) Scene::Instance().doomed_.emplace_back(this);
}

void Node::DestroyChildren() {
  // Children gives a copy, which matters here because Detach erases from children_.
  for (Node* child : Children()) {
    child->Detach();
    child->Destroy();
  }
}

bool Node::IsDestroying() const { return destroying_ || (parent_ != nullptr && parent_->IsDestroying()); }

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshRunning();
}

// The holder of the detached nodes is never active.
bool Node::IsShown() const { return active_ && (parent_ == nullptr || parent_->IsShown()); }

Transform Node::LocalTransform() const { return Transform::From(position_, scale_ * zoom_, rotation_); }

Transform Node::WorldTransform() const {
  return parent_ != nullptr ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 world) { position_ = parent_ != nullptr ? parent_->ToLocal(world) : world; }

void Node::KillTweens() const { Scheduler::Instance().CancelTargeting(*this); }

std::vector<Component*> Node::Components() const {
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (const auto& component : components_) components.push_back(component.get());
  return components;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  return *components_.emplace_back(std::move(component));
}

void Node::Wake() {
  for (Node* node : Subtree()) {
    for (Component* component : node->Components()) {
      // The flag is set before the hook, so an Add inside Awake, which wakes the subtree again,
      // does not call it a second time.
      if (!std::exchange(component->awake_, true)) Guarded(*component, [&] { component->Awake(); });
    }
  }
  RefreshRunning();
}

void Node::RefreshRunning() {
  for (Node* node : Subtree()) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a hook may add a component
    for (size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->RefreshRunning();
  }
}

}  // namespace vq
