#include "support/TestPlayer.h"

#include <map>

namespace vq {
namespace {

constexpr Seconds kPatience = 5s;  // longer than the curtain stays
constexpr int kDragFrames = 4;
constexpr int kMaxMovesWithoutClear = 120;
constexpr int kSafeRoom = 4;  // with fewer free slots, every move counts

// The best of the candidates offered; of equals, the first.
template <class T>
struct Best {
  void Offer(T candidate, float merit) {
    if (choice && merit <= best_merit) return;
    choice = candidate;
    best_merit = merit;
  }

  std::optional<T> choice;
  float best_merit = 0;
};

// What a player can see of one box.
struct SeenBox {
  [[nodiscard]] int Count() const { return static_cast<int>(front.size()); }
  [[nodiscard]] int Count(int kind) const {
    return static_cast<int>(std::ranges::count(front, kind, &GoodParam::keyGood));
  }
  [[nodiscard]] int Behind() const { return static_cast<int>(dark.size()); }

  int index = 0;
  std::vector<GoodParam> front;
  std::vector<int> dark;  // kinds
  std::optional<Slot> gap;
};

// Chooses a move from what can be seen of the open shelves and the frame boxes.
class Strategy {
 public:
  explicit Strategy(const Board& board) {
    for (const BoxParam& box : board.boxes) {
      if (box.locked == LockType::None) Look(board, box);
    }
  }

  std::optional<GoodMove> Choose(std::optional<int>& digging) const {
    if (const auto move = Gather()) {
      digging.reset();
      return move;
    }
    if (const SeenBox* shelf = ShelfToDig(digging)) {
      digging = shelf->Count() > 1 ? std::optional(shelf->index) : std::nullopt;
      return Park(shelf->front.front());
    }
    Best<GoodParam> top;
    for (const SeenBox& frame : frames_) {
      for (const GoodParam& good : frame.front) top.Offer(good, static_cast<float>(Lit(good.keyGood)));
    }
    return top.choice ? Park(*top.choice) : std::nullopt;
  }

 private:
  void Look(const Board& board, const BoxParam& box) {
    SeenBox seen{.index = box.index};
    for (int column = 0; column < kColumns; ++column) {
      if (const GoodParam* good = GoodAt(board, {box.index, column})) {
        seen.front.push_back(*good);
        ++lit_[good->keyGood];
      } else if (!box.isFrame) {
        seen.gap = Slot{box.index, column};
        ++room_;
      }
      const GoodParam* behind = GoodAt(board, {box.index, column, 1});
      if (behind != nullptr && !box.isFrame) seen.dark.push_back(behind->keyGood);
    }
    (box.isFrame ? frames_ : shelves_).push_back(std::move(seen));
  }

  [[nodiscard]] int Lit(int kind) const { return lit_.contains(kind) ? lit_.at(kind) : 0; }

  // In moves, with a penalty for using up room that is scarce. None when there is no room for it.
  [[nodiscard]] std::optional<float> CostOfGathering(int kind, const SeenBox& target) const {
    int left = room_;
    for (const SeenBox& frame : frames_) left -= frame.Count(kind);
    if (left < 0) return std::nullopt;
    for (const SeenBox& shelf : shelves_) {
      const bool is_emptied = &shelf != &target && shelf.Count() > 0 && shelf.Count(kind) == shelf.Count();
      if (is_emptied) left -= shelf.Behind();
    }
    auto cost = static_cast<float>(kColumns + target.Count() - 2 * target.Count(kind));
    if (left < kSafeRoom) cost += static_cast<float>(room_ - left) * (left < 1 ? 5 : 0.8f);
    if (room_ < kSafeRoom) cost -= 0.4f * static_cast<float>(kColumns - target.Behind());
    return cost;
  }

  // A step towards the cheapest triple whose goods are all lit.
  [[nodiscard]] std::optional<GoodMove> Gather() const {
    Best<std::pair<int, const SeenBox*>> plan;
    for (const auto& [kind, count] : lit_) {
      if (count < kGoodsPerKind) continue;
      for (const SeenBox& shelf : shelves_) {
        if (const auto cost = CostOfGathering(kind, shelf)) plan.Offer({kind, &shelf}, -*cost);
      }
    }
    if (!plan.choice) return std::nullopt;
    const auto [kind, target] = *plan.choice;
    if (target->gap) return GoodMove{Fetch(kind, *target), *target->gap};
    const auto stranger =
        std::ranges::find_if(target->front, [&](auto& good) { return good.keyGood != kind; });
    // A triple that was dealt whole clears at the next put-down.
    if (stranger == target->front.end()) return GoodMove{target->front[0].slot, target->front[0].slot};
    return Park(*stranger);
  }

  // From the fullest shelf, which is the least likely to bring a row forward; from a frame box last.
  [[nodiscard]] Slot Fetch(int kind, const SeenBox& target) const {
    Best<Slot> source;
    for (const auto* boxes : {&shelves_, &frames_}) {
      for (const SeenBox& box : *boxes) {
        for (const GoodParam& good : box.front) {
          if (good.keyGood == kind && &box != &target)
            source.Offer(good.slot, static_cast<float>(box.Count()));
        }
      }
    }
    return source.choice.value();
  }

  [[nodiscard]] const SeenBox* ShelfToDig(std::optional<int> digging) const {
    Best<const SeenBox*> best;
    for (const SeenBox& shelf : shelves_) {
      if (shelf.dark.empty() || shelf.front.empty() || room_ < kColumns || room_ <= shelf.Behind()) continue;
      if (shelf.index == digging) return &shelf;
      const auto completes = [&](int kind) {
        return Lit(kind) + std::ranges::count(shelf.dark, kind) == kGoodsPerKind;
      };
      best.Offer(&shelf,
                 static_cast<float>(4 * std::ranges::count_if(shelf.dark, completes) - shelf.Count()));
    }
    return best.choice.value_or(nullptr);
  }

  // Out of the way: beside its like if it can, and else onto a shelf that it fills.
  [[nodiscard]] std::optional<GoodMove> Park(const GoodParam& good) const {
    Best<GoodMove> best;
    for (const SeenBox& shelf : shelves_) {
      if (!shelf.gap || shelf.index == good.slot.box) continue;
      best.Offer({good.slot, *shelf.gap},
                 static_cast<float>(4 * shelf.Count(good.keyGood) + (shelf.Count() == 2)));
    }
    return best.choice;
  }

  std::vector<SeenBox> shelves_;
  std::vector<SeenBox> frames_;
  std::map<int, int> lit_;  // goods that can be picked up, by kind
  int room_ = 0;            // free slots
};

}  // namespace

GameBox* ShownBoard() {
  const auto find = [](const auto& self, const Node& node, int depth) -> GameBox* {
    if (!node.IsActive() || node.IsDestroying()) return nullptr;
    GameBox* board = node.TryGet<GameBox>();
    for (int i = 0; i < node.ChildCount() && board == nullptr && depth > 0; ++i) {
      board = self(self, node.Child(i), depth - 1);
    }
    return board;
  };
  // It is a child of the scene's main node.
  return find(find, Scene::Instance().Root(), 2);
}

int TestPlayer::Play(int max_moves) {
  int moves = 0;
  int cleared = -1;
  for (int fruitless = 0; moves < max_moves && fruitless < kMaxMovesWithoutClear && MakeMove(); ++moves) {
    const GameBox* board = ShownBoard();
    const int now = board != nullptr ? GoodsCount(board->GetBoard()) : cleared;
    fruitless = std::exchange(cleared, now) == now ? fruitless + 1 : 0;
  }
  return moves;
}

bool TestPlayer::MakeMove() {
  if (!WaitForTurn()) return false;
  const GameBox& board = *ShownBoard();
  const std::optional<GoodMove> move = Strategy(board.GetBoard()).Choose(digging_);
  if (!move) return false;
  const Seconds start = Now();
  game_.Drag(board.WorldPoint(move->from), board.WorldPoint(move->to), kDragFrames);
  game_.Wait(pace - (Now() - start));
  return true;
}

bool TestPlayer::WaitForTurn() {
  const auto is_over = [] { return ShownBoard() != nullptr && ShownBoard()->IsFinished(); };
  const auto can_move = [] {
    const GameBox* board = ShownBoard();
    return board != nullptr && board->IsSettled() && board->TakesPress() &&
           Scene::Instance().HitTest(board->WorldPoint({0, kMiddleColumn})) == &board->GetNode();
  };
  return game_.WaitFor([&] { return is_over() || can_move(); }, kPatience) && !is_over();
}

}  // namespace vq
