#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vq {

// Discards standard error while it lives. The system's sound and display libraries write a page of complaints
// there when they are probed for a device that does not exist.
class QuietStderr {
 public:
  QuietStderr() {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) return;
    if (saved_ >= 0) dup2(sink, STDERR_FILENO);
    close(sink);
  }

  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace vq
