// Which games of a sequence cannot be dealt here.
#include "records/sequence_games.h"

#include <gtest/gtest.h>

#include "games/custom_games.h"

namespace quillon {
namespace {

// One custom game, "My Klondike".
TCustomGamesList MyKlondike() {
  TCustomGamesList customs;
  TCustomGame mine;
  mine.GameName = "My Klondike";
  mine.GameBase = 108;
  customs.AddGame(mine);
  return customs;
}

TEST(SequenceGames, NamesTheGamesThatCannotBeDealt) {
  const TCustomGamesList customs = MyKlondike();
  records::CatalogueSequenceGames games(&customs);
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> undealable;
  };
  const Case cases[] = {
      {{"FreeCell", "Penguin", "Seahaven Towers"}, {"Penguin", "Seahaven Towers"}},
      {{"Klondike", "Spider", "Bisley", "Yukon"}, {}},
      {{"My Klondike", "FreeCell"}, {}},                 // a custom game deals through its base
      {{"No Such Game", "Klondike"}, {"No Such Game"}},  // a name that is no game at all
  };
  for (const Case& c : cases) {
    records::TSequenceRec sequence;
    sequence.GamesList = c.names;
    EXPECT_EQ(UndealableGames(sequence, games), c.undealable) << c.names.front();
  }
}

TEST(SequenceGames, ANewSequenceIsMadeOfDealableGamesOnly) {
  const TCustomGamesList customs = MyKlondike();
  records::CatalogueSequenceGames games(&customs);
  const std::vector<std::string> offered = {"Aces Up",   "Klondike",    "Penguin",     "FreeCell",
                                            "Moosehide", "My Klondike", "No Such Game"};
  const std::vector<std::string> choices = SequenceGameChoices(offered, games);
  EXPECT_EQ(choices, (std::vector<std::string>{"Klondike", "FreeCell", "Moosehide", "My Klondike"}));
  // Whatever is made of them can be played.
  records::TSequenceRec sequence;
  sequence.GamesList = choices;
  EXPECT_TRUE(UndealableGames(sequence, games).empty());
}

}  // namespace
}  // namespace quillon
