#pragma once

namespace quillon {

// The window's commands. Each has one action, shared by its menu item, its toolbar button and its
// shortcut.
enum class Cmd {
  NewGame,
  RestartGame,
  SelectShuffle,
  SelectSolitaire,
  OpenGame,
  SaveGame,
  SaveAs,
  AddToFavorites,
  RandomGame,
  Exit,
  Undo,
  Redo,
  Pause,
  ShowNextMove,
  Autoplay,
  CollectToFoundations,
  PlaySound,
  CreateBookmark,
  RestoreBookmark,
  DetailedStatistics,
  Options,
  ModifyRules,
  IncreaseCardSize,
  DecreaseCardSize,
  NVidia,
  ToolBar,
  StatusBar,
  FullScreen,
  Contents,
  GameHelp,
  QuickStart,
  HowTo,
  About,
  CardFinder,
  FindCardShortcut,
  ShowSolution,
  EstimateChances,
};

}  // namespace quillon
