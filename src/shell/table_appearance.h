#pragma once

#include <QObject>
#include <QSize>

#include <memory>

#include "presentation/table_background.h"

namespace quillon {

class BoardView;
class GameSession;
class Settings;
class TCustomGamesList;

// The window's side of backgrounds and card backs: keeps the table background and the picture back
// in step with the settings, the window size, the card size and each deal.
class TableAppearance : public QObject {
  Q_OBJECT
 public:
  TableAppearance(Settings& settings, GameSession& session, BoardView& view, const PictureFolders& folders,
                  const TCustomGamesList* customs, QObject* parent = nullptr);

  TableBackground& Background() { return *background_; }
  const PictureFolders& Folders() const { return background_->Folders(); }

  // End of the window's creation: the background (its first fit happens before the first paint)
  // and the card back.
  void Start();
  // The table area changed (window resize, status bar shown or hidden, new deal).
  void TableResized(QSize tableArea);
  // The cards changed size or set: the picture back is rebuilt and the back applied again.
  void CardSizeChanged();
  // Before a deal: the random background and card back.
  void RandomChoices();
  // After the options dialog's OK: the background, then the card back, from the settings.
  void ApplyBackgroundSettings();
  void ApplyCardBackSettings() { ApplyCardBack(); }

 private:
  void ApplyCardBack();
  void ApplyBackground();
  QSize LayoutOfGame() const;

  Settings& settings_;
  GameSession& session_;
  BoardView& view_;
  const TCustomGamesList* customs_;
  std::unique_ptr<TableBackground> background_;
  QSize tableArea_;
};

}  // namespace quillon
