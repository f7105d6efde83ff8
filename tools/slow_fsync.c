/* A slowed disk for tools/kill_saves.sh: preloaded into the game's process (LD_PRELOAD), it makes
 * every fsync and fdatasync wait QUARRENDEL_SLOW_FSYNC_MS milliseconds (20 when unset) before
 * the real call, so a kill lands inside a save far more often. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

static void waitForTheDisk(void) {
  const char* text = getenv("QUARRENDEL_SLOW_FSYNC_MS");
  const long ms = text != NULL ? atol(text) : 20;
  struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0) {
  }
}

int fsync(int fd) {
  static int (*real)(int) = NULL;
  if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  waitForTheDisk();
  return real(fd);
}

int fdatasync(int fd) {
  static int (*real)(int) = NULL;
  if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  waitForTheDisk();
  return real(fd);
}
