#include "shell/options/statistics_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillon {

namespace {

constexpr int kMinLog = 1;
constexpr int kMaxLog = 10000;

}  // namespace

StatisticsPage::StatisticsPage(OptionsContext& context, QWidget* parent) : OptionsPage(tr("Statistics"), parent) {
  auto* layout = new QVBoxLayout(this);

  auto* stats = new QGroupBox(tr("Statistics"), this);
  auto* statsLayout = new QVBoxLayout(stats);
  collect_ = new QCheckBox(tr("Collect statistics"), stats);
  collect_->setObjectName("cbCollectStatistics");
  // The choice is queued for the next deal at once.
  connect(collect_, &QCheckBox::clicked, this, [&context](bool on) {
    context.collectStatisticsQueue = on ? 1 : 0;
    if (context.QueueCollectStatistics) context.QueueCollectStatistics(context.collectStatisticsQueue);
  });
  statsLayout->addWidget(collect_);
  auto* clear = new QPushButton(tr("Clear Statistics..."), stats);
  clear->setObjectName("btClearStatistics");
  clear->setEnabled(static_cast<bool>(context.ClearStatistics));
  connect(clear, &QPushButton::clicked, this, [&context] {
    if (context.ClearStatistics) context.ClearStatistics();
  });
  statsLayout->addWidget(clear, 0, Qt::AlignLeft);
  layout->addWidget(stats);

  auto* log = new QGroupBox(tr("Game log"), this);
  auto* logLayout = new QHBoxLayout(log);
  logLayout->addWidget(new QLabel(tr("Games in the log:"), log));
  maxLog_ = new QSpinBox(log);
  maxLog_->setObjectName("udMaxLog");
  maxLog_->setRange(kMinLog, kMaxLog);
  maxLog_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  maxLog_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // Whatever is typed stays digits; a number past the range is taken at its nearest end.
  Bind("MaxLog", [this] { return maxLog_->value(); },
       [this](int32_t v) { maxLog_->setValue(v < kMinLog || v > kMaxLog ? kMaxLog : v); });
  logLayout->addWidget(maxLog_);
  logLayout->addStretch();
  layout->addWidget(log);

  auto* recent = new QGroupBox(tr("Recently played games"), this);
  auto* recentLayout = new QVBoxLayout(recent);
  auto* clearRecent = new QPushButton(tr("Clear the list of recently played games"), recent);
  clearRecent->setObjectName("btClearRecent");
  connect(clearRecent, &QPushButton::clicked, this, [&context] {
    if (context.ClearRecentGames) context.ClearRecentGames();
  });
  recentLayout->addWidget(clearRecent, 0, Qt::AlignLeft);
  layout->addWidget(recent);
  layout->addStretch();
}

void StatisticsPage::Fill(const OptionsContext& context) {
  OptionsPage::Fill(context);
  // States 2 and 3 are fixed by a sequence run and cannot be changed here.
  collect_->setChecked(context.collectStatisticsQueue == 1);
  collect_->setEnabled(context.collectStatisticsQueue == 0 || context.collectStatisticsQueue == 1);
}

}  // namespace quillon
