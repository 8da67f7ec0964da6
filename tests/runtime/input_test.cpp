/*
 * Plays touches and key presses into an Input with a left and a right zone, and reads each key as
 * three marks: p, h and r, or dashes. What was played in shows only once next() latches it. now()
 * reads the same step again without a latch, so it is the one to ask about a second key.
 */
#include "runtime/input.hpp"

#include <gtest/gtest.h>

namespace vusk {
namespace {

struct Touching : testing::Test {
  Touching() { add_zones(); }

  void add_zones() {
    left_zone = input.add_zone({0, 0, 100, 100}, Key::left);
    input.add_zone({100, 0, 200, 100}, Key::right);
  }

  /// What the next step sees of a key: pressed, held, released.
  std::string next(Key key) {
    input.latch();
    return now(key);
  }

  std::string now(Key key) const {
    return {input.pressed(key) ? 'p' : '-', input.held(key) ? 'h' : '-',
            input.released(key) ? 'r' : '-'};
  }

  Input input;
  int left_zone = 0;
};

TEST_F(Touching, AFingerThatSlidesChangesKeys) {
  input.touch(1, {99, 50});
  EXPECT_EQ(next(Key::left), "ph-");
  // The zones meet at x = 100, and that edge belongs to the right one.
  input.touch(1, {100, 50});
  EXPECT_EQ(next(Key::left), "--r");
  EXPECT_EQ(now(Key::right), "ph-");
}

TEST_F(Touching, AKeyIsReleasedByTheLastOfItsHolders) {
  input.touch(1, {50, 50});
  input.touch(2, {60, 50});
  input.press(Key::left);
  input.latch();
  input.lift(1);
  input.release(Key::left);
  EXPECT_EQ(next(Key::left), "-h-");
  input.lift(2);
  EXPECT_EQ(next(Key::left), "--r");
}

TEST_F(Touching, WhatIsDownAcrossARoomChangeIsHeldButRaisesNothing) {
  input.touch(1, {50, 50});
  input.press(Key::up);
  input.latch();
  input.leave_room();
  add_zones();
  EXPECT_EQ(next(Key::left), "-h-");
  EXPECT_EQ(now(Key::up), "-h-");
  // The finger went down before the room changed, so even on another key it is held and never
  // pressed.
  input.touch(1, {150, 50});
  input.release(Key::up);
  EXPECT_EQ(next(Key::right), "-h-");
  EXPECT_EQ(now(Key::up), "---");
  input.lift(1);
  input.press(Key::up);
  EXPECT_EQ(next(Key::right), "---");
  EXPECT_EQ(now(Key::up), "ph-");
}

TEST_F(Touching, NeitherALostZoneNorALostFocusIsARelease) {
  input.touch(1, {50, 50});
  input.press(Key::up);
  input.latch();
  input.remove_zone(left_zone);
  EXPECT_EQ(next(Key::left), "---");
  input.let_go();
  input.release(Key::up);
  EXPECT_EQ(next(Key::up), "---");
}

}  // namespace
}  // namespace vusk
