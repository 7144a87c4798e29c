#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QReadLocker>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <cstdio>

#include "games/move_rules.h"
#include "records/sequence_games.h"
#include "games/ui/game_dialog.h"
#include "games/ui/game_flow_dialogs.h"
#include "games/ui/rule_editor_dialog.h"
#include "io/binary_io.h"
#include "records/saved_game.h"
#include "records/ui/statistics_dialogs.h"
#include "records/ui/win_dialog.h"
#include "presentation/card_images.h"
#include "presentation/ui/customize_sounds_dialog.h"
#include "config/toolbar_config.h"
#include "i18n/text.h"
#include "shell/stop_request.h"
#include "shell/interface_style.h"

namespace quillon {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

MachineFacts DetectMachine(const AppPaths& paths) {
  MachineFacts m;
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    m.ScreenWidth = s->geometry().width();
    m.EightBit = s->depth() <= 8;
    m.WorkAreaLeft = s->availableGeometry().left();
    m.WorkAreaTop = s->availableGeometry().top();
  }
  m.ProgramFolder = paths.ProgramFolder.toStdString();
  m.PictureSourceFolder = paths.PictureSourceFolder.toStdString();
  return m;
}

TRect WorkArea() {
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    return TRect{r.left(), r.top(), r.width(), r.height()};
  }
  return TRect{0, 0, 1280, 800};
}

// The system's currency symbol when it is one character (not "?"), else a blank.
QString CurrencySign() {
  const QString sign = QLocale().currencySymbol(QLocale::CurrencySymbol);
  return sign.size() == 1 && sign != "?" ? sign : QString(" ");
}

// How long the first deal waits at most for the window's first frame.
constexpr int kFirstFrameWaitMs = 500;

QString ClockText(double days) {
  if (days < 0) days = 0;
  const long long seconds = static_cast<long long>(std::floor(days * 86400.0 + 1e-6));
  return QString("%1:%2:%3  ")
      .arg(seconds / 3600)
      .arg((seconds / 60) % 60, 2, 10, QChar('0'))
      .arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

TMain_F::TMain_F(AppPaths paths, SettingsBackend& store, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      paths_(std::move(paths)),
      store_(store),
      settings_(DetectMachine(paths_)),
      prompts_(this),
      groups_(customs_),
      coord_(WorkArea()) {
  setWindowTitle(kProductName);
  LoadSettings();

  std::vector<std::string> args;
  for (const QString& a : arguments) args.push_back(a.toStdString());
  const records::CommandLine cl = records::ParseCommandLine(args);
  commandLinePlayer_ = cl.PlayerName;
  commandLineFiles_ = cl.Files;
  LoadRecords();
  session_ = std::make_unique<GameSession>(&prompts_, records_.get(), this);
  session_->board.clock = &clock_;
  sound_ = std::make_unique<SoundPlayer>(paths_.ProgramFolder);
  sound_->Load(paths_.Data(audio::kSoundFileName).toStdString());
  session_->board.sound = sound_.get();
  session_->SetCustomGames(&customs_);
  session_->SetCoordTable(&coord_);
  session_->SetGameGroups(&groups_);
  session_->SetCustomGameHost(this);
  records_->Attach(session_.get());
  savedHost_ = std::make_unique<SessionSavedGameHost>(*session_);
  StartCardSets();

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  view_ = new BoardView(session_->board, scroll_);
  scroll_->setWidget(view_);
  scroll_->viewport()->installEventFilter(this);
  setCentralWidget(scroll_);
  connect(view_, &BoardView::boardChanged, this, [this] { RefreshMenuState(); RefreshStatusBar(); });
  connect(view_, &BoardView::animationFinished, this,
          [this] { QTimer::singleShot(0, this, &TMain_F::RunWaitingCommands); });
  view_->installEventFilter(this);

  WindowModes::Host modesHost;
  modesHost.PauseIfPossible = [this] {
    if (!paused_ && !session_->board.UnProcFlag) TogglePause();
  };
  modesHost.Resume = [this] { ResumeFromPause(); };
  modesHost.ClockRunning = [this](bool on) {
    if (on) clockTimer_.start(500);
    else clockTimer_.stop();
  };
  modesHost.FullScreenChanged = [this] { LayoutTable(); };
  modesHost.Exit = [this] { close(); };
  modesHost.PileInfo = [this] { return session_->board.settings.ShowPileInfo; };
  modesHost.SetPileInfo = [this](bool on) {
    session_->board.settings.ShowPileInfo = on;
    if (pileInfo_) PlacePileInfo();
  };
  modesHost.MinimizeToTray = [this] { return settings_.Bool("Tray"); };
  modes_ = std::make_unique<WindowModes>(*this, session_->board, std::move(modesHost));

  // The statistics state before the toolbar, whose "Show Next Move" button suspends them.
  session_->CollectStatistics = session_->CollectStatisticsQueue = settings_.Int("CollectStatistics");
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  StartSolver();
  StartKeyboardPlay();
  ApplyEngineSettings();
  session_->GameType = settings_.Int("Game");
  if (IsCustomGameType(session_->GameType) && session_->GameType - kFirstCustomGameType >= customs_.Count())
    session_->GameType = kFallbackGameType;

  // No game handler runs in the middle of an animation.
  timers_.HoldWhile([this] { return view_ && view_->Animating(); });
  timers_.Drive(session_->board.GameTimer);
  timers_.Drive(session_->redeal_timer);
  timers_.Drive(session_->TimeTimer);
  timers_.Drive(session_->WinTimer);
  connect(&clockTimer_, &QTimer::timeout, this, &TMain_F::UpdateClock);
  clockTimer_.start(500);
  session_->TimeTimer.SetEnabled(true);

  TBoard& board = session_->board;
  board.OnPileInfoChange = TBoardEvent([this](TDeck*) { PlacePileInfo(); });
  resize(std::min(1000, WorkArea().Width), std::min(720, WorkArea().Height));
  PlaceWindowAtStart();
  appearance_ = std::make_unique<TableAppearance>(settings_, *session_, *view_,
                                                  PictureFolders::In(paths_.ProgramFolder, paths_.DataFolder), &customs_);
  connect(cardSets_.get(), &CardSetController::cardSizeChanged, appearance_.get(), &TableAppearance::CardSizeChanged);
  appearance_->Start();
}

TMain_F::~TMain_F() {
  qApp->removeEventFilter(this);
  // The view refers to the board; the session goes after the widgets.
  QScrollArea* scroll = scroll_;
  scroll->viewport()->removeEventFilter(this);
  view_->removeEventFilter(this);
  menuBar()->removeEventFilter(this);
  scroll_ = nullptr;
  view_ = nullptr;
  delete scroll;
}

// ---- Settings -------------------------------------------------------------------------------------

void TMain_F::LoadSettings() {
  settings_.Load(store_);
  // Until the player chooses a visual style, the one in use is the desktop's.
  if (!InterfaceStyleChosen(store_)) settings_.SetString("InterfaceStyle", RunningStyleName().toStdString());
  settings_.SetInt("u", settings_.Int("u") + 1);
  logFilter_ = settings_.Int("Filter");
  // A damaged file is copied aside before the close can write over it.
  const std::filesystem::path customsFile = paths_.Data(kCustomGamesFileName).toStdString();
  if (!customs_.LoadGamesFromFile(customsFile)) damaged_.Keep(customsFile);
  const std::filesystem::path groupsFile = paths_.Data(kGroupsFileName).toStdString();
  if (!groups_.LoadGameGroups(groupsFile, paths_.Data(kOldGroupsFileName).toStdString(), &store_))
    damaged_.Keep(groupsFile);
  coord_.LoadCoord(CoordFile().toStdString(),
                   WorkArea());
}

void TMain_F::PlaceWindowAtStart() {
  if (!settings_.Bool("SaveWindowPosition")) return;
  // Another number of monitors, or a place no screen shows any more: the work area's origin.
  const TRect area = WorkArea();
  QPoint at(settings_.Int("FormLeft"), settings_.Int("FormTop"));
  if (settings_.Int("MonitorCount") != QGuiApplication::screens().size() || !QGuiApplication::screenAt(at))
    at = QPoint(area.Left, area.Top);
  move(at);
}

double TMain_F::Today() const { return std::floor(const_cast<SystemClock&>(clock_).Now()); }

// Messages of the statistics loader, shown as message boxes.
namespace {
class BoxMessages final : public records::RecordMessages {
 public:
  BoxMessages(Prompts& prompts, records::DamagedFiles& damaged) : prompts_(prompts), damaged_(damaged) {}
  void Warning(std::string_view text) override { prompts_.Warning(std::string(text)); }
  void Error(std::string_view text) override { prompts_.Warning(std::string(text)); }
  void FileDamaged(const std::filesystem::path& file) override { damaged_.Keep(file); }

 private:
  Prompts& prompts_;
  records::DamagedFiles& damaged_;
};
}  // namespace

void TMain_F::LoadRecords() {
  const std::filesystem::path data = paths_.DataFolder.toStdString();
  const double today = Today();
  // Temporary files of a write that a crash or a kill interrupted hold nothing the old files lack.
  RemoveLeftoverTempFiles(data);
  records::LegacyPlayerSettings legacy;
  legacy.Players = settings_.Int("Players", "Players");
  legacy.Active_Player = settings_.Int("Active_Player", "Players");
  legacy.UserName = [this](int n) { return store_.Read("Players", "U" + std::to_string(n)).value_or(""); };
  recordMessages_ = std::make_unique<BoxMessages>(prompts_, damaged_);
  const records::PlayerFiles playerFiles = records::PlayerFiles::InFolder(data);
  records::LoadPlayerList(players_, playerFiles, today, legacy, recordMessages_.get());
  // Players missing only because their statistics file is damaged keep their custom-game entries.
  const bool playersWhole = !damaged_.Contains(playerFiles.NewestPlayFile) && !damaged_.Contains(playerFiles.NewPlayFile);
  customStats_.Load(data / "tolvarcstat.dat", data / "custstat.dat", players_, today, playersWhole,
                    recordMessages_.get());
  log_ = std::make_unique<records::TLogManager>(data / "tolvarlog.dat", data / "tolvarlog.tmp");
  log_->CompactLog(settings_.Int("MaxLog"));
  gameRecords_ = std::make_unique<records::TGameRecords>(players_, customStats_, *log_, data / "tolvarstatn.dat",
                                                          data / "tolvarcstat.dat", &customs_, this);
  gameRecords_->today = today;
  gameRecords_->tolvar_runs = settings_.Int("u");
  gameRecords_->CollectStatistics = settings_.Int("CollectStatistics");

  // Game sequences: the manager resets the today and session counts of the played sequences as it
  // loads; the sequence log is shortened like the game log.
  sequenceGames_ = std::make_unique<records::CatalogueSequenceGames>(&customs_, [this](int n) -> std::optional<int> {
    const TCustomGame* g = customs_.GetGamePointerByIndex(n);
    if (!g) return std::nullopt;
    return g->Decks;
  });
  records::SequenceContext context{sequenceGames_.get(), &players_, today, settings_.Int("u"), recordMessages_.get()};
  sequenceManager_ = std::make_unique<records::TSequenceManager>(data / "tolvarseq.dat", data / "tolvarseqcust.dat", context);
  sequenceLog_ = std::make_unique<records::TSequenceLogManager>(data / "tolvarlogseq.dat", *sequenceManager_,
                                                                data / "tolvarcurseq.dat");
  sequenceLog_->CompactLog(settings_.Int("MaxLog"));
  gameRecords_->sequences = sequenceManager_.get();
  sequencePrompts_ = std::make_unique<QtSequencePrompts>(this, *sequenceManager_);

  records_ = std::make_unique<SessionRecords>(*gameRecords_, data / "Games");
  records_->AutoSnapshot = settings_.Bool("AutoSnapshot");
  records_->sequencePrompts = sequencePrompts_.get();
  records_->ShowSequenceStateView = [this] { ShowSequenceState(false); };
  // The sequence manager timer: 50 ms, one shot.
  records_->OpenSequenceManagerLater = [this] { QTimer::singleShot(50, this, [this] { ManageSequences(); }); };
  if (commandLinePlayer_) records::SelectPlayerByName(players_, *commandLinePlayer_);
  gameStats_ = std::make_unique<records::GameStatSource>(players_, customStats_, &customs_, today);
}

void TMain_F::ApplyEngineSettings() {
  for (int step = static_cast<int>(OptionsStep::Suspend); step <= static_cast<int>(OptionsStep::Resume); ++step)
    ApplySettings(static_cast<OptionsStep>(step));
}

// ---- Menus, toolbar, status bar -------------------------------------------------------------------

void TMain_F::RunCommand(const std::function<void()>& run) {
  // While cards move the window keeps answering, but what would change the table waits for the end
  // of the animation.
  if (view_ && view_->Animating()) {
    WhenTableIdle(run);
    return;
  }
  // A command resumes a paused game first, then acts.
  if (paused_ && !closing_) TogglePause();
  run();
  RefreshMenuState();
  RefreshStatusBar();
}

void TMain_F::WhenTableIdle(std::function<void()> run) {
  waiting_.push_back(std::move(run));
}

void TMain_F::RunWaitingCommands() {
  if (waiting_.empty()) return;
  // Another animation of the same move may follow at once, and a dialog the game flow opened must close
  // first: look again shortly.
  if (view_->Animating() || QApplication::activeModalWidget()) {
    QTimer::singleShot(20, this, &TMain_F::RunWaitingCommands);
    return;
  }
  std::vector<std::function<void()>> waiting;
  waiting.swap(waiting_);
  for (const auto& run : waiting) RunCommand(run);
}

QString TMain_F::SavedGamesFilter() { return tr("Saved games (*.tolvar);;All files (*)"); }

void TMain_F::OpenGameCommand() {
  const auto preset = records::OpenDialogPreset(currentFile_);
  const QString start = preset ? QString::fromStdString(preset->string()) : paths_.Data("Games");
  const QString file = QFileDialog::getOpenFileName(this, tr("Open Game"), start, SavedGamesFilter());
  if (!file.isEmpty()) OpenGameFile(file);
}

QString TMain_F::CoordFile() const {
  return paths_.Data(QString::fromUtf8(kCoordFileName.data(), static_cast<qsizetype>(kCoordFileName.size())));
}

void TMain_F::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  for (int i = 0; i < 5; ++i) {
    panels_[i] = new QLabel(this);
    panels_[i]->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(panels_[i], i == 3 ? 1 : 0);
  }
  bar->setVisible(settings_.Bool("StatusBar"));
  connect(CommandAction(Cmd::StatusBar), &QAction::toggled, bar, &QStatusBar::setVisible);
}

QString TMain_F::PanelText(int panel) const { return panel >= 0 && panel < 5 ? panels_[panel]->text() : QString(); }

bool TMain_F::StatusBarVisible() const { return !statusBar()->isHidden(); }

void TMain_F::RefreshStatusBar() {
  if (!panels_[0]) return;
  GameSession& s = *session_;
  const TBoard& b = s.board;
  panels_[0]->setText(tr("Player: %1").arg(players_.Count() ? Q(players_.CurrentName()) : tr("Default")));
  const int redealsLeft = b.Rotation_Number() - b.Rotation_Counter();
  if (b.Rotation_Number() == -2) {
    panels_[1]->setText(tr("Redeals: Unlimited"));
    panels_[1]->setVisible(true);
  } else if (b.Rotation_Number() > 0 && b.Rotation_Counter() >= 0) {
    panels_[1]->setText(tr("Redeals: %1").arg(std::max(0, redealsLeft)));
    panels_[1]->setVisible(true);
  } else {
    panels_[1]->setVisible(false);
  }
  panels_[2]->setVisible(b.Score() != -1000);
  panels_[2]->setText(tr("Score: ") + QString(" ") + CurrencySign() + QString::number(b.Score()));
  const QFontMetrics fm(panels_[0]->font());
  panels_[0]->setFixedWidth(fm.horizontalAdvance(panels_[0]->text() + "L1") + 8);
  panels_[1]->setFixedWidth(fm.horizontalAdvance(panels_[1]->text()) + 8);
  panels_[2]->setMinimumWidth(fm.horizontalAdvance(tr("Score: ") + " $999LL") + 8);
  panels_[4]->setFixedWidth(fm.horizontalAdvance("00:00:00     ") + 8);
  if (s.FYouAreStuck && !paused_) {
    panels_[3]->setText(tr(" You Are Stuck"));
    panels_[3]->setStyleSheet("background: palette(highlight); color: palette(highlighted-text);");
  } else {
    panels_[3]->setStyleSheet({});
    const QString tip = Q(b.TipsInStatus() ? b.StatusTip() : std::string());
    if (!tip.isEmpty()) notice_.clear();  // the notice is said once, until the first tip
    panels_[3]->setText(paused_ ? QString() : notice_.isEmpty() ? tip : notice_);
  }
  panels_[4]->setVisible(settings_.Bool("Timer"));
  UpdateClock();
}

void TMain_F::PlacePileInfo() {
  pileInfo_->setText(Q(session_->board.CardsInDeckInfoString));
  pileInfo_->adjustSize();
  const QMenuBar* bar = menuBar();
  pileInfo_->move(bar->width() - pileInfo_->width() - 4, (bar->height() - pileInfo_->height()) / 2);
  pileInfo_->setVisible(!pileInfo_->text().isEmpty());
}

void TMain_F::UpdateClock() {
  if (!panels_[4]) return;
  const TBoard& b = session_->board;
  QString text;
  if (paused_) text = tr("Paused ");
  else if (b.GameStarted() != 1)
    text = "0:00:00  ";
  else
    text = ClockText(b.Now() - b.StartTime);
  if (panels_[4]->text() != text) panels_[4]->setText(text);
}

bool TMain_F::EditRules(const std::string& caption, RuleEditorModel& model) {
  RuleEditorDialog dialog(Q(caption), model, this);
  return dialog.exec() == QDialog::Accepted;
}

void TMain_F::CustomGameAdded(int32_t type) {
  const TCustomGame* g = customs_.GetGamePointerByIndex(type - kFirstCustomGameType);
  if (g) customStats_.AddGame(g->GameName, players_, Today());
  const std::filesystem::path file = paths_.Data(kCustomGamesFileName).toStdString();
  if (!customs_.SaveGamesToFile(file)) WriteFailed(file);
}

void TMain_F::RemoveSequencesWith(int32_t type) { sequenceManager_->RemoveSequenceesByGameType(type); }

void TMain_F::CustomGameRemoved(int32_t type, const std::string& name) {
  customStats_.RemoveGame(name);
  log_->RemoveCustomGameAndReindex(type);
  const std::filesystem::path file = paths_.Data(kCustomGamesFileName).toStdString();
  if (!customs_.SaveGamesToFile(file)) WriteFailed(file);
}

void TMain_F::WriteFailed(const std::filesystem::path& file) {
  if (closing_) return;  // the close sequence reports what it could not write itself
  prompts_.Warning("Cannot write " + file.string() + ": the file keeps what it held before.");
}

void TMain_F::SetCaption(const std::string& caption) { setWindowTitle(Q(caption)); }

void TMain_F::ShowStatusNotice(const std::string& text) {
  notice_ = Q(text);
  RefreshStatusBar();
}

void TMain_F::SetBusyCursor(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

bool TMain_F::MoveInProgress() const { return session_->board.Dragging() || InputSuspended; }

// ---- Window placement and layout ------------------------------------------------------------------

void TMain_F::StoreWindowPlacement(int32_t gameType) {
  coordtype* c = nullptr;
  if (IsStandardGameType(gameType)) c = &coord_[static_cast<std::size_t>(gameType)];
  else if (TCustomGame* g = customs_.GetGamePointerByIndex(gameType - kFirstCustomGameType)) c = &g->coord;
  if (!c) return;
  const QRect r = modes_->PlacementFrame();  // the placement includes the frame (the normal one in full screen)
  c->top = static_cast<int16_t>(r.top());
  c->left = static_cast<int16_t>(r.left());
  c->height = static_cast<int16_t>(r.height());
  c->width = static_cast<int16_t>(r.width());
}

void TMain_F::ApplyWindowSize(int32_t gameType) {
  // The game's own window size, within the work area (the window keeps its place).
  if (isMaximized() || isFullScreen()) return;
  const coordtype* c = nullptr;
  if (IsStandardGameType(gameType)) c = &coord_[static_cast<std::size_t>(gameType)];
  else if (const TCustomGame* g = customs_.GetGamePointerByIndex(gameType - kFirstCustomGameType)) c = &g->coord;
  if (!c || c->width <= 0 || c->height <= 0) return;
  const TRect area = WorkArea();
  const QSize frameExtra = frameGeometry().size() - geometry().size();
  resize(std::min<int>(c->width, area.Width) - frameExtra.width(), std::min<int>(c->height, area.Height) - frameExtra.height());
}

void TMain_F::FitWindow() { LayoutTable(); }

void TMain_F::LayoutTable() {
  if (!scroll_) return;
  if (view_->Animating()) {
    // The cards in flight keep the layout they started with; the table is laid out afterwards.
    if (!layoutWaiting_) {
      layoutWaiting_ = true;
      WhenTableIdle([this] {
        layoutWaiting_ = false;
        LayoutTable();
      });
    }
    return;
  }
  TBoard& b = session_->board;
  const QSize visible = scroll_->viewport()->size();
  b.ClientWidth = visible.width();
  b.ClientHeight = visible.height();
  b.WindowClientWidth = width();
  if (b.AutoResize) b.SetResizer();
  view_->FitToTable(visible);
  if (appearance_) appearance_->TableResized(visible);
  view_->update();
}

void TMain_F::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutTable();
  if (cardSets_ && cardSetsStarted_) cardSets_->WindowResized();
}

bool TMain_F::eventFilter(QObject* watched, QEvent* event) {
  RefreshBeforeShortcut(watched, event);
  if (startWaiting_ && watched == view_ && event->type() == QEvent::Paint && windowHandle() &&
      windowHandle()->isExposed()) {
    // The window's first frame on screen is being painted (it is flushed right after); the deal
    // comes next.
    firstFrameShown_ = true;
    QTimer::singleShot(0, this, &TMain_F::DeferredStart);
  }
  if (KeyboardInput(watched, event)) return true;
  if (pileInfo_ && watched == menuBar() && event->type() == QEvent::Resize) PlacePileInfo();
  if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize) LayoutTable();
  // A click on the table or on a "Game Paused" label (which lets clicks through to the table) resumes.
  if (paused_ && scroll_ && (watched == scroll_->viewport() || watched == view_) &&
      event->type() == QEvent::MouseButtonPress) {
    TogglePause();
    return true;
  }
  if (WindowWideInput(watched, event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

void TMain_F::SetCardSize(CardSize size) {
  if (InputSuspended) return;
  StartedCardSets().SetFixedCardSize(size);
}

WindowMetrics TMain_F::CardSetMetrics() const {
  WindowMetrics m;
  const int menu = menuBar() && menuBar()->isVisible() ? menuBar()->height() : 0;
  m.ClientWidth = width();
  m.ClientHeight = height() - menu;
  m.WindowWidth = frameGeometry().width();
  m.WindowHeight = frameGeometry().height();
  if (toolbar_ && toolbar_->isVisible()) {
    const Qt::ToolBarArea area = toolBarArea(toolbar_);
    if (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea) m.SideToolbarWidth = toolbar_->width();
    else m.TopToolbarHeight = toolbar_->height();
  }
  m.StatusBarHeight = statusBar() && statusBar()->isVisible() ? statusBar()->height() : 0;
  m.FullScreen = isFullScreen();
  return m;
}

void TMain_F::StartCardSets() {
  CardSetEnvironment env;
  env.ProgramFolder = paths_.ProgramFolder;
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    env.DpiFactor = s->logicalDotsPerInch() >= 192 ? 2 : 1;
    env.EightBitDisplay = s->depth() <= 8;
  }
  env.ShowInformation = [this](const QString& text) { QMessageBox::information(this, kProductName, text); };
  cardSets_ = std::make_unique<CardSetController>(session_->board, settings_, std::move(env));
  cardSets_->Metrics = [this] { return CardSetMetrics(); };
  cardSets_->LayoutGameType = [this] {
    const GameSession& s = *session_;
    if (IsStandardGameType(s.LaunchedGameType)) return s.LaunchedGameType;
    return BaseGameType(s.GameType, &customs_).value_or(kFallbackGameType);
  };
  cardSets_->WorkArea = [] {
    const TRect r = WorkArea();
    return QSize(r.Width, r.Height);
  };
  cardSets_->GameDealt = [this] { return session_->LaunchedGameType != kNoGameType; };
  cardSets_->Relayout = [this] {
    session_->board.ResetCoordinates();
    LayoutTable();
    view_->update();
  };
  connect(cardSets_.get(), &CardSetController::cardSizeChanged, this, [this] {
    const int size = static_cast<int>(CardSetState().CurrentCardSize);
    for (std::size_t i = 0; i < sizeActions_.size(); ++i) sizeActions_[i]->setChecked(static_cast<int>(i) == size);
  });
}

CardSetController& TMain_F::StartedCardSets() {
  // Loading and scaling the card set takes longer than the rest of the start, so it is done at its
  // first use: after the window's first frame, or by the first deal, whichever comes first.
  if (!cardSetsStarted_) {
    cardSetsStarted_ = true;
    // The set chosen last survives a restart; a first start shows the default scalable set.
    cardSets_->Start(settings_.Int("CardSet"));
  }
  return *cardSets_;
}

void TMain_F::ApplyAutoCardSize() { StartedCardSets().FitFixedSizeToScreen(); }

void TMain_F::ApplyRandomAppearance() {
  CardSetController& sets = StartedCardSets();
  if (settings_.Bool("RandomCardSetFixed") || settings_.Bool("RandomCardSetScalable")) sets.RandomCardSet();
  appearance_->RandomChoices();
}

// ---- Commands ------------------------------------------------------------------------------------

void TMain_F::NewGame() {
  session_->Deal_MIClick();
  LayoutTable();
}

void TMain_F::SelectShuffle() {
  SelectShuffleDialog dialog(session_->Shuffle_List, [this](const std::string& text) {
    return session_->SelectShuffleOK(text) != SelectShuffleResult::OutOfRange;
  }, this);
  dialog.exec();
  LayoutTable();
}

void TMain_F::SelectSolitaire() {
  GameDialogHost host;
  host.groups = &groups_;
  host.customs = &customs_;
  host.coord = &coord_;
  host.GameGroup = settings_.Int("Group");
  host.IncludeImages = includeImages_;
  host.Stat = [this](int32_t type) -> const records::Stat_Rec* { return gameRecords_->Entry(type, players_.Player_Index); };
  host.Player = [this] { return players_.Player_Index; };
  host.ShowRules = [this](int32_t type) { ShowGameHelp(type); };
  host.DeleteGame = [this](int32_t type) { return session_->DeleteCustomGame(type); };
  host.InRunningSequence = [this](int32_t type) {
    const records::TSequenceManager& m = *sequenceManager_;
    if (!m.isActive || !m.CurrentSequence()) return false;
    const std::optional<std::string> name = GameName(type, &customs_);
    const auto& games = m.CurrentSequence()->GamesList;
    return name && std::find(games.begin(), games.end(), *name) != games.end();
  };
  host.ClearRecentlyPlayed = [this] { groups_.ClearRecentlyPlayed(); };
  session_->BeforeSelectSolitaire();
  TGameDlg dialog(host, this);
  dialog.ShowFor(session_->GameType);
  if (dialog.exec() == QDialog::Accepted && dialog.SelectedType() >= 0)
    session_->AfterSelectSolitaire(dialog.SelectedType());
  else
    session_->AfterSelectSolitaire(std::nullopt);
  LayoutTable();
}

void TMain_F::ShowHelpTopic(int topic) {
  if (!help_) {
    QString error;
    std::optional<HelpBook> book =
        HelpBook::Open(HelpBook::FolderIn(paths_.ProgramFolder), HelpBook::LanguageFolderOf(languageAtStart_), &error);
    if (!book) {
      session_->board.prompts->Warning(error.toStdString());
      return;
    }
    help_ = new HelpWindow(std::move(*book), this);
  }
  if (!help_->ShowTopic(topic)) help_->ShowTopic(kHelpContents);
  // Opened from a dialog that holds the input (the game selection's "Rules"), the help takes the
  // input in turn until it is closed; otherwise it stays beside the table.
  const Qt::WindowModality modality = QApplication::activeModalWidget() && QApplication::activeModalWidget() != help_
                                          ? Qt::ApplicationModal
                                          : Qt::NonModal;
  if (help_->windowModality() != modality) {
    help_->hide();
    help_->setWindowModality(modality);
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void TMain_F::ShowGameHelp(int32_t type) {
  if (const std::optional<CustomizationDetails> details = GetCustomizationDetails(type, customs_)) {
    CustomizationDetailsDialog dialog(*details, [this, base = details->Base] { ShowGameHelp(base); }, this);
    dialog.exec();
    return;
  }
  ShowHelpTopic(kHelpGameTopicBase + BaseGameType(type, &customs_).value_or(1));
}

WinSummaryResult TMain_F::ShowWinSummary(int32_t gameType, double gameTime) {
  TWinDlg::Hooks hooks;
  hooks.Help = [this](int topic) { ShowHelpTopic(topic); };
  hooks.ReadComment = [this] {
    const auto last = log_->ReadLastRecord();
    return last ? last->Comment : std::string();
  };
  hooks.WriteComment = [this](const std::string& comment) {
    if (auto last = log_->ReadLastRecord()) {
      last->Comment = CutToAnsi(comment, 40);
      if (!log_->ModifyLastRecord(*last)) WriteFailed(log_->LogFile);
    }
  };
  TWinDlg dialog(Q(GameName(gameType, &customs_).value_or("")), records_->LastWinSummary(gameTime),
                 records_->SequenceActive(), hooks, this);
  const int result = dialog.exec();
  if (dialog.SelectSolitaireChosen()) SelectSolitaire();
  return result == TWinDlg::kNewGameResult ? WinSummaryResult::NewGame : WinSummaryResult::Close;
}

void TMain_F::CustomizeSounds() {
  CustomizeSoundsDialog dialog(*sound_, this);
  dialog.exec();
}

// ---- Pause ---------------------------------------------------------------------------------------

void TMain_F::TogglePause() {
  TBoard& b = session_->board;
  if (!paused_) {
    if (b.GameStarted() != 1) return;
    b.GameTimer.SetEnabled(false);
    b.ClearHighlight();
    hiddenByPause_.clear();
    for (TControl* c : b.ZOrder())
      if (c->Visible()) {
        c->SetVisible(false);
        hiddenByPause_.push_back(c);
      }
    session_->PausedCurTime = b.Now();
    paused_ = session_->GamePaused = true;
    pausedTip_ = panels_[3]->text();
    for (int i = 0; i < 3; ++i) {
      auto* label = new QLabel(tr("Game Paused"), scroll_->viewport());
      QFont f = label->font();
      f.setPointSize(24);
      f.setBold(true);
      label->setFont(f);
      label->setStyleSheet(i == 2 ? "color: #FFFFFF; background: transparent;" : "color: #C0C0C0; background: transparent;");
      label->adjustSize();
      const int offsets[] = {0, 2, 1};
      label->move((scroll_->viewport()->width() - label->width()) / 2,
                  scroll_->viewport()->height() / 2 - 30 + offsets[i]);
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      label->show();
      pauseLabels_.push_back(label);
    }
  } else {
    paused_ = session_->GamePaused = false;
    for (TControl* c : hiddenByPause_) c->SetVisible(true);
    hiddenByPause_.clear();
    b.StartTime += b.Now() - session_->PausedCurTime;
    if (b.GameStarted() == 1) b.GameTimer.SetEnabled(true);
    for (QLabel* l : pauseLabels_) delete l;
    pauseLabels_.clear();
  }
  view_->update();
  RefreshStatusBar();
  if (!paused_) panels_[3]->setText(pausedTip_);
}

void TMain_F::ResumeFromPause() {
  if (paused_) TogglePause();
}

void TMain_F::keyPressEvent(QKeyEvent* event) {
  // A key resumes a paused game, but not a modifier pressed on its way to a shortcut: Ctrl of Ctrl+P
  // would resume and P pause again.
  const int key = event->key();
  const bool modifier = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
                        key == Qt::Key_Meta || key == Qt::Key_AltGr;
  if (paused_ && !modifier) TogglePause();
  if (event->key() == Qt::Key_Escape && settings_.Bool("Minimize_On_ESC")) {
    modes_->Minimize();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool TMain_F::WindowWideInput(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
  const bool dealing = session_->board.UnProcFlag || InputSuspended || (view_ && view_->Animating());
  if (event->type() == QEvent::KeyPress) {
    // Once, at the widget the key goes to first.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (watched != first) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (modes_->CardSearchKey(*key)) return true;
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && !dealing && isActiveWindow()) {
      if (paused_) TogglePause();
      if (modes_->DealFromStock(session_->Deck2)) {
        RefreshMenuState();
        RefreshStatusBar();
        return true;
      }
    }
    return false;
  }
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
  if (watched != view_ && (!scroll_ || watched != scroll_->viewport())) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  // A second button pressed while another is held does nothing.
  if (mouse->buttons() != mouse->button()) return true;
  if (mouse->button() != Qt::MiddleButton) return false;
  if (dealing) return true;
  if (paused_) {
    TogglePause();
  } else {
    RefreshMenuState();
    if (QAction* undo = CommandAction(Cmd::Undo); undo->isEnabled()) undo->trigger();
  }
  return true;
}

void TMain_F::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && modes_) modes_->WindowStateChanged();
}

void TMain_F::RefreshCardFinder() { modes_->RefreshCardFinder(); }

// ---- Start and close -----------------------------------------------------------------------------

void TMain_F::DeferredStart() {
  // The first deal waits until the window has shown its first frame: the player sees the window at
  // once and the cards a moment later, instead of nothing until the deal is done.
  if (!firstFrameShown_ && !(windowHandle() && windowHandle()->isExposed())) {
    if (!startWaiting_) {
      startWaiting_ = true;
      // A window that is never exposed (shown minimised) still starts.
      QTimer::singleShot(kFirstFrameWaitMs, this, [this] {
        firstFrameShown_ = true;
        if (startWaiting_) DeferredStart();
      });
    }
    return;
  }
  if (started_) return;
  started_ = true;
  startWaiting_ = false;
  struct StartDone {
    CardSetController& sets;
    ~StartDone() { sets.JustStarted = false; }
  } startDone{StartedCardSets()};
  LayoutTable();
  const std::filesystem::path data = paths_.DataFolder.toStdString();
  const double now = clock_.Now();
  ReportDamagedFiles();
  // A saved game named on the command line (one that cannot be opened is reported), else the game
  // auto-saved at the last exit.
  if (!commandLineFiles_.empty()) {
    const QString file = QString::fromStdString(commandLineFiles_.front());
    commandLineFiles_.clear();
    OpenGameFile(file);
  } else if (settings_.Bool("Save_On_Exit")) {
    const records::AutoSaveFiles files = records::AutoSaveFiles::InFolder(data);
    const records::OpenResult r = records::RestoreAutoSavedGame(files, true, *savedHost_, *gameRecords_, now);
    if (r == records::OpenResult::Opened) {
      // A run restored with the game is only known once the game is on the table.
      SetCaption(session_->Caption());
      LayoutTable();
      RefreshStatusBar();
      RefreshMenuState();
    }
    if (r == records::OpenResult::Damaged) {
      damaged_.Keep(files.AutoSaveFile);
      ReportDamagedFiles();
    }
  }
  // The game selection greets the player after every start; the first game is dealt from it. Closed
  // without a choice over an empty table, it leaves the stored game dealt rather than a bare table.
  QTimer::singleShot(0, this, [this] {
    SelectSolitaire();
    if (session_->board.Decks().empty() && !session_->redeal_timer.Enabled()) NewGame();
  });
}

void TMain_F::ReportDamagedFiles() {
  const std::string text = damaged_.Message();
  if (text.empty() || damageReported_ == damaged_.Files().size()) return;
  damageReported_ = damaged_.Files().size();
  prompts_.Warning(text);
}

void TMain_F::OpenGameFile(const QString& file) {
  const records::OpenResult r = records::OpenGame(file.toStdString(), *savedHost_, clock_.Now());
  if (r == records::OpenResult::Opened) currentFile_ = file.toStdString();
  // A damaged file leaves the game on the table; the player is told why nothing opened.
  if (r == records::OpenResult::Damaged)
    prompts_.Warning(tr("Cannot open saved game %1: the file is damaged.").arg(file).toStdString());
  LayoutTable();
  RefreshStatusBar();
  RefreshMenuState();
}

bool TMain_F::SaveGameTo(const QString& file) {
  const std::filesystem::path path = records::WithSavedGameExtension(file.toStdString());
  GameSession& s = *session_;
  if (!records::SaveGame(path, s.board, s.GameType, s.SavedRandSeed, false, clock_.Now())) {
    prompts_.Warning(tr("Cannot save the game to %1").arg(Q(path.string())).toStdString());
    return false;
  }
  currentFile_ = path;
  return true;
}

void TMain_F::SaveGameCommand(bool saveAs) {
  GameSession& s = *session_;
  const std::string name = GameName(s.GameType, &customs_).value_or("Game");
  const records::SaveDialogPlan plan =
      records::PlanSave(saveAs ? records::SaveCommand::SaveAs : records::SaveCommand::SaveGame, currentFile_,
                        paths_.DataFolder.toStdString(), name, s.SavedRandSeed);
  if (!plan.ShowDialog) {
    SaveGameTo(QString::fromStdString(plan.PresetFile.string()));
    return;
  }
  QDir().mkpath(QString::fromStdString(plan.Folder.string()));
  const QString start = QString::fromStdString((plan.Folder / plan.PresetFile.filename()).string());
  const QString file =
      QFileDialog::getSaveFileName(this, saveAs ? tr("Save As") : tr("Save Game"), start, SavedGamesFilter());
  if (!file.isEmpty()) SaveGameTo(file);
}

StatViewContext TMain_F::GameStatContext() {
  StatViewContext c;
  c.source = gameStats_.get();
  c.settings = &settings_;
  c.ReadHistory = [this] {
    std::vector<records::HistoryRecord> out;
    for (const records::TLogRecord& r : log_->ReadAll()) out.push_back(records::HistoryOf(r));
    return out;
  };
  c.Today = clock_.Now();
  c.Session = settings_.Int("u");
  c.CollectStatistics = session_->CollectStatistics;
  c.CurrentKey = session_->GameType;
  c.Clear = [this](int player, const std::vector<int32_t>& keys, bool all, bool clearLog) {
    gameRecords_->ClearStatistics(player, keys, all, clearLog);
    gameRecords_->Report(gameRecords_->SaveStandardPlayerStat(), gameRecords_->NewestPlayFile);
    gameRecords_->Report(gameRecords_->SaveCustomStat(), gameRecords_->NewCustomStatFile);
  };
  c.OpenLog = [this](int player) { return ShowGameLog(player); };
  return c;
}

StatViewContext TMain_F::SequenceStatContext(records::SequenceStatSource& source) {
  StatViewContext c = GameStatContext();
  records::TSequenceManager& m = *sequenceManager_;
  c.source = &source;
  c.ReadHistory = [this] {
    std::vector<records::HistoryRecord> out;
    for (const records::TSequenceLogRec& r : sequenceLog_->ReadSequenceLogRecList()) out.push_back(records::HistoryOf(r));
    return out;
  };
  c.CurrentKey = m.isActive && m.CurrentSequence() ? m.CurrentSequence()->id : -1;
  c.Clear = [this, &m](int player, const std::vector<int32_t>& keys, bool all, bool clearLog) {
    std::vector<uint16_t> ids;
    for (const auto& seq : m.SequencesList())
      if (all || std::find(keys.begin(), keys.end(), seq->id) != keys.end()) ids.push_back(seq->id);
    const std::string name = players_.Name(player);
    m.RemoveSequenceListFromSequenceStat(ids, &name);
    if (clearLog) sequenceLog_->RemoveSequenceListFromSequenceLog(ids, &name);
  };
  c.OpenLog = [this](int player) {
    ShowSequenceLog(player);
    return false;
  };
  return c;
}

void TMain_F::ShowDetailedStatistics() {
  TdlgDetailedStatistics dialog(GameStatContext(), session_->GameType, this);
  dialog.exec();
}

void TMain_F::ClearStatistics() {
  TCStatF dialog(GameStatContext(), session_->GameType, this);
  dialog.exec();
}

// ---- Game sequences -------------------------------------------------------------------------------

int TMain_F::LastSelectedSequenceID() const { return settings_.Int("SequenceID"); }

void TMain_F::ManageSequences() {
  records::TSequenceManager& m = *sequenceManager_;
  ManageSequencesContext c;
  c.manager = &m;
  for (int i = 0; i < players_.Count(); ++i) c.players.push_back(players_.Name(i));
  c.currentPlayer = players_.Player_Index;
  c.lastSelectedId = LastSelectedSequenceID();
  for (int32_t t = 0; t < kStandardGameCount; ++t)
    if (const auto name = StandardGameName(t)) c.allGames.emplace_back(*name);
  for (int i = 0; i < customs_.Count(); ++i) c.allGames.push_back(customs_.Games[static_cast<std::size_t>(i)].GameName);
  c.Undealable = [this](const records::TSequenceRec& seq) { return UndealableGames(seq, *sequenceGames_); };
  c.OpenStatistics = [this] { ShowSequenceStatistics(); };
  c.OpenLog = [this] { ShowSequenceLog(); };
  TdlgManageSequences dialog(std::move(c), this);
  const bool play = dialog.exec() == QDialog::Accepted;
  records::TSequenceRec* chosen = dialog.Selected();
  if (!m.SaveCustomSequences()) WriteFailed(m.CustomSequencesFile);
  if (chosen) settings_.SetInt("SequenceID", chosen->id);
  if (play && chosen) StartSequence(chosen, dialog.Player());
}

void TMain_F::StartSequence(records::TSequenceRec* sequence, int player) {
  // A sequence with games that cannot be dealt here is shown, never played.
  if (!sequence || !UndealableGames(*sequence, *sequenceGames_).empty()) return;
  records::TSequenceManager& m = *sequenceManager_;
  GameSession& s = *session_;
  if (m.isActive) {
    // The run's next game is about to be dealt: nothing to start.
    if (m.JustStarted) return;
    if (sequencePrompts_->Ask(false) != records::UnfinishedSequenceChoice::ExitSequence) return;
    // The run ends as lost with the game on the table, which is not counted a second time.
    s.board.SetGameStarted(0);
    m.isTerminated = true;
    m.FillUnplayedCurrentSequenceGameRecList();
    records_->AddLostRecordToStatistics(m.GetCurrentGameType(), s.SavedRandSeed);
    ShowSequenceState(false);
    m.isActive = false;
  } else if (player >= 0 && player < players_.Count() && player != players_.Player_Index) {
    // Manage Sequences is the one place where the player changes.
    players_.Player_Index = player;
    RefreshStatusBar();
  }
  m.StartSequence(sequence);
  NewGame();
}

void TMain_F::ShowSequenceState(bool currentState) {
  records::TSequenceManager& m = *sequenceManager_;
  const TBoard& b = session_->board;
  std::optional<records::TSequenceGameRec> inProgress;
  if (currentState && m.isActive) {
    // A game without a score shows none.
    const int32_t score = b.Score() == -1000 ? 0 : b.Score();
    inProgress = sequenceLog_->GetCurrentGameState(static_cast<int32_t>(session_->SavedRandSeed), score, b.LogMoves);
  }
  TdlgSequenceState dialog(records::BuildSequenceStateView(m, currentState, inProgress, ui::SystemCurrencySign()), this);
  dialog.exec();
}

void TMain_F::ShowSequenceStatistics() {
  session_->SavedGameType = session_->GameType;
  records::SequenceStatSource source(*sequenceManager_);
  TStatForm dialog(SequenceStatContext(source), this);
  dialog.exec();
}

void TMain_F::ShowSequenceLog(int player) {
  session_->SavedGameType = session_->GameType;
  records::SequenceStatSource source(*sequenceManager_);
  LogViewContext c;
  c.stats = SequenceStatContext(source);
  c.ReadLog = [this] {
    std::vector<records::LogViewRow> rows;
    for (const records::TSequenceLogRec& r : sequenceLog_->ReadSequenceLogRecList())
      rows.push_back(records::LogRowOf(r, rows.size()));
    return rows;
  };
  c.LogFilter = &logFilter_;
  TdlgSequenceLog dialog(std::move(c), this);
  if (player >= 0) dialog.playerBox()->setCurrentIndex(player);
  dialog.exec();
}

bool TMain_F::ShowGameLog(int player) {
  LogViewContext c;
  c.stats = GameStatContext();
  c.ReadLog = [this] {
    std::vector<records::LogViewRow> rows;
    for (const records::TLogRecord& r : log_->ReadAll())
      rows.push_back(records::LogRowOf(r, rows.size(), GameName(r.snumber, &customs_).value_or("")));
    return rows;
  };
  c.LogFilter = &logFilter_;
  TdlgGameLog dialog(std::move(c), [this](std::size_t n, const std::string& comment) {
    log_->ChangeComment(static_cast<int64_t>(n), comment);
  }, this);
  dialog.playerBox()->setCurrentIndex(player);
  if (dialog.exec() != TdlgGameLog::kReplayResult) return false;
  session_->ReplayLoggedGame(dialog.Replay().Key, dialog.Replay().Deal);
  return true;
}

void TMain_F::ShowSequenceHiScores() {
  records::SequenceStatSource source(*sequenceManager_);
  THiscoreForm dialog(SequenceStatContext(source), LastSelectedSequenceID(), this);
  dialog.exec();
}

void TMain_F::ShowSequenceScoreHistory() {
  records::SequenceStatSource source(*sequenceManager_);
  TdgGraph dialog(SequenceStatContext(source), LastSelectedSequenceID(), this);
  dialog.exec();
}

void TMain_F::Activate() {
  if (isMinimized() || !isVisible()) modes_->Restore();
  show();
  raise();
  activateWindow();
}

void TMain_F::Terminate() {
  closing_ = true;
  terminating_ = true;
  WhenNoDialogIsOpen(this, [this] { close(); });
}

void TMain_F::closeEvent(QCloseEvent* event) {
  if (view_ && view_->Animating()) {
    // The close sequence runs once the moving cards have landed.
    event->ignore();
    WhenTableIdle([this] { close(); });
    return;
  }
  if (!closing_ && settings_.Bool("Confirm_On_Exit")) {
    const YesNoAnswer a =
        prompts_.YesNo(kProductName, tr("Do you want to exit %1?").arg(kProductName).toStdString(), true);
    if (a.DontShowAgain) settings_.SetBool("Confirm_On_Exit", false);
    if (!a.Yes) {
      event->ignore();
      return;
    }
  }
  closing_ = true;
  RunCloseSequence();
  event->accept();
}

void TMain_F::RunCloseSequence() {
  if (closeSequenceDone_) return;
  closeSequenceDone_ = true;
  if (paused_) TogglePause();
  clockTimer_.stop();
  GameSession& s = *session_;
  const std::filesystem::path data = paths_.DataFolder.toStdString();
  // The game in progress is auto-saved, or else recorded as lost.
  records::ShutdownGame state;
  state.GameInProgress = s.board.GameStarted() == 1;
  state.SaveOnExit = settings_.Bool("Save_On_Exit");
  state.CanSave = s.FCanSave;
  state.SaveAsEnabled = CommandAction(Cmd::SaveAs)->isEnabled() && s.board.GameStarted() == 1;
  records::FinishedGame current;
  current.GameType = s.GameType;
  current.DealNumber = s.SavedRandSeed;
  current.Score = s.board.Score();
  current.Moves = s.board.LogMoves;
  current.StartTime = s.board.StartTime;
  current.EndTime = clock_.Now();
  gameRecords_->PutIntoStat = s.PutIntoStat;
  gameRecords_->CollectStatistics = s.CollectStatistics;
  const records::ShutdownResult shut = records::AutoSaveAtShutdown(
      state, s.board, current, s.GameType, s.SavedRandSeed, *gameRecords_, records::AutoSaveFiles::InFolder(data),
      clock_.Now());
  store_.Write("Players", "Active_Player", std::to_string(players_.Player_Index));
  settings_.SetBool("RunMaximized", modes_->PlacementMaximized());
  if (!modes_->PlacementMaximized()) {
    // In full screen, the placement the window had before it.
    const QRect frame = modes_->PlacementFrame();
    settings_.SetInt("FormLeft", frame.left());
    settings_.SetInt("FormTop", frame.top());
  }
  settings_.SetInt("MonitorCount", static_cast<int>(QGuiApplication::screens().size()));
  if (!modes_->PlacementMaximized()) StoreWindowPlacement(s.GameType);
  settings_.SetInt("Game", s.GameType);
  settings_.SetString("Version", "2.4");
  if (cardSetsStarted_) settings_.SetInt("CardSet", cardSets_->SelectedCardDeck);
  settings_.SetInt("CollectStatistics", s.CollectStatisticsQueue);
  StoreSessionChoices();
  settings_.SetInt("Filter", logFilter_);
  settings_.SetBool("ToolBar", CommandAction(Cmd::ToolBar)->isChecked());
  settings_.SetBool("StatusBar", CommandAction(Cmd::StatusBar)->isChecked());
  settings_.SetString("tbconf", FormatToolbarConf(toolbar_->Buttons()));
  SaveToolbarPosition();
  // The settings, the custom games and their statistics, the per-game table, the statistics, the
  // groups and the custom sequences.
  const std::vector<CloseWrite> writes = {
      {paths_.SettingsFile.toStdString(), [this] { return settings_.Save(store_); }},
      {paths_.Data(kCustomGamesFileName).toStdString(),
       [this] { return customs_.SaveGamesToFile(paths_.Data(kCustomGamesFileName).toStdString()); }},
      {gameRecords_->NewCustomStatFile.string(), [this] { return gameRecords_->SaveCustomStat(); }},
      {CoordFile().toStdString(), [this] { return coord_.SaveCoord(CoordFile().toStdString()); }},
      {gameRecords_->NewestPlayFile.string(), [this] { return gameRecords_->SaveStandardPlayerStat(); }},
      {paths_.Data(kGroupsFileName).toStdString(),
       [this] { return groups_.SaveGameGroups(paths_.Data(kGroupsFileName).toStdString()); }},
      {sequenceManager_->CustomSequencesFile.string(), [this] { return sequenceManager_->SaveCustomSequences(); }},
      {paths_.Data(audio::kSoundFileName).toStdString(),
       [this] { return sound_->Save(paths_.Data(audio::kSoundFileName).toStdString()); }},
  };
  ReportFailedWrites(RunCloseWrites(writes), shut.FailedFile.string(), shut.LossLogged);
}

void TMain_F::ReportFailedWrites(std::vector<CloseWrite> failed, const std::string& autoSaveFile, bool gameCounted) {
  while (!failed.empty() || !autoSaveFile.empty()) {
    const std::string text = CloseWriteFailureText(failed, autoSaveFile, gameCounted);
    // A stop request asks nothing: the files keep what they held.
    if (terminating_) {
      std::fprintf(stderr, "quillon: %s\n", text.c_str());
      return;
    }
    QMessageBox box(QMessageBox::Warning, kProductName, Q(text), QMessageBox::NoButton, this);
    QPushButton* retry = failed.empty() ? nullptr : box.addButton(tr("&Retry"), QMessageBox::AcceptRole);
    box.addButton(failed.empty() ? tr("OK") : tr("&Quit Anyway"), QMessageBox::RejectRole);
    box.exec();
    if (!retry || box.clickedButton() != retry) return;
    failed = RunCloseWrites(failed);
    if (failed.empty()) return;
  }
}

}  // namespace quillon
