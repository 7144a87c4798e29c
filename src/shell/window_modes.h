#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QMainWindow;
class QKeyEvent;
class QMenu;
class QSystemTrayIcon;

namespace quillon {

class TBoard;
class TCard;
class TDeck;

// "Press F11 to exit full screen": a dark strip over the window that fades away by itself.
class TdlgF11Tip final : public QWidget {
  Q_OBJECT
 public:
  explicit TdlgF11Tip(QWidget* over);
  // One 40 ms step: full opacity for 14 steps, then fading; closed (and deleted) at the 33rd.
  void Tick();
  int Ticks() const { return ticks_; }
  int Alpha() const { return alpha_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int ticks_ = 0;
  int alpha_ = 200;
};

// "Card Finder": a 4 x 13 grid with a button for each face that lies face up and reachable on the
// table; a button highlights the cards of its face.
class TfmAnalyzeHand final : public QWidget {
  Q_OBJECT
 public:
  TfmAnalyzeHand(TBoard& board, QWidget* mainWindow);
  // Shows the buttons of the faces that can be seen now.
  void Refresh();
  // Suit 1 clubs .. 4 spades, rank 1 ace .. 13 king.
  QAbstractButton* Button(int suit, int rank) const;
  // Puts the window at the main window's right edge, below its menu.
  void Place(int topOffset);

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TBoard& board_;
  QWidget* main_;
  std::array<QAbstractButton*, 52> buttons_{};
};

// The main window's modes beside the game: full screen with its tip, the notification-area icon
// (minimising to it and restoring), the card finder window and the two-key card search.
class WindowModes final : public QObject {
  Q_OBJECT
 public:
  struct Host {
    std::function<void()> PauseIfPossible;  // minimising pauses a running game
    std::function<void()> Resume;           // restoring resumes it
    std::function<void(bool)> ClockRunning;  // the status bar clock stops while minimised
    std::function<void()> FullScreenChanged;
    std::function<void()> Exit;              // the icon menu's "E&xit"
    std::function<bool()> PileInfo;          // the pile-info setting, switched off in full screen
    std::function<void(bool)> SetPileInfo;
    std::function<bool()> MinimizeToTray;    // "Minimize to Taskbar Tray"
  };
  WindowModes(QMainWindow& window, TBoard& board, Host host);
  ~WindowModes() override;

  // ---- Full screen
  void ToggleFullScreen();
  bool FullScreen() const { return fullScreen_; }
  // The window's frame as it was before full screen (what the close stores), else its frame now.
  QRect PlacementFrame() const;
  // Maximised, or full screen entered from a maximised window.
  bool PlacementMaximized() const;
  TdlgF11Tip* Tip() const { return tip_; }

  // ---- Minimise and the notification-area icon ("Minimize to Taskbar Tray")
  static bool TrayAvailable();
  void Minimize();
  // The window state changed (called from the window's change event).
  void WindowStateChanged();
  void Restore();
  QSystemTrayIcon* TrayIcon() const { return tray_; }

  // ---- Card finder
  void ToggleCardFinder();
  TfmAnalyzeHand* CardFinder() const { return finder_; }
  void RefreshCardFinder();
  // Called when the finder window opens or closes (the menu item's check mark).
  std::function<void(bool)> CardFinderShown;

  // ---- The space bar: deals from the stock when its top card is face down or it is empty, as a
  // click on it would. False when it did nothing.
  bool DealFromStock(TDeck* stock);

  // ---- Keyboard card search ("Find Card Shortcut"): rank key, then suit key.
  void ArmCardSearch();
  bool CardSearchArmed() const { return searchArmed_; }
  // Takes the key when a search is armed; true when it did.
  bool CardSearchKey(const QKeyEvent& event);
  // Offered the cards a search found, in table order, after they were highlighted; true when one
  // was taken (keyboard play focuses it).
  std::function<bool(TCard*)> CardFound;

 private:
  void RemoveTrayIcon();

  QMainWindow& window_;
  TBoard& board_;
  Host host_;
  // Full screen: what leaving restores.
  bool fullScreen_ = false;
  QRect savedGeometry_, savedFrame_;
  Qt::WindowStates savedState_;
  bool savedStatusBar_ = true;
  bool savedPileInfo_ = true;
  QPointer<TdlgF11Tip> tip_;
  // Minimising.
  bool minimized_ = false;
  Qt::WindowStates stateBeforeMinimize_;
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* trayMenu_ = nullptr;
  QPointer<TfmAnalyzeHand> finder_;
  // The search: armed, and the rank once its key was pressed (-1 before).
  bool searchArmed_ = false;
  int searchRank_ = -1;
  // The cards a search lit (by card number), put out when the timer ends; keys go on meanwhile.
  std::vector<int> searchLit_;
  QTimer searchLight_;
  void EndSearchLight();
};

}  // namespace quillon
