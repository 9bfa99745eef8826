#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"

namespace vq {

// What a handler may take.
struct Click {
  Node& button;
  std::string arg;  // the template's arg="..."
};

// What a component declares in Bind: the names that its template gives with ref="..." and on-click="...".
class Binder {
 public:
  using Action = std::function<void(const Click&)>;

  // `T` is Node, or a component that the named node must carry. The template must supply it.
  template <class T>
  void Field(std::string name, Ref<T>& field) {
    fields_.push_back({std::move(name), [&field](Node& node) { field = Pick<T>(node); }});
  }

  // Takes every node with that ref, in tree order.
  template <class T>
  void Field(std::string name, std::vector<Ref<T>>& field) {
    fields_.push_back({std::move(name), [&field](Node& node) { field.emplace_back(Pick<T>(node)); }});
  }

  // `method` takes nothing, or a const Click&.
  template <class Self, class Method>
  void Handler(std::string name, Self* self, Method method) {
    handlers_.push_back({std::move(name), [self, method]([[maybe_unused]] const Click& click) {
                           if constexpr (std::is_invocable_v<Method, Self*, const Click&>) {
                             static_assert(std::is_void_v<std::invoke_result_t<Method, Self*, const Click&>>);
                             std::invoke(method, self, click);
                           } else {
                             static_assert(std::is_void_v<std::invoke_result_t<Method, Self*>>);
                             std::invoke(method, self);
                           }
                         }});
  }

 private:
  friend class TemplateBuilder;

  struct FieldSlot {
    std::string name;
    std::function<void(Node&)> assign;
    bool filled = false;
  };
  struct HandlerSlot {
    std::string name;
    Action action;
  };

  template <class T>
  static T& Pick(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node.Get<T>();
    }
  }

  std::vector<FieldSlot> fields_;
  std::vector<HandlerSlot> handlers_;
};

}  // namespace vq
