/*
 * Checks that ScriptedPrompts answers questions from a queue in the order the answers were pushed
 * and logs every question it is asked. A missing answer, or one of the wrong kind, gives the
 * prompt's default and raises Unanswered. SilentPrompts is checked to give the default for each of
 * the three calls tried.
 */
#include "platform/prompts.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// Information takes no queued answer but is still logged, so four calls leave four log entries and
// the three pushed answers are all used up.
TEST(Prompts, ScriptedAnswersInOrderAndRecordsTheQuestions) {
  ScriptedPrompts p;
  p.PushNo(true);
  p.PushColumn(EmptyColumnAnswer::SingleCard);
  p.PushChoice(2);
  p.Information("This move is not allowed");
  // PushNo(true) gives No with the box ticked; the tick holds because the third argument offered
  // the box, which Log[1] records.
  EXPECT_EQ(p.YesNo("Confirm New Game", "Do you want to start new game?", true), (YesNoAnswer{false, true}));
  EXPECT_EQ(p.MoveToEmptyColumn(), EmptyColumnAnswer::SingleCard);
  EXPECT_EQ(p.Choose("Select a King", "Select the King that should be moved onto empty pile", {"C", "D", "H"}), 2);
  EXPECT_EQ(p.Pending(), 0u);
  EXPECT_EQ(p.Unanswered, 0);
  ASSERT_EQ(p.Log.size(), 4u);
  EXPECT_EQ(p.Log[0].Caption, "Quillon");
  EXPECT_EQ(p.Log[1].Caption, "Confirm New Game");
  EXPECT_TRUE(p.Log[1].OffersDontShowAgain);
  EXPECT_EQ(p.Log[2].Text, "Move to empty column...");
  // MoveToEmptyColumn logs its own fixed text and three button labels, not anything the caller
  // passed.
  EXPECT_EQ(p.Log[2].Items, (std::vector<std::string>{"Move &column", "Move &single card", "Cancel"}));
  EXPECT_EQ(p.Log[3].Items.size(), 3u);
}

TEST(Prompts, MismatchedOrMissingAnswersFallBackToTheDefault) {
  ScriptedPrompts p;
  // This choice survives the YesNo below and is used by the Choose call at the next step; the
  // MoveToEmptyColumn call after it finds the queue empty, so Unanswered goes from 1 to 2.
  p.PushChoice(0);
  // The queued answer is of another kind: the default button, counted, and the answer stays queued.
  EXPECT_EQ(p.YesNo("Quillon", "Exit?", false, false), (YesNoAnswer{false, false}));
  EXPECT_EQ(p.Unanswered, 1);
  EXPECT_EQ(p.Choose("Select the card", "Select the card you would like to move", {"H"}), 0);
  EXPECT_EQ(p.MoveToEmptyColumn(), EmptyColumnAnswer::WholeGroup);
  EXPECT_EQ(p.Unanswered, 2);
  // An index outside the list is a cancel; a box that was not offered cannot be ticked.
  p.PushChoice(5);
  EXPECT_EQ(p.Choose("Select a King", "", {"C", "S"}), -1);
  p.PushYes(true);
  EXPECT_EQ(p.YesNo("Quillon", "Sure?", false), (YesNoAnswer{true, false}));

  // SilentPrompts queues nothing: Yes without a tick, the whole group, and -1 for an empty list.
  SilentPrompts silent;
  EXPECT_EQ(silent.YesNo("Quillon", "?", true), (YesNoAnswer{true, false}));
  EXPECT_EQ(silent.MoveToEmptyColumn(), EmptyColumnAnswer::WholeGroup);
  EXPECT_EQ(silent.Choose("", "", {}), -1);
}

}  // namespace
}  // namespace quillon
