#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "i18n/text.h"

namespace quillon {
namespace {

using test::BoardFixture;

class Layout : public ::testing::Test, public BoardFixture {
 protected:
  // A tableau pile with n face-up cards (clubs, then diamonds, ...), VShift 18.
  TDeck* Column(int vleft, int vtop, int n, int first = 0) {
    TDeck* d = NewPile(vleft, vtop);
    d->SetVShift(18);
    for (int i = first; i < first + n; ++i) Put(d, 1 + i / 13, 13 - i % 13);
    return d;
  }
  static int LastBottom(const TDeck* d) { return d->TopCard->BoundsRect().Bottom(); }
};

TEST_F(Layout, DesignPositionsWithResizersJumboAndCentring) {
  board.FVResizer = 1.5;
  board.FGCenterShift = 7;
  TDeck* d = NewPile(100, 50);
  EXPECT_EQ(d->Left(), 107);
  EXPECT_EQ(d->Top(), 75);
  board.FVResizer = 1.0;
  board.FGCenterShift = 0;
  board.JumboLayout = true;
  board.VJumboShift = true;
  d->SetVTop(100);
  EXPECT_EQ(d->Top(), 121);
  d->SetVTop(-5);  // parked off the table
  EXPECT_EQ(d->BoundsRect().Bottom(), -100);
  // Buttons spread by 1.05 while the cards are smaller than the design card.
  board.JumboLayout = false;
  board.CardWidth = 55;
  board.CardHeight = 75;
  TBoardButton* b = board.NewButton();
  b->SetVLeft(100);
  b->SetVTop(100);
  EXPECT_EQ(b->Left(), RoundHalfEven(1.05 * 100 * 55 / 71.0));
  EXPECT_EQ(b->Top(), RoundHalfEven(1.05 * 100 * 75 / 96.0));
}

TEST_F(Layout, ALongColumnShrinksAboveTheWindowsBottom) {
  TDeck* d = Column(0, 120, 25);
  d->RecalcVShift();
  EXPECT_EQ(d->InternalVShift, 15);  // (600 - 120 - 13 - 96) / 24, rounded
  EXPECT_LE(LastBottom(d), 600 - 13);
  // Re-evaluating a pile that fits changes nothing.
  EXPECT_EQ(d->EvaluateVShrinking(), 15);
  // Never below 3 pixels.
  board.ClientHeight = 250;
  d->RecalcVShift();
  EXPECT_EQ(d->InternalVShift, 3);
  // Back to full size when there is room again.
  board.ClientHeight = 2000;
  d->RecalcVShift();
  EXPECT_EQ(d->InternalVShift, 18);
  // Off: never shrunk.
  board.ClientHeight = 600;
  board.settings.ShrinkTableau = false;
  d->RecalcVShift();
  EXPECT_EQ(d->InternalVShift, 18);
}

TEST_F(Layout, MovesShrinkTheirPiles) {
  TDeck* d = Column(0, 120, 20);
  TDeck* other = Column(100, 120, 6, 20);
  EXPECT_EQ(d->InternalVShift, 18);  // 96 + 19 x 18 = 438 fits in 467
  for (int i = 0; i < 5; ++i) d->MoveCards(other->TopCard);
  EXPECT_EQ(d->CardsCount(), 25);
  EXPECT_EQ(d->InternalVShift, 15);
  EXPECT_LE(LastBottom(d), 587);
  d->MoveCards(nullptr);
  other->MoveCards(d->GetCardByNum(6));
  EXPECT_EQ(d->InternalVShift, 18);
}

TEST_F(Layout, MaxHeightLimitsAColumnWhateverTheWindow) {
  board.ClientHeight = 3000;
  TDeck* d = Column(0, 0, 25);
  d->FMaxHeight = 300;
  d->RecalcVShift();
  EXPECT_EQ(d->InternalVShift, 8);  // (300 - 96) / 24 = 8.5, halves to even
  board.CardWidth = 142;
  board.CardHeight = 192;
  TDeck* big = Column(200, 0, 25);
  big->FMaxHeight = 300;
  big->RecalcVShift();
  EXPECT_EQ(big->InternalVShift, RoundHalfEven((600.0 - 192) / 24));
  EXPECT_LE(LastBottom(big) - big->Top(), 600);
}

TEST_F(Layout, RotatedPilesSwapTheCardSize) {
  TDeck* d = NewPile(0, 0);
  d->SetCardRotation(90);
  EXPECT_EQ(d->RealCardWidth(), 96);
  EXPECT_EQ(d->RealCardHeight(), 71);
  d->SetCardRotation(180);
  EXPECT_EQ(d->RealCardWidth(), 71);
}

TEST_F(Layout, TableExtentAndScrollRanges) {
  TDeck* col = Column(100, 50, 3);  // cards down to 50 + 36 + 96
  TDeck* empty = NewPile(300, 0);
  empty->FFlatPile = false;
  int w = 0, h = 0;
  board.GetMaxWidthHeight(w, h);
  EXPECT_EQ(w, 300 + 71 + 4 + 15);
  EXPECT_EQ(h, 50 + 36 + 96 + 48 + 15);  // room for one more card on the column
  board.GetMaxVirtualWidthHeight(w, h);
  EXPECT_EQ(w, 300 + 71);
  EXPECT_EQ(h, 50 + 36 + 96 + 10 + 15);
  board.ResetScrollBoxSize(col, 0, 0);
  EXPECT_EQ(board.HorzScrollRange, 390);
  EXPECT_EQ(board.VertScrollRange, 245);
  board.HorzScrollRange = 0;
  board.ResetScrollBoxSize(col, 391, 0);  // the width measured before + 1 leaves it
  EXPECT_EQ(board.HorzScrollRange, 0);
}

TEST_F(Layout, FittingTheLayoutToTheWindow) {
  TDeck* d = NewPile(100, 300);
  EXPECT_FALSE(board.SetResizer());  // "SpreadCards" off
  board.AutoResize = true;
  EXPECT_FALSE(board.SetResizer());  // nothing may move
  board.VResizable = true;
  EXPECT_TRUE(board.SetResizer());
  // Design extent 396 + 15 + 30 = 441 high; spread to fill 600.
  EXPECT_DOUBLE_EQ(board.FVResizer, (600.0 - 96) / (441 - 96));
  EXPECT_EQ(d->Top(), RoundHalfEven(300 * (600.0 - 96) / 345));

  board.VResizable = false;
  board.FVResizer = 1.0;
  board.ResetCoordinates();
  board.VCenterable = true;
  EXPECT_TRUE(board.SetResizer());
  const int centred = d->Top();
  EXPECT_EQ(centred, 300 + 94);  // (600 - 411) / 2 = 94.5 rounds to even
  EXPECT_TRUE(board.SetResizer());
  EXPECT_EQ(d->Top(), centred);
}

TEST_F(Layout, PileTipsAndCardCount) {
  TDeck* tab = Column(0, 0, 3);
  tab->FRule = &RuleDownInAlt;
  tab->FTipString = "Build the Tableau %s";
  EXPECT_EQ(tab->TipText(), "Build the Tableau down by alternate color");
  TDeck* empty = NewPile(100, 0);
  empty->FFillEmpty = kKing;
  empty->FEmptyDeckTipString = "Fill the empty Tableau pile by %s or group of cards headed by %s";
  EXPECT_EQ(empty->TipText(), "Fill the empty Tableau pile by a King or group of cards headed by a King");
  TDeck* fnd = NewPile(200, 0);
  fnd->SetShowEmpty(kShowEmptyFoundation);
  fnd->FCardVal = 1;
  fnd->FEmptyDeckTipString = "Play %s on the empty Foundation";
  EXPECT_EQ(fnd->TipText(), "Play an Ace on the empty Foundation");
  for (int r = 1; r <= 13; ++r) Put(fnd, kSuitHearts, r);
  EXPECT_EQ(fnd->TipText(), "No building");
  TDeck* stock = NewPile(300, 0);
  stock->SetShowEmpty(kShowEmptyNoRedeal);
  stock->FEmptyDeckTipString = "Deal";
  EXPECT_EQ(stock->TipText(), "No redeal");
  stock->FEmptyDeckTipString = "Click on the empty Stock to redeal";
  EXPECT_EQ(stock->TipText(), "Click on the empty Stock to redeal");

  board.FTipsInStatus = true;
  int infoChanges = 0;
  board.OnPileInfoChange = [&](TDeck*) { ++infoChanges; };
  tab->ShowInfo();
  EXPECT_EQ(board.CardsInDeckInfoString, "   Cards in deck:   3");
  EXPECT_EQ(board.StatusTip(), "Build the Tableau down by alternate color");
  tab->ShowInfo();
  EXPECT_EQ(infoChanges, 1);
  board.WindowClientWidth = 300;  // too narrow for the count
  empty->ShowInfo();
  EXPECT_EQ(board.CardsInDeckInfoString, "   Cards in deck:   3");
}

TEST_F(Layout, PileTipsReadInTheInterfaceLanguage) {
  // The test's translator knows French for a few tips, one rule and the rank labels, and leaves every
  // other text as it is.
  SetTextTranslator([](const char* context, const char* source) -> std::string {
    static const std::map<std::pair<std::string, std::string>, std::string> kFrench = {
        {{"quillon::Tips", "Build the Tableau %s"}, "Construire le tableau %s"},
        {{"quillon::Rules", "down by alternate color"}, "en descendant, en alternant rouge et noir"},
        {{"quillon::Tips", "Play %s on the empty Tableau"}, "Jouer %s sur la colonne vide"},
        {{"quillon::Tips", "a King"}, "un roi"},
        {{"quillon::Tips", "No redeal"}, "Pas de redistribution"},
        {{"quillon::Tips", "Click on the empty Stock to redeal"}, "Cliquez sur le talon vide pour redistribuer"},
        {{"quillon::Tips", "Cards in deck:"}, "Cartes dans la pile :"},
        {{"quillon::Tips", "Long"}, std::string(249, 'x') + "\xC3\xA9 %s"},
    };
    const auto it = kFrench.find({context, source});
    return it != kFrench.end() ? it->second : source;
  });
  struct Restore {
    ~Restore() { SetTextTranslator(nullptr); }
  } restore;

  TDeck* tab = Column(0, 0, 3);
  tab->FRule = &RuleDownInAlt;
  tab->FTipString = "Build the Tableau %s";  // the piles keep their tips in English
  EXPECT_EQ(tab->TipText(), "Construire le tableau en descendant, en alternant rouge et noir");
  TDeck* empty = NewPile(100, 0);
  empty->FFillEmpty = kKing;
  empty->FEmptyDeckTipString = "Play %s on the empty Tableau";
  EXPECT_EQ(empty->TipText(), "Jouer un roi sur la colonne vide");
  // The redeal tips are recognised by their English text, whatever the language.
  TDeck* stock = NewPile(300, 0);
  stock->SetShowEmpty(kShowEmptyNoRedeal);
  stock->FEmptyDeckTipString = "Click on the empty Stock to redeal";
  EXPECT_EQ(stock->TipText(), "Cliquez sur le talon vide pour redistribuer");
  stock->FEmptyDeckTipString = "Deal";
  EXPECT_EQ(stock->TipText(), "Pas de redistribution");
  board.FTipsInStatus = true;
  tab->ShowInfo();
  EXPECT_EQ(board.CardsInDeckInfoString, "   Cartes dans la pile :   3");
  // A translated tip longer than 250 bytes is cut before a character, never inside one.
  tab->FTipString = "Long";
  EXPECT_EQ(tab->TipText(), std::string(249, 'x'));
}

TEST_F(Layout, EmptyPileRepaintsWhenItsMarkChanges) {
  // Show Next Move blinks an empty target by switching its mark to 5 and back.
  TDeck* pile = NewPile(100, 50);
  int repaints = 0;
  board.OnInvalidateRect = [&](const TRect&) { ++repaints; };
  for (int mark : {5, 0, 1, 5, 1}) {
    const int before = repaints;
    pile->SetShowEmpty(mark);
    EXPECT_GT(repaints, before) << "mark " << mark;
  }
}

TEST_F(Layout, ClearingTheTableRepaintsWhereEveryPileLay) {
  // An empty pile shows only its mark; once the piles are freed nothing else would repaint it.
  TDeck* empty = NewPile(100, 50);
  TDeck* column = Column(300, 50, 2);
  std::vector<TRect> repainted;
  board.OnInvalidateRect = [&](const TRect& r) { repainted.push_back(r); };
  const TRect emptyArea = empty->BoundsRect(), columnArea = column->BoundsRect();
  ASSERT_GT(emptyArea.Width, 0);
  board.FreeDecks();
  auto covered = [&](const TRect& area) {
    return std::any_of(repainted.begin(), repainted.end(), [&](const TRect& r) {
      return r.Left <= area.Left && r.Top <= area.Top && r.Right() >= area.Right() && r.Bottom() >= area.Bottom();
    });
  };
  EXPECT_TRUE(covered(emptyArea));
  EXPECT_TRUE(covered(columnArea));
}

}  // namespace
}  // namespace quillon
