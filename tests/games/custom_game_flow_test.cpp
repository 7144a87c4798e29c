// Custom games in the game flow: dealing through the base with their own rule values, Modify Rules,
// deleting a custom game, the recently played list, and the customization details.
#include <gtest/gtest.h>

#include "engine/rules.h"
#include "games/custom_game_details.h"
#include "games/game_groups.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;

// Builds a record equal to its base by copying the base's RuleDefaults entry, indexed by base
// type, so each test changes only the fields it is about.
TCustomGame Custom(const std::string& name, int32_t base) {
  const RuleDefaultsEntry& d = RuleDefaults()[static_cast<std::size_t>(base)];
  TCustomGame g;
  g.GameName = name;
  g.GameBase = base;
  g.Redeals = d.Redeals.Value;
  g.CardsOnClick = d.CardsOnClick.Value;
  g.dfTab = d.dfTab.Value;
  g.dfeTab = d.dfeTab.Value;
  g.tabGrp = d.tabGrp.Value;
  g.dfFnd = d.dfFnd.Value;
  g.dfFndTab = d.dfFndTab.Value;
  return g;
}

// Answers the rule editor from a script of names; an empty name cancels.
class ScriptedEditor : public CustomGameHost {
 public:
  std::vector<std::string> names;
  std::vector<std::string> captions;
  std::vector<int32_t> added;
  std::vector<std::pair<int32_t, int>> sequencesRemoved;  // type, games listed at that moment
  std::vector<std::pair<int32_t, std::string>> removed;
  // Read by RemoveSequencesWith to record the list size at the moment of that call; the fixture
  // sets it.
  const TCustomGamesList* customs = nullptr;

  // Each call takes the front name from the script, and an empty or exhausted script cancels. On
  // acceptance it picks one card per stock click and unlimited redeals, but only where the model
  // enables those choices.
  bool EditRules(const std::string& caption, RuleEditorModel& model) override {
    captions.push_back(caption);
    const std::string name = names.empty() ? std::string() : names.front();
    if (!names.empty()) names.erase(names.begin());
    if (name.empty()) return false;
    model.Name = name;
    if (model.Choices.StockClickEnabled) model.Choices.StockClick = editor_item::kDealOneCard;
    if (model.Choices.RedealsEnabled) model.Choices.Redeals = editor_item::kUnlimitedRedeals;
    return true;
  }
  void CustomGameAdded(int32_t type) override { added.push_back(type); }
  // Storing the count lets a test check that sequences are removed before the game leaves the
  // list.
  void RemoveSequencesWith(int32_t type) override { sequencesRemoved.push_back({type, customs->Count()}); }
  void CustomGameRemoved(int32_t type, const std::string& name) override { removed.push_back({type, name}); }
};

class CustomFlow : public SessionFixture {
 protected:
  // groups is built over customs, which is declared first and so already constructed. The session
  // keeps pointers to these fixture members.
  CustomFlow() : groups(customs) {
    groups.SetDefaults();
    session.SetCustomGames(&customs);
    session.SetGameGroups(&groups);
    editor.customs = &customs;
    session.SetCustomGameHost(&editor);
  }
  // The new game's type follows its list position: the first custom game is kFirstCustomGameType,
  // which the tests show is 1000.
  int32_t Add(const TCustomGame& g) {
    customs.AddGame(g);
    return kFirstCustomGameType + customs.Count() - 1;
  }
  TCustomGamesList customs;
  GameGroups groups;
  ScriptedEditor editor;
};

TEST_F(CustomFlow, DealsThroughTheBaseWithItsOwnRules) {
  TCustomGame klondike = Custom("One Card Klondike", 108);
  klondike.CardsOnClick = 1;
  klondike.Redeals = -2;
  // The base's deal is launched (108), but the custom record's values drive the rules: one card
  // per click leaves no Deck_A, and Redeals -2 becomes the rotation number.
  DealShuffle(Add(klondike), 8);
  EXPECT_EQ(session.LaunchedGameType, 108);
  EXPECT_EQ(session.Deck_A, nullptr);
  EXPECT_EQ(session.board.Rotation_Number(), -2);
  EXPECT_EQ(session.Deck2->ShowEmpty(), kShowEmptyRedeal);

  TCustomGame freecell = Custom("Group Cell", 32);
  freecell.dfTab = 32;
  freecell.tabGrp = 9;
  const int32_t fc = Add(freecell);
  // Only rules change: the custom FreeCell deals the same cards as the standard game with the same
  // shuffle.
  DealShuffle(fc, 8);
  EXPECT_EQ(session.D1[1]->Rule(), RuleDownInSuit);
  EXPECT_EQ(session.D1[1]->GroupRule(), RuleAny);
  EXPECT_FALSE(session.D1[1]->isFreecell);
  const std::string customTable = Table();
  DealShuffle(game_type::kFreeCell, 8);
  EXPECT_EQ(Table(), customTable) << "the same cards in the same piles";

  TCustomGame bisley = Custom("Colour Bisley", 10);
  bisley.dfTab = 32;
  bisley.dfFnd = 129;
  // The custom codes replace the tableau rule and the foundation rule; D2 keeps the base's rule.
  DealShuffle(Add(bisley), 8);
  EXPECT_EQ(session.D1[1]->Rule(), RuleDownInSuit);
  EXPECT_EQ(session.D3[1]->Rule(), RuleUpInColor);
  EXPECT_EQ(session.D2[1]->Rule(), RuleDownInColor);

  TCustomGame stalls = Custom("Closed Garden", 14);
  stalls.dfeTab = 0;
  DealShuffle(Add(stalls), 8);
  EXPECT_EQ(session.D2[1]->FillEmpty(), 0);

  TCustomGame carpet = Custom("Carpet Three", 17);
  carpet.CardsOnClick = 3;
  carpet.dfFnd = 3;
  // With three cards per click, Deck_A exists again, unlike the one-card Klondike above.
  DealShuffle(Add(carpet), 8);
  EXPECT_NE(session.Deck_A, nullptr);
  EXPECT_EQ(session.D3[1]->Rule(), RuleUpFree);

  TCustomGame yukon = Custom("Moose in Suit", 531);
  yukon.dfTab = 32;
  yukon.dfeTab = 1;
  DealShuffle(Add(yukon), 8);
  EXPECT_EQ(session.D1[1]->Rule(), RuleDownInSuit);
  EXPECT_EQ(session.D1[1]->FillEmpty(), -1);

  // Groups in sequence instead of any group: the older tableau add finds the group's lowest card.
  TCard* card = nullptr;
  bool accept = false;
  TCustomGame seqYukon = Custom("Sequence Yukon", 221);
  seqYukon.tabGrp = 3;
  DealShuffle(Add(seqYukon), 8);
  EXPECT_EQ(session.D1[1]->GroupRule(), RuleDownFree);
  EmptyTable();
  Put(session.D1[1], Card(kSuitClubs, 10));
  Put(session.D1[2], Card(kSuitHearts, 9));
  Put(session.D1[2], Card(kSuitSpades, 8));
  Put(session.D1[2], Card(kSuitDiamonds, 7));
  card = Card(kSuitDiamonds, 7);
  // Dropping 7D onto D1[1] makes the rule look down the group. It accepts, and card is rewritten
  // to the group's lowest card 9H, which fits on 10C, with no prompt shown.
  session.D1[1]->OnAddWithRule(session.D1[1], card, accept, true);
  EXPECT_TRUE(accept);
  EXPECT_EQ(card, Card(kSuitHearts, 9));
  EXPECT_TRUE(prompts.Log.empty());

  // A base without a deal of its own is dealt as Bisley, still with the custom game's values.
  TCustomGame other = Custom("Odd One", 2);
  other.dfTab = 35;
  const int32_t odd = Add(other);
  // GameType stays the custom type while LaunchedGameType is Bisley's 10.
  DealShuffle(odd, 8);
  EXPECT_EQ(session.GameType, odd);
  EXPECT_EQ(session.LaunchedGameType, 10);
  EXPECT_EQ(session.D1[1]->Rule(), RuleDownFree);
}

TEST_F(CustomFlow, ModifyRulesMakesANewGameUnderAFreeName) {
  DealShuffle(game_type::kKlondike, 3);
  ASSERT_TRUE(session.ModifyRulesEnabled());
  // "Klondike" is refused with a warning and the editor reopens under the same caption. The second
  // name is accepted, and the queued Yes answers the start question.
  editor.names = {"Klondike", "Easy Klondike"};
  prompts.PushYes();
  session.ModifyRules1Click();
  ASSERT_EQ(editor.captions, (std::vector<std::string>{"Modify Rules for Klondike", "Modify Rules for Klondike"}));
  ASSERT_EQ(prompts.Log.size(), 2u);
  EXPECT_EQ(prompts.Log[0].Kind, PromptKind::Warning);
  EXPECT_EQ(prompts.Log[0].Text,
            "Solitaire with this name (\"Klondike\") already exists. Please choose different name for the "
            "customized game.");
  EXPECT_EQ(prompts.Log[1].Caption, "Quillon");
  EXPECT_EQ(prompts.Log[1].Text, "Do you want to start playing 'Easy Klondike' ?");
  // The new game becomes type 1000, is dealt at once, and heads the recent list.
  EXPECT_EQ(editor.added, (std::vector<int32_t>{1000}));
  EXPECT_EQ(session.GameType, 1000);
  EXPECT_EQ(session.Deck_A, nullptr) << "one card per stock click";
  EXPECT_EQ(session.board.Rotation_Number(), -2) << "unlimited redeals";
  EXPECT_EQ(groups.RecentList.front(), 1000);

  // A started game: the other question; No keeps the game and its timer, the new game stays listed.
  session.board.SetGameStarted(1);
  session.board.GameTimer.SetEnabled(true);
  editor.names = {"Easy Klondike 2"};
  prompts.PushNo();
  session.ModifyRules1Click();
  EXPECT_EQ(editor.captions.back(), "Modify Rules for Easy Klondike");
  EXPECT_EQ(prompts.Log.back().Text, "Do you want to stop the current game and start playing 'Easy Klondike 2' ?");
  EXPECT_EQ(session.GameType, 1000);
  EXPECT_EQ(customs.Count(), 2);
  EXPECT_TRUE(session.board.GameTimer.Enabled());

  // Cancel in the editor adds nothing.
  editor.names = {""};
  // A cancelled editor adds no game and asks no question.
  session.ModifyRules1Click();
  EXPECT_EQ(customs.Count(), 2);
  EXPECT_TRUE(session.board.GameTimer.Enabled());
  EXPECT_EQ(prompts.Unanswered, 0);

  DealShuffle(game_type::kNestor, 3);
  EXPECT_FALSE(session.ModifyRulesEnabled()) << "Nestor is not customizable";
}

TEST_F(CustomFlow, DeletingRenumbersLaterGamesEverywhere) {
  const int32_t a = Add(Custom("A", 108));
  const int32_t b = Add(Custom("B", 32));
  const int32_t c = Add(Custom("C", 221));
  // Each deal puts its type at the front of the recent list.
  for (int32_t t : {int32_t{32}, a, b, c}) DealShuffle(t, 1);
  EXPECT_EQ(groups.RecentList, (std::vector<int32_t>{c, b, a, 32})) << "every deal is recently played";

  // Answering No leaves all three games in place.
  prompts.PushNo();
  EXPECT_FALSE(session.DeleteCustomGame(a));
  EXPECT_EQ(customs.Count(), 3);
  EXPECT_EQ(prompts.Log.back().Text,
            "You are going to permanently remove solitaire game 'A' along with statistics and log records. Are "
            "you sure you want to proceed?");
  EXPECT_TRUE(prompts.Log.back().OffersDontShowAgain);

  // Yes with "don't show again" ticked clears ConfirmOnDeleteGame, so the later delete asks
  // nothing.
  prompts.PushYes(true);
  ASSERT_TRUE(session.DeleteCustomGame(a));
  EXPECT_FALSE(session.ConfirmOnDeleteGame);
  EXPECT_EQ(editor.sequencesRemoved, (std::vector<std::pair<int32_t, int>>{{a, 3}})) << "while still listed";
  EXPECT_EQ(editor.removed, (std::vector<std::pair<int32_t, std::string>>{{a, "A"}}));
  EXPECT_EQ(customs.GetGameIndex("C"), 1);
  // Deleting A shifts B and C down one: C goes from 1002 to 1001, and the session and recent list
  // follow, with A dropped.
  EXPECT_EQ(session.GameType, 1001) << "the current game C followed its new number";
  EXPECT_TRUE(session.LastDealDone());
  EXPECT_EQ(groups.RecentList, (std::vector<int32_t>{1001, 1000, 32}));
  EXPECT_EQ(GameName(session.GameType, &customs), "C");

  // Deleting the current game clears the table and falls back to its base; no question any more.
  const std::size_t asked = prompts.Log.size();
  // Deleting the current game falls back to its base 221, empties the board and arms redeal_timer.
  // Firing the timer deals the base.
  ASSERT_TRUE(session.DeleteCustomGame(1001));
  EXPECT_EQ(prompts.Log.size(), asked);
  EXPECT_EQ(session.GameType, 221);
  EXPECT_TRUE(session.board.Decks().empty());
  EXPECT_EQ(groups.RecentList, (std::vector<int32_t>{1000, 32}));
  // The base game is dealt in its place, not an empty table.
  ASSERT_TRUE(session.redeal_timer.Enabled());
  session.redeal_timer.Fire();
  EXPECT_TRUE(session.Shuffled);
  EXPECT_FALSE(session.board.Decks().empty());
  EXPECT_EQ(session.GameType, 221);
  // Only type 1000 remains, so 1005 names no game and the call returns false.
  EXPECT_FALSE(session.DeleteCustomGame(1005));
}

TEST_F(CustomFlow, CustomizationDetailsCompareWithTheBase) {
  TCustomGame k = Custom("My Klondike", 108);
  k.CardsOnClick = 1;
  const int32_t type = Add(k);
  const std::optional<CustomizationDetails> d = GetCustomizationDetails(type, customs);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Title, "Customization details for game 'My Klondike'");
  EXPECT_EQ(d->BaseName, "Klondike");
  EXPECT_EQ(d->HelpTopic, 208);
  // Item 1 is the stock click, and it differs from the base. Item 0 (redeals, "2") matches the
  // base.
  ASSERT_EQ(d->Items.size(), 9u);
  const CustomizationItem& stock = d->Items[1];
  EXPECT_EQ(stock.CustomValue, "Deal 1 card to the waste");
  EXPECT_EQ(stock.DefaultValue, "Deal 3 cards to the waste");
  EXPECT_TRUE(stock.Differs);
  EXPECT_FALSE(d->Items[0].Differs);
  EXPECT_EQ(d->Items[0].CustomValue, "2");

  const std::optional<CustomizationDetails> bisley = GetCustomizationDetails(Add(Custom("My Bisley", 10)), customs);
  ASSERT_TRUE(bisley);
  // For a Bisley base these four items show kNotCustomizableText on both sides.
  for (int i : {0, 1, 6, 8}) {
    EXPECT_FALSE(bisley->Items[static_cast<std::size_t>(i)].Customizable) << i;
    EXPECT_EQ(bisley->Items[static_cast<std::size_t>(i)].CustomValue, kNotCustomizableText);
    EXPECT_EQ(bisley->Items[static_cast<std::size_t>(i)].DefaultValue, kNotCustomizableText);
  }
  EXPECT_EQ(bisley->Items[2].DefaultValue, "Up and Down");
  // A standard type and a custom type with no record both give no details.
  EXPECT_FALSE(GetCustomizationDetails(108, customs));
  EXPECT_FALSE(GetCustomizationDetails(1099, customs));
}

}  // namespace
}  // namespace quillon
