# Settings the build scripts share (build.sh, test.sh, tests/fuzz/run.sh); sourced, not run.

# The cores this shell may keep busy: its processor affinity (what nproc counts) or, in a
# container given a share of the processors, that share rounded up, whichever is fewer.
quarrendel_cores() {
  local cores quota="" period=""
  cores=$(nproc 2>/dev/null || echo 2)
  if [ -r /sys/fs/cgroup/cpu.max ]; then
    read -r quota period </sys/fs/cgroup/cpu.max || true
  elif [ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ] && [ -r /sys/fs/cgroup/cpu/cpu.cfs_period_us ]; then
    read -r quota </sys/fs/cgroup/cpu/cpu.cfs_quota_us || true
    read -r period </sys/fs/cgroup/cpu/cpu.cfs_period_us || true
  fi
  if [[ "$quota" =~ ^[0-9]+$ && "$period" =~ ^[0-9]+$ && "$quota" -gt 0 && "$period" -gt 0 ]]; then
    local share=$(((quota + period - 1) / period))
    [ "$share" -lt "$cores" ] && cores=$share
  fi
  echo "$cores"
}

# Ninja schedules the whole build as one graph (a test folder starts compiling before the game
# library is archived) and starts faster than make. A folder configured before keeps the
# generator it was made with.
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
  export CMAKE_GENERATOR=Ninja
fi
