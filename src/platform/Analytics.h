#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vq {

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  // Starts in the service's production environment.
  virtual void Start(const std::string& app_token) = 0;
  virtual std::optional<std::string> DeviceId() = 0;
  virtual void TrackRevenue(const std::string& event_token, double amount, const std::string& currency) = 0;
};

class AnalyticsService {
 public:
  struct Parameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
  };

  virtual ~AnalyticsService() = default;

  // Nothing when the service has all that it needs; otherwise the status that says what is missing.
  virtual std::optional<std::string> CheckDependencies() = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace vq
