#include "shell/card_set_controller.h"

#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QReadLocker>
#include <QWriteLocker>

#include <cmath>

#include "engine/board.h"
#include "catalogue/catalogue.h"
#include "presentation/card_images.h"
#include "presentation/card_set_resources.h"

namespace quillon {

// ---- The rescale worker ---------------------------------------------------------------------------

TResizeVectorDeck::TResizeVectorDeck(CardSetController& owner, int width, unsigned generation)
    : owner_(owner), width_(width), generation_(generation) {}

void TResizeVectorDeck::run() {
  {
    QWriteLocker lock(&CardImageLock());
    ResizeAbort = false;
  }
  if (isInterruptionRequested()) return;
  {
    QReadLocker lock(&CardImageLock());
    if (CardImages().CardWidth() == width_) {
      returnValue_ = 1;
      return;
    }
  }
  if (!CardSetState().RescaleTo(width_, &ResizeAbort)) return;
  returnValue_ = 1;
  CardSetController* owner = &owner_;
  const unsigned generation = generation_;
  QMetaObject::invokeMethod(owner, [owner, generation] { owner->RescaleFinished(generation); }, Qt::QueuedConnection);
}

// ---- The controller -------------------------------------------------------------------------------

CardSetController::CardSetController(TBoard& board, Settings& settings, CardSetEnvironment env, QObject* parent)
    : QObject(parent), board_(board), settings_(settings) {
  CardSetState().env = std::move(env);
}

CardSetController::~CardSetController() { StopWorker(); }

void CardSetController::StopWorker() {
  if (!worker_) return;
  if (worker_->isRunning()) {
    worker_->requestInterruption();
    {
      QWriteLocker lock(&CardImageLock());
      ResizeAbort = true;
    }
    worker_->wait();
  }
  worker_.reset();
  QWriteLocker lock(&CardImageLock());
  ResizeAbort = false;
}

void CardSetController::Start(int set) {
  CardSets& sets = CardSetState();
  sets.HighQualityResize = settings_.Bool("ResizingQuality1");
  sets.CheckDefaultSizes();
  LoadSmallDeckBitmaps(sets.env.ProgramFolder);
  const auto size = static_cast<CardSize>(std::clamp(settings_.Int("CardSize"), 0, 2));
  // A set that is gone since (its file removed, a desktop deck uninstalled): the default one.
  if (!sets.CardSetExists(set)) set = kDefaultScalableCardSet;
  LoadCardSet(kBuiltInCardSet, set, -1, size);
  SelectedCardDeck = sets.CurrentCardSet;
}

void CardSetController::LoadCardSet(int o, int s, int a, CardSize z) {
  StopWorker();  // a resize's rescale of the old set
  CardSets& sets = CardSetState();
  sets.LoadCardSet(o, s, a, z);
  if (sets.ScalableSetLoaded) {
    ApplyScalableWidth(WantedScalableWidth(), true);
  } else {
    ApplyBackRule(o);
    InitCardsAndShadows();
  }
}

AutoWidthInputs CardSetController::AutoInputs() const {
  AutoWidthInputs in;
  const int32_t type = LayoutGameType ? LayoutGameType() : kNoGameType;
  const int32_t game = IsStandardGameType(type) ? type : 1;
  const LayoutSize extent = LayoutExtent()[static_cast<std::size_t>(game)];
  const JumboRatio jumbo = JumboRatios()[static_cast<std::size_t>(game)];
  in.LayoutWidth = extent.Width;
  in.LayoutHeight = extent.Height;
  in.JumboHorizontal = jumbo.Horizontal;
  in.JumboVertical = jumbo.Vertical;
  {
    QReadLocker lock(&CardImageLock());
    in.Aspect = CardSetState().SourceAspect();
    in.Jumbo = CardSetState().JumboSet || settings_.Bool("OverlappingIncreased");
  }
  if (Metrics) AvailableRoom(Metrics(), in.AvailableWidth, in.AvailableHeight);
  return in;
}

int CardSetController::WantedScalableWidth() const {
  if (!settings_.Bool("AutoCardSetSizing"))
    return std::clamp(settings_.Int("ManualCardWidth"), kMinScalableWidth, kMaxScalableWidth);
  const CardPixels card = AutomaticCardSize(AutoInputs());
  if (card.Width > 0) return card.Width;
  QReadLocker lock(&CardImageLock());
  return CardImages().Built() ? CardImages().CardWidth() : 110;
}

void CardSetController::ApplyScalableWidth(std::optional<int> w, bool force) {
  if (!CardSetState().ScalableSetLoaded) return;
  if (board_.Dragging()) board_.EndDragWithoutDrop();
  const int width = w ? *w : WantedScalableWidth();
  {
    QReadLocker lock(&CardImageLock());
    if (width == CardImages().CardWidth() && !force) return;
  }
  StopWorker();
  if (!CardSetState().RescaleTo(width)) return;
  ApplyBackRule(-1);
  InitCardsAndShadows();
}

void CardSetController::ApplyBackRule(int oldSet) {
  const CardSets& sets = CardSetState();
  if (sets.CurrentCardSet != oldSet && settings_.Bool("ResetToDefualtBack") && sets.SetHasOwnBack &&
      settings_.Int("Back") != 13 && !JustStarted)
    settings_.SetInt("Back", 13);
}

void CardSetController::InitCardsAndShadows() {
  {
    QReadLocker lock(&CardImageLock());
    board_.CardWidth = CardImages().CardWidth();
    board_.CardHeight = CardImages().CardHeight();
    board_.ScalableCardSet = CardSetState().ScalableSetLoaded;
    board_.JumboLayout = (CardSetState().ScalableSetLoaded && CardSetState().JumboSet) ||
                         settings_.Bool("OverlappingIncreased");
  }
  for (const auto& c : board_.Cards()) c->SetSize(board_.CardWidth, board_.CardHeight);
  board_.ResetDeckOrientation();
  board_.FShadowStyle = settings_.Bool("ShadowEnabled") ? settings_.Int("ShadowStyle") : -1;
  const int suits = deckSuits_;
  deckSuits_ = 0;
  SetDeckSuits(suits);
  emit cardSizeChanged();
}

void CardSetController::SetDeckSuits(int suits) {
  deckSuits_ = suits == 1 || suits == 2 ? suits : 4;
  DeckSuitsShown = deckSuits_;
}

void CardSetController::FitFixedSizeToScreen() {
  CardSets& sets = CardSetState();
  if (sets.ScalableSetLoaded) {
    ApplyScalableWidth(std::nullopt, false);
    return;
  }
  if (IsVectorCardSet(sets.CurrentCardSet)) return;
  const int32_t type = LayoutGameType ? LayoutGameType() : kNoGameType;
  if (!IsStandardGameType(type)) return;
  const LayoutSize extent = LayoutExtent()[static_cast<std::size_t>(type)];
  const QSize work = WorkArea ? WorkArea() : QSize(1280, 800);
  const auto preferred = static_cast<CardSize>(std::clamp(settings_.Int("CardSize"), 0, 2));
  int w, h;
  {
    QReadLocker lock(&CardImageLock());
    w = CardImages().CardWidth();
    h = CardImages().CardHeight();
  }
  const CardSize size = quillon::FitFixedSize(w, h, extent.Width, extent.Height, preferred, work.width(), work.height());
  int set = sets.CurrentCardSet;
  if (set > 0) {
    const bool has = size == CardSize::Small    ? sets.CustomSmallSizeExists
                     : size == CardSize::Large  ? sets.CustomLargeSizeExists
                                                : sets.CustomNormalSizeExists;
    const bool defaultHas = size == CardSize::Small ? sets.DefSmallSizeExists : size == CardSize::Large ? sets.DefLargeSizeExists : true;
    if (!has && defaultHas) set = kBuiltInCardSet;
  }
  if (size != sets.CurrentCardSize || set != sets.CurrentCardSet) {
    const int old = sets.CurrentCardSet;
    sets.LoadCardSet(old, set, static_cast<int>(sets.CurrentCardSize), size);
    ApplyBackRule(old);
    InitCardsAndShadows();
  }
}

void CardSetController::ChangeCardSizeFromMenu(bool increase) {
  if (InputSuspended || ImagesRebuilding) return;
  CardSets& sets = CardSetState();
  if (sets.ScalableSetLoaded) {
    int w;
    {
      QReadLocker lock(&CardImageLock());
      w = CardImages().CardWidth();
    }
    const auto next = ScalableWidthStep(w, increase);
    if (!next) return;
    settings_.SetInt("ManualCardWidth", *next);
    ApplyScalableWidth(*next, false);
  } else {
    const int set = sets.CurrentCardSet;
    const auto next = FixedSizeStep(sets.CurrentCardSize, increase, set, [&](CardSize s) { return sets.SetHasSize(set, s); });
    if (!next) return;
    SetFixedCardSize(*next);
    return;
  }
  board_.FVResizer = board_.FGResizer = 1.0;
  if (Relayout) Relayout();
}

void CardSetController::SetFixedCardSize(CardSize size) {
  StopWorker();  // a resize's rescale of the old set
  CardSets& sets = CardSetState();
  if (sets.ScalableSetLoaded || IsVectorCardSet(sets.CurrentCardSet)) {
    settings_.SetInt("CardSize", static_cast<int>(size));
    return;
  }
  const int old = sets.CurrentCardSet;
  const CardSize oldSize = sets.CurrentCardSize;
  sets.LoadCardSet(old, old, static_cast<int>(oldSize), size);
  if (sets.CurrentCardSize != oldSize || sets.CurrentCardSet != old) {
    ApplyBackRule(old);
    InitCardsAndShadows();
  }
  settings_.SetInt("CardSize", static_cast<int>(sets.CurrentCardSize));
  board_.FVResizer = board_.FGResizer = 1.0;
  if (Relayout) Relayout();
}

void CardSetController::RandomCardSet() {
  CardSets& sets = CardSetState();
  if (sets.env.EightBitDisplay) return;
  const bool fixed = settings_.Bool("RandomCardSetFixed"), scalable = settings_.Bool("RandomCardSetScalable");
  if (!fixed && !scalable) return;
  std::vector<int> candidates = sets.RandomCardSetCandidates(fixed, scalable, DesktopSvgDecks());
  // A desktop deck that does not parse is dropped and another one drawn.
  QRandomGenerator random = QRandomGenerator::securelySeeded();
  int pick = -1;
  while (pick < 0 && !candidates.empty()) {
    const auto i = static_cast<std::size_t>(random.bounded(static_cast<int>(candidates.size())));
    if (!IsSvgCardSet(candidates[i]) || SvgDeckUsable(candidates[i])) pick = candidates[i];
    else candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (pick < 0 || pick == sets.CurrentCardSet) return;
  int width;
  {
    QReadLocker lock(&CardImageLock());
    width = CardImages().CardWidth();
  }
  StopWorker();
  const int old = sets.CurrentCardSet;
  sets.LoadCardSet(old, pick, static_cast<int>(sets.CurrentCardSize), sets.CurrentCardSize);
  if (sets.ScalableSetLoaded) {
    ApplyScalableWidth(width, true);
  } else {
    ApplyBackRule(old);
    InitCardsAndShadows();
  }
  SelectedCardDeck = sets.CurrentCardSet;
}

void CardSetController::WindowResized() {
  CardSets& sets = CardSetState();
  if (!sets.ScalableSetLoaded || !settings_.Bool("AutoCardSetSizing") || board_.OpeningAutoSavedGame) return;
  if (GameDealt && !GameDealt()) return;
  if (worker_ && worker_->isFinished() && worker_->ReturnValue() == 1) {
    worker_.reset();
    QWriteLocker lock(&CardImageLock());
    ResizeAbort = false;
  }
  StopWorker();
  const int width = WantedScalableWidth();
  worker_ = std::make_unique<TResizeVectorDeck>(*this, width, ++generation_);
  // Below the window's thread, but not SCHED_IDLE (QThread::IdlePriority), which any busy process
  // starves: the rescale would then wait seconds.
  worker_->start(QThread::LowPriority);
  ShowProvisionalWidth(width);
}

void CardSetController::ShowProvisionalWidth(int width) {
  double aspect;
  {
    QReadLocker lock(&CardImageLock());
    aspect = CardSetState().SourceAspect();
  }
  if (aspect <= 0 || width == board_.CardWidth) return;
  if (board_.Dragging()) board_.EndDragWithoutDrop();
  board_.CardWidth = width;
  board_.CardHeight = std::max(1, static_cast<int>(std::nearbyint(width / aspect)));
  for (const auto& c : board_.Cards()) c->SetSize(board_.CardWidth, board_.CardHeight);
  if (Relayout) Relayout();
}

void CardSetController::RescaleFinished(unsigned generation) {
  if (generation != generation_) return;  // a later resize has started another rescale
  if (board_.Dragging()) board_.EndDragWithoutDrop();
  ApplyBackRule(-1);
  InitCardsAndShadows();
  if (Relayout) Relayout();
}

void CardSetController::ApplyChoice(const Choice& c) {
  StopWorker();  // a resize's rescale of the old set
  CardSets& sets = CardSetState();
  settings_.SetInt("CardSize", static_cast<int>(c.Size));
  settings_.SetInt("ManualCardWidth", c.ManualWidth);
  settings_.SetBool("ResizingQuality1", c.HighQuality);
  settings_.SetBool("AutoCardSetSizing", c.Automatic);
  board_.settings.AutoCardSetSizing = c.Automatic;  // long piles shrink by it from this OK on
  {
    QWriteLocker lock(&CardImageLock());
    sets.HighQualityResize = c.HighQuality;
  }
  const int old = sets.CurrentCardSet;
  const CardSize oldSize = sets.CurrentCardSize;
  if (c.Automatic && IsFixedCardSet(c.Set)) {
    sets.LoadCardSet(old, c.Set, static_cast<int>(oldSize), c.Size);
    FitFixedSizeToScreen();
  } else {
    sets.LoadCardSet(old, c.Set, static_cast<int>(oldSize), c.Size);
  }
  if (sets.ScalableSetLoaded) {
    ApplyScalableWidth(c.Automatic ? std::nullopt : std::optional<int>(c.ManualWidth), true);
  } else if (sets.CurrentCardSet != old || sets.CurrentCardSize != oldSize || IsVectorCardSet(c.Set)) {
    ApplyBackRule(old);
    InitCardsAndShadows();
  }
  SelectedCardDeck = sets.CurrentCardSet;
  board_.FVResizer = board_.FGResizer = 1.0;
}

}  // namespace quillon
