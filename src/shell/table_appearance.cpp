#include "shell/table_appearance.h"

#include <QGuiApplication>
#include <QReadLocker>
#include <QScreen>

#include "config/settings.h"
#include "engine/card.h"
#include "catalogue/catalogue.h"
#include "games/custom_games.h"
#include "games/game_session.h"
#include "presentation/board_view.h"
#include "presentation/card_images.h"
#include "presentation/picture_back.h"
#include "presentation/random_appearance.h"

namespace quillon {

TableAppearance::TableAppearance(Settings& settings, GameSession& session, BoardView& view,
                                 const PictureFolders& folders, const TCustomGamesList* customs, QObject* parent)
    : QObject(parent),
      settings_(settings),
      session_(session),
      view_(view),
      customs_(customs),
      background_(std::make_unique<TableBackground>(folders)) {
  TableBackground::CleanUpPatternFile(settings_);
  background_->State = BackgroundState::FromSettings(settings_);
  connect(background_.get(), &TableBackground::repaintNeeded, &view_, qOverload<>(&QWidget::update));
  view_.PaintTable = [this](QPainter& p, const QRect& clip) { background_->Paint(p, clip); };
}

void TableAppearance::Start() {
  ApplyBackground();
  // The first fit after start-up happens at once, so the first paint shows the picture.
  background_->State.ThreadedBackground = false;
  // The card set is loaded after the window's first frame: until the cards have a size, a picture
  // back cannot be built, and CardSizeChanged applies the back when they get one.
  bool cardsDrawn = false;
  {
    QReadLocker lock(&CardImageLock());
    cardsDrawn = CardImages().Built();
  }
  if (cardsDrawn) ApplyCardBack();
}

QSize TableAppearance::LayoutOfGame() const {
  int32_t type = session_.LaunchedGameType != kNoGameType ? session_.LaunchedGameType : session_.GameType;
  if (IsCustomGameType(type) && customs_)
    if (const TCustomGame* g = customs_->GetGamePointerByIndex(type - kFirstCustomGameType)) type = g->GameBase;
  if (!IsStandardGameType(type)) return QSize(951, 601);
  const LayoutSize l = LayoutExtent()[static_cast<std::size_t>(type)];
  return QSize(l.Width, l.Height);
}

void TableAppearance::TableResized(QSize tableArea) {
  const TBoard& b = session_.board;
  const QScreen* screen = view_.screen() ? view_.screen() : QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
  background_->SetGradientArea(screenSize, GradientExtenders(b.CardWidth, b.CardHeight, LayoutOfGame(), session_.GameType));
  tableArea_ = tableArea;
  background_->FormResize(tableArea);
  settings_.SetBool("ThreadedBackground", background_->State.ThreadedBackground);
}

void TableAppearance::ApplyBackground() {
  background_->SetPatternType();
  // A picture that could not be loaded leaves the colour background, which the settings keep.
  background_->State.ToSettings(settings_);
  view_.update();
}

void TableAppearance::ApplyCardBack() {
  int back = settings_.Int("Back") == 100 ? 100 : kSetBack;
  if (back == 100 &&
      !BuildPictureBack(QString::fromStdString(settings_.String("CustBackFile")), settings_.Int("CustBackStyle") == 1))
    back = kSetBack;
  settings_.SetInt("Back", back);
  for (const auto& card : session_.board.Cards()) card->SetCardBack(back);
  view_.update();
}

void TableAppearance::CardSizeChanged() { ApplyCardBack(); }

void TableAppearance::ApplyBackgroundSettings() {
  const bool threaded = background_->State.ThreadedBackground;
  background_->State = BackgroundState::FromSettings(settings_);
  background_->State.ThreadedBackground = threaded;
  ApplyBackground();
}

void TableAppearance::RandomChoices() {
  BackgroundState& state = background_->State;
  if (state.RandomBackground && (state.Pattern_Type == kPatternBuiltIn || state.Pattern_Type == kPatternFile)) {
    if (const auto pick = DrawCandidate(RandomBackgroundCandidates(background_->BuiltIns(), Folders()))) {
      if (IsFileCandidate(*pick)) {
        state.Pattern_Type = kPatternFile;
        state.Board_Pattern_File = *pick;
        state.Board_Pattern_Name.clear();
      } else {
        state.Pattern_Type = kPatternBuiltIn;
        state.Board_Pattern_Name = MixedCaseName(*pick);
        state.Board_Pattern_File.clear();
      }
      ApplyBackground();
    }
  }
  if (settings_.Bool("RandomCardBack")) {
    // With no picture in either folder the current back stays.
    if (const auto pick = DrawCandidate(RandomBackCandidates(Folders()))) {
      settings_.SetString("CustBackFile", pick->toStdString());
      settings_.SetInt("Back", 100);
      ApplyCardBack();
    }
  }
}

}  // namespace quillon
