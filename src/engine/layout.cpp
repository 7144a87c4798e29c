// Layout arithmetic: design units to pixels, card offsets and shrinking, the table's extent, fitting the
// layout to the window, and the pile information.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/board.h"
#include "engine/board_button.h"
#include "engine/deck.h"
#include "engine/rules.h"
#include "i18n/text.h"

namespace quillon {

namespace {

// These give the design card size; 71×96 is what VScaleOf and HScaleOf measure against.
constexpr int kDesignCardWidth = 71;
constexpr int kDesignCardHeight = 96;

// For example, CardHeight 144 gives a scale of 1.5; with no board the scale is 1.
double VScaleOf(const TBoard* b) { return b ? b->CardHeight / 96.0 : 1.0; }
double HScaleOf(const TBoard* b) { return b ? b->CardWidth / 71.0 : 1.0; }

// Small face-down offsets stay in pixels.
int FaceDownShift(int design, double scale) {
  // Design 2 at scale 1.5 rounds to 3 but stays 2. Design 4 at scale 0.5 rounds to 2, under 3, and
  // stays 4. Design 10 at scale 1.5 gives 15.
  const int r = RoundHalfEven(design * scale);
  return (design < 3 || r < 3) ? design : r;
}

// A face-down offset limited by the face-up one and kept in the design ratio to it.
int BoundFaceDownShift(int designDown, int designUp, double scale, int internalUp) {
  int r = std::min(FaceDownShift(designDown, scale), internalUp);
  // When both design offsets are non-zero, their ratio replaces the bound. Down 4, up 20 and a
  // face-up offset of 30 give 30*4/20 = 6.
  if (designDown != 0 && designUp != 0) r = RoundHalfEven(static_cast<double>(internalUp) * designDown / designUp);
  return r;
}

// Fills the "%s" places of a tip in order; "%%" is a percent sign.
TipStringType FormatTip(const std::string& format, const std::string& a, const std::string& b) {
  std::string out;
  int used = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == 's') {
        // A third or later "%s" gives nothing. A "%" at the very end, or followed by any other
        // character, is copied as it is.
        out += used == 0 ? a : used == 1 ? b : std::string();
        ++used;
        ++i;
        continue;
      }
      if (format[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  CutTip(out);
  return out;
}

}  // namespace

std::string RankLabel(int value) {
  switch (value) {
    case -2: return QUILLON_TR("quillon::Tips", "any single card");
    case -1: return QUILLON_TR("quillon::Tips", "any card");
    case 1: return QUILLON_TR("quillon::Tips", "an Ace");
    case 11: return QUILLON_TR("quillon::Tips", "a Jack");
    case 12: return QUILLON_TR("quillon::Tips", "a Queen");
    case 13: return QUILLON_TR("quillon::Tips", "a King");
    // Ranks 2 to 10 read as digits. Values with no label, such as 0 or 14, give an empty string.
    default: return value >= 2 && value <= 10 ? std::to_string(value) : std::string();
  }
}

// The label of a group headed by a card of that rank ("group of cards headed by a King").
std::string GroupRankLabel(int value) { return RankLabel(value); }

// ---------------------------------------------------------------------------------------------
// Piles: design units to pixels.

void TDeck::ApplyDesignPosition() {
  const TBoard* b = FHostBoard;
  if (!b) return;
  // The jumbo factors apply on an axis only when the jumbo layout and that axis's jumbo flag are
  // both on.
  const double vj = (b->JumboLayout && b->VJumboShift) ? 1.21 : 1.0;
  const double gj = (b->JumboLayout && b->GJumboShift) ? 1.15 : 1.0;
  // For example, FVLeft 100 at scale 1.5, with resizer 1 and centring shift 20, lands at x 170.
  int x = RoundHalfEven(b->FGResizer * gj * FVLeft * HScaleOf(b) + b->FGCenterShift);
  int y = RoundHalfEven(b->FVResizer * vj * FVTop * VScaleOf(b) + b->FVCenterShift);
  // A negative design position parks the pile off the table.
  if (FVLeft < 0) x = -100 - Width();
  if (FVTop < 0) y = -100 - Height();
  SetPosition(x, y);
  // Cards are placed relative to the pile, so they are laid out again after it moves.
  LayoutCards();
}

void TDeck::SetVLeft(int v) {
  FVLeft = v;
  ApplyDesignPosition();
}

void TDeck::SetVTop(int v) {
  FVTop = v;
  ApplyDesignPosition();
}

int TDeck::UnshrunkShift(int design, double scale) const {
  const TBoard* b = Owner();
  const bool scalable = b && b->ScalableCardSet;
  int r = RoundHalfEven(design * scale);
  // Without a scalable card set, offsets that are small in design or after scaling stay at their
  // design pixels.
  if ((design < 3 || r < 3) && !scalable) r = design;
  // Offsets grow further only with a scalable set, the jumbo layout, and a pile not aligned to
  // another.
  if (scalable && b->JumboLayout && !FDeckToAlign && design > 3 && r > 2) r = RoundHalfEven(r * 1.38);
  return r;
}

void TDeck::ComputeInternalShifts() {
  const TBoard* b = Owner();
  const double vscale = VScaleOf(b), hscale = HScaleOf(b);
  // Face-up offsets come first, since both face-down offsets are bound to them.
  InternalVShift = UnshrunkShift(FVShift, vscale);
  InternalGShift = UnshrunkShift(FGShift, hscale);
  bool shrunkV = false, shrunkG = false;
  if (b && b->settings.ShrinkTableau) {
    const int v = EvaluateVShrinking();
    const int g = EvaluateGShrinking();
    shrunkV = v < InternalVShift;
    shrunkG = g < InternalGShift;
    InternalVShift = v;
    InternalGShift = g;
  }
  InternalVBShift = BoundFaceDownShift(FVBShift, FVShift, vscale, InternalVShift);
  InternalGBShift = BoundFaceDownShift(FGBShift, FGShift, hscale, InternalGShift);
  // A shrunk pile whose face-down cards lie closer than its face-up ones squeezes them twice as much.
  if (shrunkV && FVBShift != FVShift && FVBShift != 0 && FVShift != 0) InternalVBShift /= 2;
  if (shrunkG && FGBShift != FGShift && FGBShift != 0 && FGShift != 0) InternalGBShift /= 2;
}

void TDeck::SetVShift(int v) {
  // Every setter recomputes all offsets, because each face-down offset depends on its face-up one.
  FVShift = v;
  ComputeInternalShifts();
  LayoutCards();
}

void TDeck::SetGShift(int v) {
  FGShift = v;
  ComputeInternalShifts();
  LayoutCards();
}

void TDeck::SetVBShift(int v) {
  FVBShift = v;
  ComputeInternalShifts();
  LayoutCards();
}

void TDeck::SetGBShift(int v) {
  FGBShift = v;
  ComputeInternalShifts();
  LayoutCards();
}

void TDeck::SetCardRotation(int degrees) {
  FCardRotation = degrees;
  const TBoard* b = Owner();
  const int w = b ? b->CardWidth : kDesignCardWidth;
  const int h = b ? b->CardHeight : kDesignCardHeight;
  // At 90 or 270 degrees the sine is ±1 and the cosine rounds away, so 71×96 becomes 96×71. Other
  // angles keep the upright size.
  if (degrees == 90 || degrees == 270) {
    const double a = degrees * M_PI / 180.0;
    FRealCardWidth = RoundHalfEven(std::fabs(h * std::sin(a))) + RoundHalfEven(std::fabs(w * std::cos(a)));
    FRealCardHeight = RoundHalfEven(std::fabs(w * std::sin(a))) + RoundHalfEven(std::fabs(h * std::cos(a)));
  } else {
    FRealCardWidth = w;
    FRealCardHeight = h;
  }
  for (TCard* c = BottomCard; c; c = c->FPrevCard) c->SetSize(FRealCardWidth, FRealCardHeight);
  LayoutCards();
}

void TDeck::LayoutCards() {
  const int w = FRealCardWidth;
  const int h = FRealCardHeight;
  const bool fans = FVShift > 2 || FGShift > 2;
  const bool backOffsets = FVBShift >= 3 || FGBShift >= 3;
  const int s = StackStep();
  int k = 0;
  TCard* below = nullptr;
  int right = Left() + w;
  int bottom = Top() + h;
  // Cards are placed bottom to top, each from the card below. After a face-down card with back
  // offsets, the face-down offsets apply; in a fan, the face-up ones. A non-flat pile with no
  // offsets puts every upper card at (2,2). Otherwise every s cards step by one design offset, so
  // with s 4, cards 0–3 share a place and 4–7 lie one step on.
  for (TCard* c = BottomCard; c; c = c->FPrevCard, ++k) {
    int x = Left();
    int y = Top();
    if (below) {
      if (!below->Face() && backOffsets) {
        x = below->Left() + InternalGBShift;
        y = below->Top() + InternalVBShift;
      } else if (fans) {
        x = below->Left() + InternalGShift;
        y = below->Top() + InternalVShift;
      } else if (!FFlatPile && FGShift == 0 && FVShift == 0) {
        x = Left() + 2;
        y = Top() + 2;
      } else {
        x = Left() + (k / s) * FGShift;
        y = Top() + (k / s) * FVShift;
      }
    }
    c->SetBounds(x, y, w, h);
    // The pile grows to cover its cards only when it neither fans nor uses back offsets, and it is
    // always at least one card in size.
    if (!fans && !backOffsets) {
      right = std::max(right, x + w);
      bottom = std::max(bottom, y + h);
    }
    below = c;
  }
  SetSize(right - Left(), bottom - Top());
}

void TDeck::AlignDeck() {
  if (!FDeckToAlign) return;
  // The aligned pile sits on the other pile's top card, or on the pile itself when it is empty.
  const TControl* anchor = FDeckToAlign->TopCard ? static_cast<const TControl*>(FDeckToAlign->TopCard)
                                                 : static_cast<const TControl*>(FDeckToAlign);
  SetPosition(anchor->Left(), anchor->Top());
  ComputeInternalShifts();
  LayoutCards();
}

// ---------------------------------------------------------------------------------------------
// Shrinking.

// The offset is judged against the unshrunk offsets, so that the answer depends on the pile and the
// window only and re-evaluating a pile that fits changes nothing.
int TDeck::EvaluateShrinking(bool vertical) const {
  const TBoard* b = Owner();
  const double scale = vertical ? VScaleOf(b) : HScaleOf(b);
  const int up = vertical ? FVShift : FGShift;
  const int down = vertical ? FVBShift : FGBShift;
  const int limitDesign = vertical ? FMaxHeight : FMaxWidth;
  const int real = vertical ? FRealCardHeight : FRealCardWidth;
  int r = UnshrunkShift(up, scale);
  // The unshrunk offset is returned with no board, for an empty pile, for an offset of 3 or less,
  // or when neither automatic sizing nor a size limit applies.
  if (!b || Empty() || r <= 3 || (!b->settings.AutoCardSetSizing && limitDesign == 0)) return r;
  int u = 0, d = 0;
  CountCards(u, d);
  const int rb = BoundFaceDownShift(down, up, scale, r);
  // need is the pile's full length unshrunk. q counts the offset steps, with face-down steps
  // weighted by the design ratio, and halved when the two offsets differ, as in
  // ComputeInternalShifts.
  const int need = real + r * u + rb * d;
  const double q = down == up ? static_cast<double>(down) * d / up + u : static_cast<double>(down) * d / up / 2.0 + u;
  if (limitDesign > 0 && u > 0) {
    const double limit = limitDesign * scale;
    if (limit >= need) return r;
    return std::max(3, RoundHalfEven((limit - real) / q));
  }
  // Without a limit, the room is from the pile to the window's edge, less 13. For example, room
  // 250, card 96, offset 20 and 10 face-up cards need 296, so the offset becomes (250-96)/10,
  // rounded to 15.
  const int avail = (vertical ? b->ClientHeight - Top() : b->ClientWidth - Left()) - 13;
  if (avail >= need || u == 0) return r;
  return std::max(3, RoundHalfEven((avail - real) / q));
}

int TDeck::EvaluateVShrinking() const { return EvaluateShrinking(true); }

int TDeck::EvaluateGShrinking() const { return EvaluateShrinking(false); }

void TDeck::RecalcVShift() {
  const TBoard* b = Owner();
  // Work is done only when the judged offset differs. The pile is repainted before and after, so
  // both its old and new area are redrawn.
  if (!b || !b->settings.ShrinkTableau || EvaluateVShrinking() == InternalVShift) return;
  Invalidate();
  ComputeInternalShifts();
  LayoutCards();
  Invalidate();
}

void TDeck::RecalcGShift() {
  const TBoard* b = Owner();
  if (!b || !b->settings.ShrinkTableau || EvaluateGShrinking() == InternalGShift) return;
  Invalidate();
  ComputeInternalShifts();
  LayoutCards();
  Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Pile information.

bool TDeck::IsFullFoundation() const {
  if (FShowEmpty != kShowEmptyFoundation) return false;
  // Only a pile shown as a foundation can be full, at its card limit or at 13 when it has no
  // positive limit.
  return FMaxCardCount > 0 ? FCardsCount >= FMaxCardCount : FCardsCount >= 13;
}

TipStringType TDeck::TipText() const {
  // The games keep their tips in English; they read in the interface language only here.
  const auto tr = [](const TipStringType& tip) { return Tr("quillon::Tips", tip.c_str()); };
  if (!Empty()) {
    // A non-empty pile fills its tip with its rule texts, unless it is a full foundation.
    if (IsFullFoundation()) return QUILLON_TR("quillon::Tips", "No building");
    return FormatTip(tr(FTipString), RuleToString(), GroupRuleToString());
  }
  if (FShowEmpty == kShowEmptyFoundation)
    return FormatTip(tr(FEmptyDeckTipString), RankLabel(FCardVal), GroupRankLabel(FCardVal));
  if (FShowEmpty == kShowEmptyNoRedeal) {
    static const char* const kRedealTips[] = {
        QUILLON_TEXT("quillon::Tips", "Click on the empty Stock to redeal"),
        QUILLON_TEXT("quillon::Tips", "Click on the empty Stock to restack cards"),
        QUILLON_TEXT("quillon::Tips", "Click on the button to redeal"),
        QUILLON_TEXT("quillon::Tips", "Click on the Stock to rearrange cards")};
    // The check compares against the untranslated texts. An empty no-redeal pile whose tip is not
    // one of these four reads "No redeal".
    if (std::find(std::begin(kRedealTips), std::end(kRedealTips), FEmptyDeckTipString) == std::end(kRedealTips))
      return QUILLON_TR("quillon::Tips", "No redeal");
  }
  return FormatTip(tr(FEmptyDeckTipString), RankLabel(FFillEmpty), GroupRankLabel(FFillEmpty));
}

void TDeck::ShowInfo() {
  TBoard* b = Owner();
  if (!b) return;
  ShowCardsInDeck();
  if (b->TipsInStatus()) {
    // The tip handlers run before the status line is set, and only when tips go to the status
    // line.
    TipStringType tip = TipText();
    OnTipEvent.Fire(this, tip);
    b->SetStatusTip(tip);
  }
}

void TDeck::ShowCardsInDeck() {
  TBoard* b = Owner();
  if (!b) return;
  b->SetInfoDeck(this);
  // Counts show only with the option on and the window wider than 320 pixels at 96 dpi, which
  // means 480 at 144 dpi.
  if (b->settings.ShowPileInfo && b->WindowClientWidth > 320 * b->PixelsPerInch / 96 && FHostBoard) {
    int n = FCardsCount;
    // A pile lying on this one's top card (or under it) counts with it.
    for (const auto& other : b->Decks()) {
      const TDeck* o = other.get();
      if (o == this) continue;
      const bool onCorner = o->TopCard && o->TopCard->Left() == Left() && o->TopCard->Top() == Top();
      const bool onTop = TopCard && o->Left() == TopCard->Left() && o->Top() == TopCard->Top();
      // Only the first pile lying at this pile's corner, or on its top card, adds its count.
      if (onCorner || onTop) {
        n += o->CardsCount();
        break;
      }
    }
    char count[16];
    std::snprintf(count, sizeof count, "%3d", n);
    const std::string text = std::string("   ") + QUILLON_TR("quillon::Tips", "Cards in deck:") + " " + count;
    // The handler fires only when the text changes, not on every move.
    if (text != b->CardsInDeckInfoString) {
      b->CardsInDeckInfoString = text;
      b->OnPileInfoChange.Fire(this);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Buttons.

void TBoardButton::ApplyDesignPosition() {
  const TBoard* b = HostBoard;
  if (!b) return;
  // Buttons spread a little when the cards are smaller than the design card; jumbo layout replaces that.
  double vj = b->CardHeight < kDesignCardHeight ? 1.05 : 1.0;
  double gj = b->CardWidth < kDesignCardWidth ? 1.05 : 1.0;
  if (b->JumboLayout && b->VJumboShift) vj = 1.21;
  if (b->JumboLayout && b->GJumboShift) gj = 1.15;
  SetPosition(RoundHalfEven(b->FGResizer * gj * FVLeft * HScaleOf(b) + b->FGCenterShift),
              RoundHalfEven(b->FVResizer * vj * FVTop * VScaleOf(b) + b->FVCenterShift));
}

void TBoardButton::SetVLeft(int v) {
  FVLeft = v;
  ApplyDesignPosition();
}

void TBoardButton::SetVTop(int v) {
  FVTop = v;
  ApplyDesignPosition();
}

TBoardButton* TBoard::NewButton() {
  // The board owns the button. The returned pointer stays valid while it is in buttons_, since
  // growing the vector moves the owners and not the buttons.
  buttons_.push_back(std::make_unique<TBoardButton>(this));
  TBoardButton* button = buttons_.back().get();
  button->HostBoard = this;
  return button;
}

// ---------------------------------------------------------------------------------------------
// The table's extent.

void TBoard::GetMaxWidthHeight(int& MaxWidth, int& MaxHeight) const {
  int right = 0, bottom = 0;
  bool any = false;
  for (const auto& owned : decks_) {
    const TDeck* d = owned.get();
    // Parked piles (negative position) and empty piles not marked EmptySizeCounted add nothing.
    if ((d->Empty() && !d->EmptySizeCounted) || d->Left() < 0 || d->Top() < 0) continue;
    int w = 0, h = 0;
    if (d->TopCard) {
      w = d->TopCard->BoundsRect().Right() - d->Left();
      h = d->TopCard->BoundsRect().Bottom() - d->Top();
      // Room for one more card on a pile that builds downwards.
      if (d->VShift() > 9 && !d->OnAddWithRule.Is(EmptyEventId)) h += d->RealCardHeight() / 2;
    } else {
      w = d->RealCardWidth() + (d->FlatPile() ? 0 : 4);
      h = d->RealCardHeight() + (d->FlatPile() ? 0 : 5);
    }
    right = std::max(right, d->Left() + w);
    bottom = std::max(bottom, d->Top() + h);
    any = true;
  }
  // A 15-pixel margin is added; with no pile counted the extent is 0 by 0.
  MaxWidth = any ? right + 15 : 0;
  MaxHeight = any ? bottom + 15 : 0;
}

int TBoard::GetMaxWidth() const {
  int w = 0, h = 0;
  GetMaxWidthHeight(w, h);
  return w;
}

int TBoard::GetMaxHeight() const {
  int w = 0, h = 0;
  GetMaxWidthHeight(w, h);
  return h;
}

void TBoard::GetMaxVirtualWidthHeight(int& MaxWidth, int& MaxHeight) const {
  int right = 0, bottom = 0;
  bool any = false;
  for (const auto& owned : decks_) {
    const TDeck* d = owned.get();
    if (d->Left() < 0 || d->Top() < 0) continue;
    // Each pile reaches from its design position over its cards' spread, plus one design card.
    int w = kDesignCardWidth, h = kDesignCardHeight;
    if (d->TopCard) {
      w = (d->TopCard->Left() - d->Left()) + kDesignCardWidth;
      h = (d->TopCard->Top() - d->Top()) + kDesignCardHeight + 10;
    } else if (d->VShift() >= 5) {
      w = d->GShift() * 8 + kDesignCardWidth;
      h = kDesignCardHeight + d->VShift() * 4;
    }
    right = std::max(right, d->VLeft() + w);
    bottom = std::max(bottom, d->VTop() + h);
    any = true;
  }
  MaxWidth = any ? right : 0;
  MaxHeight = any ? bottom + 15 : 0;
}

int TBoard::GetMaxVirtualWidth() const {
  int w = 0, h = 0;
  GetMaxVirtualWidthHeight(w, h);
  return w;
}

int TBoard::GetMaxVirtualHeight() const {
  int w = 0, h = 0;
  GetMaxVirtualWidthHeight(w, h);
  return h;
}

void TBoard::ResetScrollBoxSize(TControl* AControl, int spx, int spy) {
  // Only the board itself or a control it owns updates the ranges, and only while scroll bars are
  // shown.
  if (!AControl || (AControl != this && AControl->Owner() != this) || !DisplayScrollBars) return;
  int w = 0, h = 0;
  GetMaxWidthHeight(w, h);
  if (spx != w + 1) HorzScrollRange = w;
  if (spy != h + 1) VertScrollRange = h;
}

// ---------------------------------------------------------------------------------------------
// Fitting the layout to the window.

bool TBoard::SetResizer() {
  if (!AutoResize) return false;
  int W = 0, H = 0;
  GetMaxVirtualWidthHeight(W, H);
  if (W == 0 || H == 0) return false;
  W += 30;
  H += 30;
  const double vscale = VScaleOf(this), hscale = HScaleOf(this);
  // The design extent plus 30 is scaled to pixels. The factors stretch it so it fills the window,
  // and never shrink it. For example, a 800-pixel-high client, CardHeight 96 and Hp 500 give
  // 704/404 ≈ 1.74.
  const int Hp = RoundHalfEven(H * vscale);
  const int Wp = RoundHalfEven(W * hscale);
  const double ev = Hp > CardHeight ? std::max(1.0, static_cast<double>(ClientHeight - CardHeight) / (Hp - CardHeight)) : 1.0;
  const double eg = Wp > CardWidth ? std::max(1.0, static_cast<double>(ClientWidth - CardWidth) / (Wp - CardWidth)) : 1.0;

  int method = FittingMethod;
  const bool resizable = VResizable || GResizable;
  const bool centrable = VCenterable || GCenterable;
  // Method 1 centres and method 0 resizes. Each gives way to the other when it has no axis to work
  // on.
  if (method == 0 && !resizable && centrable) method = 1;
  if (method == 1 && !centrable && resizable) method = 0;

  if (method == 1) {
    if (!centrable) return false;
    int W2 = 0, H2 = 0;
    GetMaxWidthHeight(W2, H2);
    // The extent is measured without the centring now in force, so that fitting twice changes nothing.
    H2 -= FVCenterShift;
    W2 -= FGCenterShift;
    // Centring uses CentralPoint scaled when it is set, otherwise the measured extent, and never
    // gives a negative shift.
    if (VCenterable)
      FVCenterShift = CentralPoint.Y != 0 ? std::max(0, RoundHalfEven((ClientHeight - 2 * CentralPoint.Y * vscale) / 2))
                                          : std::max(0, RoundHalfEven((ClientHeight - H2) / 2.0));
    if (GCenterable)
      FGCenterShift = CentralPoint.X != 0 ? std::max(0, RoundHalfEven((ClientWidth - 2 * CentralPoint.X * hscale) / 2))
                                          : std::max(0, RoundHalfEven((ClientWidth - W2) / 2.0));
  } else {
    if (!resizable) return false;
    // A resizer is set when it is still 1 and the layout is smaller than the window, or when it
    // was changed and the layout no longer matches the window.
    if (VResizable && ((FVResizer == 1.0 && Hp < ClientHeight) || (FVResizer != 1.0 && Hp != ClientHeight))) FVResizer = ev;
    if (GResizable && ((FGResizer == 1.0 && Wp < ClientWidth) || (FGResizer != 1.0 && Wp != ClientWidth))) FGResizer = eg;
  }
  ResetCoordinates();
  return true;
}

void TBoard::ResetCoordinates() {
  if (!ResetCoordinateEnabled) return;
  int spx = 0, spy = 0;
  GetMaxWidthHeight(spx, spy);
  HorzScrollPos = VertScrollPos = 0;
  HorzScrollRange = VertScrollRange = 0;
  for (const auto& button : buttons_)
    if (button->Tag == kButtonTagKeepsDesignPosition) button->ApplyDesignPosition();
  for (const auto& owned : decks_) {
    TDeck* d = owned.get();
    // Empty or fanned piles first go back to one card's size, and the setters then re-apply
    // position and offsets at the current scale.
    if (d->Empty() || d->VShift() > 2 || d->GShift() > 2) d->SetSize(d->RealCardWidth(), d->RealCardHeight());
    d->SetVLeft(d->VLeft());
    d->SetVTop(d->VTop());
    d->SetVShift(d->VShift());
    d->SetGShift(d->GShift());
    d->SetVBShift(d->VBShift());
    d->SetGBShift(d->GBShift());
  }
  // Aligned piles come after all others, because they anchor to their target's top card, which
  // must be placed first.
  for (const auto& owned : decks_)
    if (owned->DeckToAlign()) owned->AlignDeck();
  ResetScrollBoxSize(this, spx, spy);
}

void TBoard::ResetDeckOrientation() {
  // Re-applying each rotation works out the card size again from the board's current card size.
  for (const auto& owned : decks_) owned->SetCardRotation(owned->CardRotation());
}

}  // namespace quillon
