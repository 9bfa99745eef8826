/*
 * Applies the rules for lives, props and purchases directly to the record, with the time passed in
 * by the caller. Lives refill on demand: SpendLife starts a period, RefillLives turns elapsed time
 * into lives, and StatusOf only reads the outcome. CreditPurchase counts the purchase and then
 * sends each of its items through Credit.
 */
#include "config/state/Economy.h"

#include <algorithm>

#include "config/state/Sanitize.h"

namespace vq::Economy {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::size_t kBundleCount = 5;  // the packages that can be bought again and again
constexpr int kOfferRotationStep = 10;

// Unlimited time adds up while it runs, and starts from now once it has run out.
void Extend(std::int64_t& end, std::int64_t seconds, std::int64_t now) {
  // With now at 5000, 3600 more seconds turn an end of 6000 into 9600, but an expired end of 1000
  // into 8600.
  end = std::clamp(std::max(end, now) + seconds, -kMaxStamp, kMaxStamp);
}

bool AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::ranges::find(names, name) != names.end()) return false;
  names.push_back(name);
  return true;
}

void CountPurchase(Data& data, const BuyCfg& product, std::int64_t now_ms) {
  if (++data.buyNum == 1) {
    data.buyNumAddTime = now_ms;
    data.buyNumAddLevel = data.boxData.level;
  }
  if (product.name == "package7" || product.name == "package8" || product.name == "package9") {
    data.packageGiftArr.push_back(product.name);
  }
  if (data.SpringData.joinBool) ++data.SpringData.payNum;

  // The check comes before the new name is added, so a full list stays until the next purchase of
  // whatever kind. A sixth package then leaves one name in the list and daoliuNum at 10.
  if (data.shopArr.size() == kBundleCount) {
    data.shopArr.clear();
    data.daoliuNum = 0;
  }
  if (product.isLimit) {
    AddOnce(data.shopLimit, product.name);
  } else if (product.name.starts_with("package") && AddOnce(data.shopArr, product.name)) {
    data.daoliuNum += kOfferRotationStep;
  }
}

}  // namespace

void SpendLife(Strength& lives, std::int64_t now) {
  // Must come before the decrement: full lives have no running period, so the period starts with
  // the life lost here.
  if (lives.count >= lives.total) lives.tCount = now;
  if (lives.count > 0 && now >= lives.tInfinite) --lives.count;
}

bool RefillLives(Strength& lives, std::int64_t now) {
  // tCount is left alone, so a period that is already running goes on counting during unlimited
  // time.
  if (lives.tInfinite > now) return false;
  const int old_count = lives.count;
  const std::int64_t old_start = lives.tCount;
  if (lives.count < lives.total && lives.tCount > 0) {
    // With a tTotal of 1800 and 4000 seconds gone, two lives are gained and the period restarts at
    // now. A clock set back gives no gain. tTotal must not be 0; Sanitize sees to that for a
    // loaded record.
    if (const std::int64_t gained = (now - lives.tCount) / lives.tTotal; gained >= 1) {
      lives.count = static_cast<int>(std::min<std::int64_t>(lives.total, lives.count + gained));
      lives.tCount = 0;  // the time beyond the last whole life is dropped
    }
  }
  if (lives.count >= lives.total) {
    lives.tCount = 0;
  } else if (lives.tCount <= 0) {
    lives.tCount = now;
  }
  return lives.count != old_count || lives.tCount != old_start;
}

LivesStatus StatusOf(const Strength& lives, std::int64_t now) {
  using enum LivesStatus::Mode;
  if (lives.tInfinite > now) return {Unlimited, lives.count, lives.tInfinite - now};
  if (lives.count >= lives.total) return {Full, lives.count, 0};
  // Expects RefillLives to have run, as the count is not updated here. With a tTotal of 1800 and
  // 400 seconds gone, 1400 remain.
  return {Refilling, lives.count, lives.tTotal - (now - lives.tCount) % lives.tTotal};
}

int SpendProp(Data& data, PropType type) {
  const auto index = PropIndexOf(type);
  if (!index) return -1;
  Prop& prop = data.prop[*index];
  // These two are spent only after being chosen. During unlimited time the count is returned
  // untouched and usePropNum does not rise.
  if (*index == kPropMagnet || *index == kPropClock) {
    if (prop.state == BeforePropState::infinite) return prop.count;
    if (prop.state != BeforePropState::choose) return -1;
  }
  if (prop.count <= 0) return -1;
  ++data.usePropNum;
  return --prop.count;
}

void UpdateBoosterState(Prop& booster, int level, std::int64_t now) {
  using enum BeforePropState;
  if (level < booster.unlock) return;
  // The order sets the priority: unlimited time beats an empty stock, and a choice survives only
  // while there is stock.
  if (booster.tInfinite > now) {
    booster.state = infinite;
  } else if (booster.count <= 0) {
    booster.state = noProp;
  } else if (booster.state != choose) {
    booster.state = unChoose;
  }
}

void Credit(Data& data, PropType type, std::int64_t amount, std::int64_t now) {
  if (const auto index = PropIndexOf(type)) {
    Prop& prop = data.prop[*index];
    AddClamped(prop.count, amount);
    // Only noProp is lifted, so a locked prop stays locked even when it gains stock.
    if (prop.state == BeforePropState::noProp) prop.state = BeforePropState::unChoose;
  } else if (type == PropType::coin) {
    AddClamped(data.numCoin, amount);
  } else if (type == PropType::tStrengthInfinite) {
    Extend(data.strength.tInfinite, amount, now);
  } else if (type == PropType::tMagnetInfinite) {
    Extend(data.prop[kPropMagnet].tInfinite, amount, now);
  } else if (type == PropType::tClockInfinite) {
    Extend(data.prop[kPropClock].tInfinite, amount, now);
  }
}

void CreditPurchase(Data& data, const BuyCfg& product, std::int64_t now_ms) {
  CountPurchase(data, product, now_ms);
  if (product.name == "noads") data.advert.isRemove = true;
  for (const PropCount& item : product.props) {
    // Timed items are counted in hours, while Credit takes seconds: a count of 2 becomes 7200. The
    // time is turned from ms to seconds as well.
    Credit(data, item.typeProp, item.count * (IsTimed(item.typeProp) ? kSecondsPerHour : 1), now_ms / 1000);
  }
}

}  // namespace vq::Economy
