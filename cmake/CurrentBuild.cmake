# The tools and the tests refuse to run from a build that is older than its sources, since they
# would prove the old game. They ask Ninja whether a build would do anything. Ninja stops a dry
# run at its first question, whether to configure again, which the globbed folders always raise;
# a file that includes the real one has no rule to remake itself, so Ninja goes on to the targets.
# With another generator nothing is checked.
if(CMAKE_GENERATOR STREQUAL Ninja)
  set(VUSK_BUILD_QUESTION ${PROJECT_BINARY_DIR}/CMakeFiles/current.ninja)
  file(WRITE ${VUSK_BUILD_QUESTION} "include build.ninja\n")
endif()
