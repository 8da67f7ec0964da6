#!/bin/sh
# Fails, in one line that says what to build, if a build would change anything: the tests would
# try the old game. Arguments: Ninja, the build folder, and the file through which to ask it.
answer=$("$1" -C "$2" -f "$3" -n 2>&1) || { echo "cannot tell whether $2 is current: $answer"; exit 1; }
case $answer in
*"ninja: no work to do."*) exit 0 ;;
esac
echo "The build is older than its sources, so the tests would try the old game: build it with cmake --build $2 (scripts/test builds and tests)"
exit 1
