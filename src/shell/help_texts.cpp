/*
 * Returns built-in plain-text rules for a few game type numbers, and a fixed text on how to play.
 * Each rules text is a title line followed by paragraphs separated by blank lines and ends with
 * the win condition. Types without a text here give an empty string.
 */
#include "shell/help_texts.h"

namespace quillon {

QString GameRulesText(int32_t type) {
  switch (type) {
    // Each single-type case returns a complete text with its own win sentence; the FreeCell and
    // Yukon groups below instead build a shared text and add the win sentence at the end.
    case 10:
      return "Bisley\n\nThe four Aces start the upper foundations, which build up in suit; each King goes to the "
             "foundation beside its Ace and builds down in suit. When the two halves of a suit meet, they join.\n\n"
             "Twelve tableau piles of four cards. Build on them up or down in suit, one card at a time. An empty "
             "tableau pile is not filled.\n\nWin by putting all 52 cards on the foundations.";
    case 14:
      return "Flower Garden\n\nSix beds of six cards, and a bouquet of sixteen cards that may all be played.\n\n"
             "The foundations start with the Aces and build up in suit. The beds build down regardless of suit; "
             "a run in sequence may move as a unit. A card from the bouquet may go to a bed or a foundation. An "
             "empty bed takes any card.\n\nWin by putting all 52 cards on the foundations.";
    case 17:
      return "Carpet\n\nTwenty cards lie face up in a carpet of four rows. The foundations start with the Aces "
             "and build up in suit.\n\nThere is no building within the carpet. Click the stock to turn a card "
             "onto the waste; the waste's top card plays to a foundation or fills a gap in the carpet. Gaps are "
             "filled only from the waste.\n\nWin by putting all 52 cards on the foundations.";
    // Six types share one FreeCell text: the name is picked by type, at most one variant paragraph
    // is appended, then the common win sentence; 466, for example, gives "Three Cells", the shared
    // body, "Three Cells has three cells." and the win line.
    case 32:
    case 459:
    case 466:
    case 467:
    case 487:
    case 519: {
      // Any type reaching the last branch of this chain can only be 519, the one case label left,
      // so it is named Brave Freecell.
      QString name = type == 32    ? "FreeCell"
                     : type == 459 ? "Relaxed Freecell"
                     : type == 466 ? "Three Cells"
                     : type == 467 ? "Two Cells"
                     : type == 487 ? "HardCell"
                                   : "Brave Freecell";
      QString text = name +
                     "\n\nAll cards are dealt into eight tableau piles. The foundations start with the Aces and "
                     "build up in suit. The tableau builds down in alternate colours; an empty pile takes any "
                     "card. Each cell holds one card.\n\nOne card moves at a time, but a group moves as a unit "
                     "when the free cells and empty piles would allow moving it card by card.";
      // Only one of these conditions can hold for a given type, so at most one variant paragraph
      // is added; 32 gets none.
      if (type == 459) text += "\n\nIn Relaxed Freecell any run down in alternate colours moves as a unit.";
      if (type == 466) text += "\n\nThree Cells has three cells.";
      if (type == 467) text += "\n\nTwo Cells has two cells.";
      if (type == 487) text += "\n\nIn HardCell some cards are dealt face down; they turn up when uncovered.";
      if (type == 519) text += "\n\nIn Brave Freecell each of the first four piles starts with an Ace under a 2.";
      // The win sentence is added after the variant paragraph so that it always ends the text.
      return text + "\n\nWin by putting all 52 cards on the foundations.";
    }
    case 71:
      return "Nestor\n\nEight tableau piles of six cards, no two of a rank in a pile, and four reserve cards.\n\n"
             "Discard pairs of cards of the same rank from the tops of the piles: drag one card onto another of "
             "its rank, or double-click a card that has a partner.\n\nWin by discarding all 52 cards.";
    case 108:
      return "Klondike\n\nSeven tableau piles, the top card of each face up. The foundations start with the "
             "Aces and build up in suit. The tableau builds down in alternate colours; face-up runs move as a "
             "unit; an empty pile takes only a King or a run headed by a King.\n\nClick the stock to turn three "
             "cards onto the waste; its top card may be played. The waste may be turned over twice.\n\nWin by "
             "putting all 52 cards on the foundations.";
    case 181:
      return "Spider\n\nTwo packs. Ten tableau piles; the tableau builds down regardless of suit, and runs in "
             "suit move as a unit. A complete run from King to Ace in one suit goes to a foundation.\n\nClick "
             "the stock to deal one card onto each tableau pile; every pile must have a card first.\n\nWin by "
             "moving all eight runs to the foundations.";
    case 186:
      return "Monte Carlo\n\nTwenty-five cards in a grid of five rows. Discard pairs of the same rank that lie "
             "next to each other in a row, a column or a diagonal.\n\nClick the stock to close the gaps and "
             "refill the grid from the stock.\n\nWin by discarding all 52 cards.";
    case 221:
    case 514:
    case 531: {
      // Same pattern as the FreeCell group: 531 is the only label left for the last branch.
      QString name = type == 221 ? "Yukon" : type == 514 ? "Open Yukon" : "Moosehide";
      QString text = name +
                     "\n\nSeven tableau piles. The foundations start with the Aces and build up in suit. The "
                     "tableau builds down in alternate colours; any face-up card may move together with the cards "
                     "on top of it, whether they are in sequence or not. An empty pile takes only a King.";
      if (type == 514) text += "\n\nIn Open Yukon every card is dealt face up.";
      // For 531 the shared body is replaced rather than extended, since its tableau builds in any
      // suit but the same; the 514 check above cannot also apply, so nothing is lost.
      if (type == 531) text = name +
                              "\n\nSeven tableau piles. The foundations start with the Aces and build up in "
                              "suit. The tableau builds down in any suit but the same; any face-up card may move "
                              "together with the cards on top of it. An empty pile takes only a King.";
      // The win sentence is added last here too, after any variant text.
      return text + "\n\nWin by putting all 52 cards on the foundations.";
    }
    // An empty QString, which a caller can test with isEmpty to tell that no rules text exists for
    // the type.
    default:
      return {};
  }
}

// A fixed text: the keys and mouse actions it names are written out here, so a changed shortcut
// needs this text changed as well.
QString HowToPlayText() {
  return "Playing Quillon\n\n"
         "Drag a card (with the cards on top of it) onto another pile; only piles that accept it react. "
         "Or click a pile to select its top card, then click where it should go; click it again to cancel.\n\n"
         "Double-click a card to send it to a foundation. A right click sends a card to the best place found "
         "(Ctrl + right click shows a partly covered card while the button is held; the two swap in the "
         "options). Ctrl + click does the same as a right click.\n\n"
         "F2 deals a new game, Ctrl+F2 chooses another game, Ctrl+Z and Ctrl+R undo and redo, Ctrl+M shows "
         "the next possible move, Ctrl+Q collects cards to the foundations, Ctrl+P pauses, Ctrl+C and Ctrl+N "
         "create and restore a bookmark, Ctrl+S saves the game, F11 shows the table full screen.";
}

}  // namespace quillon
