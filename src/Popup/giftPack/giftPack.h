#pragma once

#include "config/CConst.h"
#include "widgets/OfferDialog.h"

namespace vq {

// Offers the two one-time gift packs, and the pair of them for less.
class giftPack : public OfferDialog {
 public:
  giftPack() : OfferDialog(CConst::event_goumai_giftPackend) {}

 private:
  void Bind(Binder& bind) override;
  void InitOffer() override;

  void EventCell(const Click& click);

  Ref<Node> left_;
  Ref<Node> right_;
  Ref<Node> pair_;
  Ref<Node> mascot_;  // stands in for the pair once that is off sale
};

}  // namespace vq
