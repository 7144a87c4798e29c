// The window's commands: one action each, the main menu, the toolbar and its context menu, the
// shortcuts of hidden items and the refresh of every command's state.
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "config/toolbar_config.h"
#include "i18n/text.h"
#include "presentation/card_images.h"
#include "records/saved_game.h"
#include "shell/interface_style.h"
#include "shell/main_window.h"
#include "shell/toolbar_customizer.h"

namespace quillon {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The command of each toolbar code.
constexpr std::pair<int, Cmd> kButtonCommands[] = {
    {1, Cmd::SelectSolitaire}, {2, Cmd::Undo},    {3, Cmd::Redo},         {4, Cmd::ShowNextMove},
    {5, Cmd::Autoplay},        {7, Cmd::Options}, {8, Cmd::GameHelp},     {9, Cmd::NewGame},
    {10, Cmd::RestartGame},    {11, Cmd::OpenGame}, {12, Cmd::SaveGame},  {13, Cmd::Exit},
};

}  // namespace

QAction* TMain_F::CommandAction(Cmd command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* TMain_F::ActionOfButton(int code) const {
  for (const auto& [c, command] : kButtonCommands)
    if (c == code) return CommandAction(command);
  return nullptr;
}

QAction* TMain_F::AddCommand(QMenu* menu, Cmd command, const QString& text, const QKeySequence& shortcut,
                             std::function<void()> run) {
  QAction* a = menu->addAction(text);
  a->setShortcutContext(Qt::WindowShortcut);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  if (run) connect(a, &QAction::triggered, this, [this, run = std::move(run)] { RunCommand(run); });
  actions_[command] = a;
  return a;
}

void TMain_F::AddHiddenCommand(QAction* action) {
  // A hidden action's shortcut does not fire: the window answers the key itself.
  action->setVisible(false);
  auto* shortcut = new QShortcut(action->shortcut(), this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this, action] {
    RefreshMenuState();
    action->trigger();
  });
}

void TMain_F::BuildMenus() {
  GameSession& s = *session_;
  QMenu* game = menuBar()->addMenu(tr("&Game"));
  AddCommand(game, Cmd::NewGame, tr("&New Game"), QKeySequence(Qt::Key_F2), [this] { NewGame(); });
  AddCommand(game, Cmd::RestartGame, tr("&Restart Game"), {}, [this, &s] {
    s.Replay1Click();
    LayoutTable();
  });
  AddCommand(game, Cmd::SelectShuffle, tr("Select Shu&ffle"), {}, [this] { SelectShuffle(); });
  AddCommand(game, Cmd::SelectSolitaire, tr("&Select Solitaire..."), QKeySequence(Qt::CTRL | Qt::Key_F2),
             [this] { SelectSolitaire(); });
  game->addSeparator();
  AddCommand(game, Cmd::OpenGame, tr("&Open Game..."), {}, [this] { OpenGameCommand(); });
  AddCommand(game, Cmd::SaveGame, tr("Sa&ve Game"), QKeySequence(Qt::CTRL | Qt::Key_S),
             [this] { SaveGameCommand(false); });
  AddCommand(game, Cmd::SaveAs, tr("Save &As..."), {}, [this] { SaveGameCommand(true); });
  AddHiddenCommand(AddCommand(game, Cmd::AddToFavorites, tr("Add to &Favorites"), QKeySequence(Qt::CTRL | Qt::Key_F),
                              [this, &s] { groups_.AddToFavorites(s.GameType); }));
  game->addSeparator();
  recentMenu_ = game->addMenu(tr("Recently Played &Games"));
  connect(recentMenu_, &QMenu::aboutToShow, this, [this, &s] {
    recentMenu_->clear();
    for (int32_t type : groups_.RecentList) {
      const auto name = GameName(type, &customs_);
      if (!name) continue;
      recentMenu_->addAction(Q(*name), this, [this, &s, type] {
        RunCommand([this, &s, type] {
          s.SavedGameType = s.GameType;
          s.GameType = type;
          NewGame();
        });
      });
    }
  });
  game->addSeparator();
  AddCommand(game, Cmd::RandomGame, tr("Rando&m Game"), QKeySequence(Qt::SHIFT | Qt::Key_F2), [this, &s] {
    s.RandomGame1Click();
    LayoutTable();
  });
  game->addSeparator();
  AddCommand(game, Cmd::Exit, tr("&Exit"), {}, [this] { close(); });

  QMenu* play = menuBar()->addMenu(tr("&Play"));
  AddCommand(play, Cmd::Undo, tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [&s] { s.NewUndo1Click(); });
  // The desktop's usual redo keys work too.
  AddCommand(play, Cmd::Redo, tr("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_R), [&s] { s.NewRedo1Click(); })
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_Y),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  play->addSeparator();
  // While paused, Pause only resumes (it is not a command that resumes and then acts).
  connect(AddCommand(play, Cmd::Pause, tr("Pause"), QKeySequence(Qt::CTRL | Qt::Key_P), {}), &QAction::triggered, this,
          [this] {
            if (view_->Animating()) WhenTableIdle([this] { TogglePause(); });
            else TogglePause();
            RefreshMenuState();
          });
  play->addSeparator();
  AddCommand(play, Cmd::ShowNextMove, tr("Show Next &Move"), QKeySequence(Qt::CTRL | Qt::Key_M), [this] { ShowNextMove(); });
  AddCommand(play, Cmd::ShowSolution, tr("Show Sol&ution"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
             [this] { ShowSolution(); });
  AddCommand(play, Cmd::EstimateChances, tr("&Estimate My Chances"), {}, [this] { EstimateChances(); });
  QAction* autoplay = AddCommand(play, Cmd::Autoplay, tr("&Autoplay"), QKeySequence(Qt::CTRL | Qt::Key_A), {});
  autoplay->setCheckable(true);
  connect(autoplay, &QAction::triggered, this, [this, &s](bool checked) {
    RunCommand([&s, checked] { s.Autoplay1Click(checked); });
  });
  AddCommand(play, Cmd::CollectToFoundations, tr("Collect to Foundations"), QKeySequence(Qt::CTRL | Qt::Key_Q), [&s] {
    if (s.CollectToFoundationsEnabled()) s.miCollectToFoundationsClick();
  });
  AddHiddenCommand(AddCommand(play, Cmd::PlaySound, tr("Play Sound "), QKeySequence(Qt::Key_F5), [this] {
    settings_.SetBool("Play_Sound", !settings_.Bool("Play_Sound"));
    session_->board.settings.PlaySound = settings_.Bool("Play_Sound");
  }));
  play->addSeparator();
  AddCommand(play, Cmd::CreateBookmark, tr("&Create Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
    records::CreateBookmark(session_->board);
    CommandAction(Cmd::RestoreBookmark)->setEnabled(true);
  });
  AddCommand(play, Cmd::RestoreBookmark, tr("Re&store Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
    session_->RestoreBookmark1Click();
    LayoutTable();
  });
  play->addSeparator();
  QAction* finder = AddCommand(play, Cmd::CardFinder, tr("Card &Finder..."), QKeySequence(Qt::CTRL | Qt::Key_B),
                               [this] { modes_->ToggleCardFinder(); });
  finder->setCheckable(true);
  modes_->CardFinderShown = [finder](bool shown) { finder->setChecked(shown); };
  AddHiddenCommand(AddCommand(play, Cmd::FindCardShortcut, tr("Find Card Shortcut"), QKeySequence(Qt::CTRL | Qt::Key_V),
                              [this] { modes_->ArmCardSearch(); }));

  QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
  AddCommand(viewMenu, Cmd::DetailedStatistics, tr("&Detailed Statistics..."), QKeySequence(Qt::CTRL | Qt::Key_F3),
             [this] { ShowDetailedStatistics(); });

  sequenceMenu_ = menuBar()->addMenu(tr("Sequence"));
  auto addSequence = [this](const QString& text, std::function<void()> run) {
    QAction* a = sequenceMenu_->addAction(text);
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] { RunCommand(run); });
    return a;
  };
  addSequence(tr("Manage Sequences..."), [this] { ManageSequences(); });
  addSequence(tr("Statistics..."), [this] { ShowSequenceStatistics(); });
  addSequence(tr("Log..."), [this] { ShowSequenceLog(); });
  addSequence(tr("Hi-Scores..."), [this] { ShowSequenceHiScores(); });
  addSequence(tr("Score History..."), [this] { ShowSequenceScoreHistory(); });
  sequenceMenu_->addSeparator();
  sequenceStateAction_ = addSequence(tr("Current State..."), [this] { ShowSequenceState(true); });
  sequenceStateAction_->setEnabled(false);
  ApplySequenceMenuVisibility();

  QMenu* options = menuBar()->addMenu(tr("&Options"));
  AddCommand(options, Cmd::Options, tr("&Options..."), QKeySequence(Qt::CTRL | Qt::Key_T), [this] { ShowOptions(); });
  options->addSeparator();
  AddCommand(options, Cmd::ModifyRules, tr("&Modify Rules..."), QKeySequence(Qt::CTRL | Qt::Key_U), [this] {
    session_->ModifyRules1Click();
    LayoutTable();
  });
  options->addSeparator();
  QMenu* sizes = options->addMenu(tr("Card &Size"));
  const std::pair<const char*, CardSize> sizeItems[] = {{QT_TR_NOOP("&Small"), CardSize::Small},
                                                        {QT_TR_NOOP("&Normal"), CardSize::Normal},
                                                        {QT_TR_NOOP("&Large"), CardSize::Large}};
  for (const auto& [text, size] : sizeItems) {
    QAction* a = sizes->addAction(tr(text));
    a->setCheckable(true);
    a->setChecked(CardSetState().CurrentCardSize == size);
    connect(a, &QAction::triggered, this, [this, size = size] { SetCardSize(size); });
    sizeActions_.push_back(a);
  }
  // Both commands are disabled while they run.
  auto sizeCommand = [this](Cmd command, bool increase) {
    return [this, command, increase] {
      QAction* a = CommandAction(command);
      a->setEnabled(false);
      StartedCardSets().ChangeCardSizeFromMenu(increase);
      a->setEnabled(true);
    };
  };
  AddHiddenCommand(AddCommand(sizes, Cmd::IncreaseCardSize, tr("Increase CardSize"),
                              QKeySequence(Qt::CTRL | Qt::Key_Semicolon), sizeCommand(Cmd::IncreaseCardSize, true)));
  AddHiddenCommand(AddCommand(sizes, Cmd::DecreaseCardSize, tr("Decrease CardSize"),
                              QKeySequence(Qt::CTRL | Qt::Key_Period), sizeCommand(Cmd::DecreaseCardSize, false)));
  AddHiddenCommand(AddCommand(options, Cmd::NVidia, tr("NVidia"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), [this] {
    const bool on = !settings_.Bool("NVIDIA2");
    settings_.SetBool("NVIDIA2", on);
    session_->board.prompts->Information((on ? tr("NVIDIA mode is ON. Please restart TOLVAR Solitaire Collection")
                             : tr("NVIDIA mode is OFF. Please restart TOLVAR Solitaire Collection"))
                             .toStdString());
  }));
  BuildLanguageAndStyleMenus(options);
  options->addSeparator();
  // Both act through their check marks; like every command they first resume a paused game.
  QAction* toolbar = AddCommand(options, Cmd::ToolBar, tr("&Toolbar"), {}, [] {});
  toolbar->setCheckable(true);
  toolbar->setChecked(settings_.Bool("ToolBar"));
  QAction* status = AddCommand(options, Cmd::StatusBar, tr("&Status Bar"), {}, [] {});
  status->setCheckable(true);
  status->setChecked(settings_.Bool("StatusBar"));
  options->addSeparator();
  AddCommand(options, Cmd::FullScreen, tr("Full Screen"), QKeySequence(Qt::Key_F11), [this] { modes_->ToggleFullScreen(); });

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  AddCommand(help, Cmd::Contents, tr("&Contents..."), {}, [this] { ShowHelpTopic(kHelpContents); });
  AddCommand(help, Cmd::GameHelp, tr("GameHelp"), QKeySequence(Qt::Key_F1), [this, &s] { ShowGameHelp(s.GameType); });
  AddCommand(help, Cmd::QuickStart, tr("&Quick Start"), {}, [this] { ShowHelpTopic(kHelpQuickStart); });
  AddCommand(help, Cmd::HowTo, tr("&How To..."), {}, [this] { ShowHelpTopic(kHelpHowTo); });
  help->addSeparator();
  AddCommand(help, Cmd::About, tr("&About..."), {}, [this] {
    QMessageBox::about(this, kProductName,
                       "<b>Quillon</b><br>" + tr("Version %1").arg("2.4") + "<br>" + tr("A solitaire collection."));
  });

  // Hints of the commands shown in the status bar while the mouse is over them.
  const std::pair<Cmd, const char*> hints[] = {
      {Cmd::NewGame, QT_TR_NOOP("Deal a new game")},
      {Cmd::RestartGame, QT_TR_NOOP("Play the same deal again")},
      {Cmd::SelectSolitaire, QT_TR_NOOP("Choose the game to play")},
      {Cmd::OpenGame, QT_TR_NOOP("Open a saved game")},
      {Cmd::SaveGame, QT_TR_NOOP("Save the game")},
      {Cmd::Exit, QT_TR_NOOP("Leave Quillon")},
      {Cmd::Undo, QT_TR_NOOP("Take back the last move")},
      {Cmd::Redo, QT_TR_NOOP("Make the move taken back again")},
      {Cmd::ShowNextMove, QT_TR_NOOP("Show a possible move")},
      {Cmd::ShowSolution, QT_TR_NOOP("Play the rest of the game as the solver would win it")},
      {Cmd::Autoplay, QT_TR_NOOP("Move cards to the foundations automatically")},
      {Cmd::Options, QT_TR_NOOP("Change the options")},
      {Cmd::GameHelp, QT_TR_NOOP("The rules of the game")},
      {Cmd::EstimateChances, QT_TR_NOOP("How often a deal like this one, from what you can see, can be won")},
  };
  for (const auto& [command, hint] : hints) {
    QAction* a = CommandAction(command);
    a->setStatusTip(tr(hint));
    a->setToolTip(a->text().remove('&').remove("..."));
  }

  // The pile information is written into the menu bar at its right end, sized to its whole text.
  pileInfo_ = new QLabel(menuBar());
  pileInfo_->setFont(menuBar()->font());
  pileInfo_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pileInfo_->hide();
  menuBar()->installEventFilter(this);
  for (QMenu* m : menuBar()->findChildren<QMenu*>())
    connect(m, &QMenu::aboutToShow, this, &TMain_F::RefreshMenuState);
  // A shortcut first refreshes the commands' states, so that it acts on the position as it is.
  qApp->installEventFilter(this);
  ApplyMenuLook();
}

void TMain_F::BuildLanguageAndStyleMenus(QMenu* options) {
  languageAtStart_ = CurrentLanguageCode();
  languageMenu_ = options->addMenu(tr("Language"));
  languageMenu_->menuAction()->setVisible(false);
  auto* languages = new QActionGroup(languageMenu_);
  for (const InterfaceLanguage& language : AvailableLanguages(TranslationsFolder(paths_.ProgramFolder))) {
    QAction* a = languageMenu_->addAction(QString::fromUtf8(language.Name));
    a->setCheckable(true);
    a->setChecked(language.Code == languageAtStart_);
    languages->addAction(a);
    connect(a, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
  }
  styleMenu_ = options->addMenu(tr("Select Style"));
  styleMenu_->menuAction()->setVisible(false);
  auto* styles = new QActionGroup(styleMenu_);
  const QString running = RunningStyleName();
  for (const QString& name : QStyleFactory::keys()) {
    QAction* a = styleMenu_->addAction(name);
    a->setCheckable(true);
    a->setChecked(name.compare(running, Qt::CaseInsensitive) == 0);
    styles->addAction(a);
    connect(a, &QAction::triggered, this, [this, name] { SelectStyle(name); });
  }
}

void TMain_F::ChooseLanguage(const InterfaceLanguage& language) {
  settings_.SetString("LocalizerExt", language.Extension);
  store_.Write("Cards", "LocalizerExt", language.Extension);
  if (language.Code == languageAtStart_) return;  // the language this run already speaks
  const QString text =
      tr("For the language change to take effect, the %1 must be restarted. Click OK to restart %1.").arg(kProductName);
  if (session_->board.prompts->Choose(kProductName, text.toStdString(), {tr("OK").toStdString()}) != 0) return;
  restartRequested_ = true;
  closing_ = true;  // agreed to: the exit question is not asked again
  close();
}

void TMain_F::SelectStyle(const QString& name) {
  settings_.SetString("InterfaceStyle", name.toStdString());
  UseInterfaceStyle(store_, name);
  ApplyMenuLook();
}

bool TMain_F::RefreshBeforeShortcut(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence pressed(key->keyCombination());
  for (const auto& [command, action] : actions_)
    if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
      RefreshMenuState();
      break;
    }
  return false;
}

// ---- Toolbar --------------------------------------------------------------------------------------

ToolbarOptions TMain_F::ToolbarOptionsFromSettings() const {
  ToolbarOptions o;
  o.Look = ToolbarLookOf(settings_.Bool("OfficeLook"), settings_.Bool("OldTBStyle"));
  o.Large = settings_.Bool("Large Buttons");
  o.Flat = settings_.Bool("Flat Buttons");
  o.Hints = settings_.Bool("Show Hints");
  o.Locked = settings_.Bool("LockToolbar");
  return o;
}

void TMain_F::BuildToolBar() {
  toolbar_ = new TMainToolBar([this](int code) { return ActionOfButton(code); }, this);
  toolbar_->SetOptions(ToolbarOptionsFromSettings());
  SetToolbarButtons();
  RestoreToolbarPosition();
  toolbar_->setVisible(settings_.Bool("ToolBar"));
  QAction* shown = CommandAction(Cmd::ToolBar);
  connect(shown, &QAction::toggled, toolbar_, &QToolBar::setVisible);
  // The toolbar's own close box (floating) unticks the item.
  connect(toolbar_, &QToolBar::visibilityChanged, shown, [this, shown](bool visible) {
    if (!isMinimized() && isVisible()) shown->setChecked(visible);
  });
  toolbarTimer_.setSingleShot(true);
  toolbarTimer_.setInterval(20);
  connect(&toolbarTimer_, &QTimer::timeout, this, &TMain_F::RebuildToolBar);
}

void TMain_F::RebuildToolBar() {
  const std::string_view section = toolbar_->PositionSection();
  toolbar_->SetOptions(ToolbarOptionsFromSettings());
  // Another implementation: it comes back where it was last time.
  if (toolbar_->PositionSection() != section) {
    RestoreToolbarPosition();
    // Shown or hidden as the "&Toolbar" item says, whatever the restored state held.
    toolbar_->setVisible(CommandAction(Cmd::ToolBar)->isChecked());
  }
  SetToolbarButtons();
  ApplyMenuLook();
  LayoutTable();
}

void TMain_F::RestoreToolbarPosition() {
  // The dock edge, or the floating place, as the main window's state records it; an implementation
  // that has no place yet starts at the top.
  const auto state = store_.Read(toolbar_->PositionSection(), "State");
  if (!state || !restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state))))
    addToolBar(Qt::TopToolBarArea, toolbar_);
}

void TMain_F::SaveToolbarPosition() {
  const std::string_view section = toolbar_->PositionSection();
  store_.Write(section, "State", saveState().toBase64().toStdString());
  store_.Write(section, "Area", std::to_string(static_cast<int>(toolBarArea(toolbar_))));
}

bool TMain_F::CustomizeToolbar() {
  GameSession& s = *session_;
  TCustDlg dialog(toolbar_->Buttons(), s.CollectStatisticsQueue, settings_.Bool("DW"), settings_.Bool("EW"), this);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings_.SetBool("DW", dialog.WarnDisabled());
  settings_.SetBool("EW", dialog.WarnEnabled());
  if (dialog.Buttons() == toolbar_->Buttons()) return false;
  s.CollectStatisticsQueue = dialog.CollectState();
  settings_.SetString("tbconf", FormatToolbarConf(dialog.Buttons()));
  toolbarTimer_.start();
  return true;
}

void TMain_F::SetToolbarButtons() {
  toolbar_->SetButtons(ParseToolbarConf(settings_.String("tbconf")));
  // "Show Next Move" on the toolbar suspends the statistics from the next deal.
  const std::vector<int>& codes = toolbar_->Buttons();
  session_->CollectStatisticsQueue = CollectStatisticsWithToolbar(
      session_->CollectStatisticsQueue, std::find(codes.begin(), codes.end(), kShowNextMoveButton) != codes.end());
}

QMenu* TMain_F::createPopupMenu() {
  // Right click on the toolbar or its dock.
  auto* menu = new QMenu(this);
  const bool office = settings_.Bool("OfficeLook");
  auto toggle = [this, menu](const QString& text, const char* key) {
    QAction* a = menu->addAction(text);
    a->setCheckable(true);
    a->setChecked(settings_.Bool(key));
    connect(a, &QAction::toggled, this, [this, key](bool on) {
      settings_.SetBool(key, on);
      toolbarTimer_.start();
    });
    return a;
  };
  toggle(tr("Use flat toolbar buttons"), "Flat Buttons")->setVisible(!office);
  toggle(tr("Use large toolbar buttons"), "Large Buttons");
  QMenu* style = menu->addMenu(tr("Toolbar style"));
  auto* looks = new QActionGroup(style);
  const std::pair<const char*, ToolbarLook> lookItems[] = {{QT_TR_NOOP("Office Look"), ToolbarLook::OfficeLook},
                                                           {QT_TR_NOOP("Windows Classic"), ToolbarLook::WindowsClassic},
                                                           {QT_TR_NOOP("Old Style"), ToolbarLook::OldStyle}};
  const ToolbarLook current = ToolbarLookOf(office, settings_.Bool("OldTBStyle"));
  for (const auto& [text, look] : lookItems) {
    QAction* a = style->addAction(tr(text));
    a->setCheckable(true);
    a->setChecked(look == current);
    looks->addAction(a);
    connect(a, &QAction::triggered, this, [this, look = look] { SetToolbarLook(look); });
  }
  QAction* oldStyle = toggle(tr("&Old-style toolbar"), "OldTBStyle");
  oldStyle->setVisible(false);
  oldStyle->setEnabled(!settings_.Machine().EightBit);
  toggle(tr("&Show tool tips"), "Show Hints");
  toggle(tr("Lock toolbar"), "LockToolbar");
  menu->addSeparator();
  connect(menu->addAction(tr("&Customize toolbar...")), &QAction::triggered, this, [this] { CustomizeToolbar(); });
  return menu;
}

void TMain_F::SetToolbarLook(ToolbarLook look) {
  const bool moved = ToolbarLookOf(settings_.Bool("OfficeLook"), settings_.Bool("OldTBStyle")) != look;
  // Each implementation keeps its own position: the old one's is written before the switch.
  if (moved) SaveToolbarPosition();
  settings_.SetBool("OfficeLook", look == ToolbarLook::OfficeLook);
  settings_.SetBool("OldTBStyle", look == ToolbarLook::OldStyle);
  toolbarTimer_.start();
}

// ---- Menu looks and state --------------------------------------------------------------------------

void TMain_F::ApplyMenuLook() {
  const bool icons = settings_.Bool("MenuIcons");
  for (const auto& [command, action] : actions_) action->setIconVisibleInMenu(icons);
  // Items at least a line of text and 8 pixels high.
  const int height = fontMetrics().height() + 8;
  const bool xp = settings_.Bool("MenuXP") && settings_.String("InterfaceStyle") == "Windows";
  const QString itemHeight = QString("QMenu::item { min-height: %1px; }").arg(height);
  if (xp) {
    // The flat Office XP look: a white menu with a grey icon column and framed blue highlights.
    menuBar()->setStyleSheet(
        "QMenuBar { background: #f5f4f0; border-bottom: 1px solid #c8c5bd; }"
        "QMenuBar::item { padding: 3px 8px; background: transparent; }"
        "QMenuBar::item:selected { background: #c1d2ee; border: 1px solid #316ac5; }");
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
      m->setStyleSheet(itemHeight +
                       "QMenu { background: #ffffff; border: 1px solid #8a867a; }"
                       "QMenu::item { padding: 3px 24px 3px 30px; border: 1px solid transparent; }"
                       "QMenu::item:selected { background: #c1d2ee; border: 1px solid #316ac5; color: black; }"
                       "QMenu::item:disabled { color: #a0a0a0; }"
                       "QMenu::separator { height: 1px; background: #c5c2b8; margin: 2px 2px 2px 28px; }");
  } else {
    menuBar()->setStyleSheet({});
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setStyleSheet({});
  }
}

void TMain_F::RefreshMenuState() {
  GameSession& s = *session_;
  const TBoard& b = s.board;
  const bool running = b.GameStarted() == 1;
  bool undo = false, redo = false;
  switch (s.UndoRedo_option) {
    case 0: break;
    case 1:
      undo = b.OneMoveUndo;
      redo = b.OneMoveRedo;
      break;
    default:
      undo = b.MIndex >= 0;
      redo = b.MIndex + 1 < static_cast<int>(b.AllMoves.size());
  }
  CommandAction(Cmd::Undo)->setEnabled(running && undo);
  CommandAction(Cmd::Redo)->setEnabled(running && redo);
  CommandAction(Cmd::Pause)->setEnabled(running || paused_);
  CommandAction(Cmd::CollectToFoundations)->setEnabled(s.CollectToFoundationsEnabled());
  if (!running) {
    for (Cmd c : {Cmd::SaveGame, Cmd::SaveAs, Cmd::CreateBookmark, Cmd::RestoreBookmark, Cmd::ShowNextMove})
      CommandAction(c)->setEnabled(false);
  } else {
    CommandAction(Cmd::CreateBookmark)->setEnabled(s.FCanSave);
  }
  CommandAction(Cmd::ShowSolution)->setEnabled(SolutionKnown());
  CommandAction(Cmd::EstimateChances)
      ->setEnabled(s.Shuffled && !b.Decks().empty() && !paused_ && solver::Unsupported(s).empty());
  recentMenu_->setEnabled(!groups_.RecentList.empty());
  CommandAction(Cmd::ModifyRules)->setEnabled(s.ModifyRulesEnabled());
  sequenceStateAction_->setEnabled(records_->SequenceActive());
}

void TMain_F::ApplySequenceMenuVisibility() {
  sequenceMenu_->menuAction()->setVisible(!settings_.Bool("Hide Sequence Menu"));
}

void TMain_F::SetCommandEnabled(GameCommand command, bool enabled) {
  static constexpr std::pair<GameCommand, Cmd> kCommands[] = {
      {GameCommand::NewGame, Cmd::NewGame},       {GameCommand::RestartGame, Cmd::RestartGame},
      {GameCommand::SaveGame, Cmd::SaveGame},     {GameCommand::SaveAs, Cmd::SaveAs},
      {GameCommand::CreateBookmark, Cmd::CreateBookmark}, {GameCommand::RestoreBookmark, Cmd::RestoreBookmark},
      {GameCommand::Undo, Cmd::Undo},             {GameCommand::Redo, Cmd::Redo},
      {GameCommand::Pause, Cmd::Pause},           {GameCommand::ShowNextMove, Cmd::ShowNextMove},
  };
  for (const auto& [g, c] : kCommands)
    if (g == command)
      if (QAction* a = CommandAction(c)) a->setEnabled(enabled);
}

void TMain_F::SetAutoplayCommand(bool visible, bool checked) {
  QAction* a = CommandAction(Cmd::Autoplay);
  a->setVisible(visible);
  a->setChecked(checked);
}

void TMain_F::SetHelpCaption(const std::string& caption) {
  if (QAction* a = CommandAction(Cmd::GameHelp)) a->setText(Q(caption));
}

}  // namespace quillon
