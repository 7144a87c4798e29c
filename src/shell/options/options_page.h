#pragma once

// One page of the options dialog. A page fills its controls from the settings when the dialog
// opens, writes them back when OK is pressed, and may act itself at one of the steps of OK (the
// pages that rebuild pictures). A page plugs into the dialog with one line in
// TOptions::BuildPages (options_dialog.cpp).

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "config/settings.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QSlider;

namespace quillon {

class BoardView;
class CardSetController;
class GameGroups;
class GameSession;
class TCustomGamesList;
struct AppPaths;

// The steps of OK, in the order they run.
enum class OptionsStep {
  Suspend = 1,           // card painting and input suspended
  CardSets,              // card set, card movement, automatic sizing, card size
  ToolbarAndMenu,        // button size and flatness, sequence menu, tips, lock, tray, undo, menus
  Layout,                // layout, table, animation, shadows, messages and confirmations
  BackgroundAndRecords,  // background, games in the log, speeds, random card sets, pile info
  ToolbarStyle,          // the toolbar look
  CardBack,              // the card back
  ShortcutsAndTable,     // right button, desktop entries, the table background re-applied
  Favorites,             // the favourites group
  Resume,                // card painting and input resumed
};

// What the pages read and call while the dialog is open. The window fills it.
struct OptionsContext {
  Settings& settings;  // the run's settings; OK writes into them
  const AppPaths& paths;
  GameSession& session;
  BoardView& view;
  GameGroups& groups;
  TCustomGamesList& customs;
  // The statistics collection state queued for the next deal (0 off, 1 on, 2 and 3 fixed).
  int collectStatisticsQueue = 1;
  // The card sets (the Card Sets page applies its choice through them).
  CardSetController* cardSets = nullptr;
  // "Show Game Status Indicator": not stored, off at every start.
  bool includeImages = false;
  // The program the desktop entries start.
  QString executable{};
  // The interface language chosen on the Interface page when it is not this run's (its "LocalizerExt"
  // extension; empty: unchanged). The window stores it and asks to restart once the dialog is closed.
  std::string chosenLanguage{};

  // Controls that act at once.
  std::function<void()> ClearStatistics{};
  std::function<void()> ClearRecentGames{};
  std::function<void()> CustomizeSounds{};
  std::function<bool()> CustomizeToolbar{};  // true when the buttons changed
  std::function<void()> FavoritesChanged{};  // the favourites group was changed
  std::function<void(int)> QueueCollectStatistics{};
  std::function<void(bool)> SetAutoPlayForAllGames{};  // true: on
};

class OptionsPage : public QWidget {
  Q_OBJECT
 public:
  OptionsPage(const QString& title, QWidget* parent = nullptr);

  QString Title() const { return title_; }
  // Fills the controls (the dialog's opening).
  virtual void Fill(const OptionsContext& context);
  // The dialog is on screen.
  virtual void Shown() {}
  // Writes the controls' values into the settings (OK).
  virtual void Store(OptionsContext& context);
  // The page's own work at a step of OK; `before` holds the settings as they were at opening.
  virtual void Apply(OptionsStep /*step*/, OptionsContext& /*context*/, const Settings& /*before*/) {}
  // Whether anything on the page was changed since it was filled.
  virtual bool Changed() const;
  // Breaks the captions of check boxes and radio buttons wider than `width` pixels into lines, and
  // lets such labels wrap, so that a long translation makes the page taller instead of wider.
  void WrapLongCaptions(int width);

  // The file filter of the picture choosers: every picture type that can be read, then all files.
  static QString PictureFilter();
  // Where a picture chooser opens: the folder last used when it still exists, else `fallback` (the
  // desktop's pictures folder), else the home folder.
  static QString PictureStartFolder(const std::string& stored, const QString& fallback);

 protected:
  // Controls bound to one setting each: filled from it and stored into it by the base class.
  QCheckBox* BindCheck(const char* key, const QString& text, const char* name);
  // A group of radio buttons whose index is the setting's value (a Boolean is 0 or 1).
  QButtonGroup* BindRadios(const char* key, const QList<QAbstractButton*>& buttons);
  QSlider* BindSlider(const char* key, int min, int max, const char* name);
  // Any control: `get` reads it, `set` shows a value (Booleans as 0 or 1).
  void Bind(const char* key, std::function<int32_t()> get, std::function<void(int32_t)> set);

 private:
  struct Binding {
    std::string key;
    std::function<int32_t()> get;
    std::function<void(int32_t)> set;
    int32_t filled = 0;
  };
  QString title_;
  std::vector<Binding> bindings_;
};

}  // namespace quillon
