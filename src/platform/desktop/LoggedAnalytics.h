#pragma once

#include "platform/Analytics.h"

namespace vq {

// Both measuring services on the desktop: what they are told goes to the debug log and no further.
class LoggedAnalytics final : public AnalyticsService, public AttributionService {
 public:
  std::optional<std::string> CheckDependencies() override { return std::nullopt; }
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

  void Start(const std::string& /*app_token*/) override {}
  std::optional<std::string> DeviceId() override { return std::nullopt; }
  void TrackRevenue(const std::string& event_token, double amount, const std::string& currency) override;
};

}  // namespace vq
