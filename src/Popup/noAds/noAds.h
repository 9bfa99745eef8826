#pragma once

#include "config/CConst.h"
#include "widgets/OfferDialog.h"

namespace vq {

// Offers the removal of adverts, with some coins thrown in.
class noAds : public OfferDialog {
 public:
  noAds() : OfferDialog(CConst::event_goumai_noadsEnd) {}

 private:
  void Bind(Binder& bind) override;
  void InitOffer() override;

  void EventCell();

  Ref<Text> moneyLabel_;
  Ref<Text> coinLabel_;
};

}  // namespace vq
