// The status bar: player, redeals, score, the tip or notice, the clock; the pile information beside
// the menus; the caption and the busy cursor.
#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

#include "shell/main_window.h"
#include "shell/main_window_parts.h"

namespace quillon {

using namespace window_parts;

namespace {

// The system's currency symbol when it is one character (not "?"), else a blank.
QString CurrencySign() {
  const QString sign = QLocale().currencySymbol(QLocale::CurrencySymbol);
  return sign.size() == 1 && sign != "?" ? sign : QString(" ");
}

QString ClockText(double days) {
  if (days < 0) days = 0;
  const long long seconds = static_cast<long long>(std::floor(days * 86400.0 + 1e-6));
  return QString("%1:%2:%3  ")
      .arg(seconds / 3600)
      .arg((seconds / 60) % 60, 2, 10, QChar('0'))
      .arg(seconds % 60, 2, 10, QChar('0'));
}

// The tip's panel: one line that takes the space left; a text longer than that ends in an ellipsis
// and is shown whole as the panel's tool tip.
class TipPanel : public QLabel {
 public:
  using QLabel::QLabel;
  QSize minimumSizeHint() const override { return QSize(4, QLabel::minimumSizeHint().height()); }
  QSize sizeHint() const override { return minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    setToolTip(shown == text() ? QString() : text());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
  }
};

}  // namespace

void TMain_F::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  for (int i = 0; i < 5; ++i) {
    panels_[i] = i == 3 ? new TipPanel(this) : new QLabel(this);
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
  panels_[0]->setText(
      tr("Player: %1")
          .arg(Q(records::PlayerShownName(players_.Count() ? players_.CurrentName() : records::kDefaultPlayerName))));
  const int redealsLeft = b.Rotation_Number() - b.Rotation_Counter();
  if (b.Rotation_Number() == kUnlimitedRedeals) {
    panels_[1]->setText(tr("Redeals: Unlimited"));
    panels_[1]->setVisible(true);
  } else if (b.Rotation_Number() > 0 && b.Rotation_Counter() >= 0) {
    panels_[1]->setText(tr("Redeals: %1").arg(std::max(0, redealsLeft)));
    panels_[1]->setVisible(true);
  } else {
    panels_[1]->setVisible(false);
  }
  panels_[2]->setVisible(b.Score() != kNoScore);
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
  // The count beside the menus follows the cards that moved (or is gone with the game dealt over it).
  session_->board.RefreshPileInfo();
  if (pileInfo_) PlacePileInfo();
}

void TMain_F::PlacePileInfo() {
  pileInfo_->setText(Q(session_->board.CardsInDeckInfoString));
  pileInfo_->adjustSize();
  const QMenuBar* bar = menuBar();
  pileInfo_->move(bar->width() - pileInfo_->width() - 4, (bar->height() - pileInfo_->height()) / 2);
  pileInfo_->setVisible(!pileInfo_->text().isEmpty() && session_->board.settings.ShowPileInfo);
}

void TMain_F::UpdateClock() {
  if (!panels_[4]) return;
  const TBoard& b = session_->board;
  QString text;
  if (paused_)
    text = tr("Paused ");
  else if (b.GameStarted() != 1)
    text = "0:00:00  ";
  else
    text = ClockText(b.Now() - b.StartTime);
  if (panels_[4]->text() != text) panels_[4]->setText(text);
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

}  // namespace quillon
