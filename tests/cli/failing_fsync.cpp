// SPDX-License-Identifier: GPL-3.0-or-later
// fsync(2) as a failing disk answers it, for the tests of the output file: loaded into
// caldeor-cli with LD_PRELOAD, every sync fails with EIO, as when the data cannot reach the disk.
#include <cerrno>

extern "C" int fsync(int) {
  errno = EIO;
  return -1;
}
