#pragma once

// What the themes page and the collection dialog show of a collection, and the goods box of its goods.

#include <string>

#include "config/records/Options.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace vq {

// The stock number on a collection's tag, the same in every language: "SKU7". Its name is `keyTitle`.
std::string CollectionTitle(const Commodity& collection);

// `process` is a ui/bar.
void ShowCollectionProgress(const Node& process, const Commodity& collection);

// Shows a good's picture on `icon`, as large as fits well inside its parent.
void ShowGood(Node& icon, int goodId);

}  // namespace vq
