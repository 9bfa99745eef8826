#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <utility>

#include "engine/core/Random.h"

namespace vq {

// Runs `work` in a child process and kills it at a random moment, up to `most_microseconds` after the child
// has first called `ready`. `work` never returns. Call it inside ASSERT_NO_FATAL_FAILURE.
inline void KillMidway(Random& random, int most_microseconds,
                       const std::function<void(const std::function<void()>& ready)>& work) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(30);  // should the parent fail to kill it
    close(ends[0]);
    bool told = false;
    work([&] {
      if (!std::exchange(told, true) && write(ends[1], "!", 1) != 1) _exit(1);
    });
    _exit(1);
  }
  close(ends[1]);
  char byte = 0;
  EXPECT_EQ(read(ends[0], &byte, 1), 1);
  close(ends[0]);
  usleep(static_cast<useconds_t>(random.Range(0, most_microseconds)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
}

}  // namespace vq
