#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vusk {

/// Shuts standard error for a while, against libraries that write their own complaints there.
class QuietErrors {
 public:
  QuietErrors() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors() {
    dup2(usual_, STDERR_FILENO);
    close(usual_);
  }

 private:
  int usual_ = dup(STDERR_FILENO);
};

}  // namespace vusk
