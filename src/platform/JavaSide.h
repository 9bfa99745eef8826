#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vq {

// The app's Java half, com.norvexa.tools.AndroidHelper, and the two system services that the game uses.
// Any call may fail with a std::exception.
class JavaSide {
 public:
  // Addressed to the object "NativeCall".
  struct Message {
    std::string method;
    std::optional<std::string> text;
  };

  virtual ~JavaSide() = default;

  virtual void Init() = 0;
  virtual bool IsNetworkAvailable() = 0;
  virtual std::string GetCountry() = 0;
  // Answered by the messages BuySucc and BuySuccEvent, BuyFail or BuyCancle.
  virtual void BuyItem(const std::string& product) = 0;
  virtual void ReportInstall2(const std::string& count) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void OnCreateReview() = 0;
  virtual void ShowComment() = 0;

  virtual void Vibrate(int milliseconds, int amplitude) = 0;

  // The messages that have arrived since the last call, oldest first.
  virtual std::vector<Message> TakeMessages() = 0;
};

}  // namespace vq
