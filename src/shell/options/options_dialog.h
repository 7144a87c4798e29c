#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "shell/options/options_page.h"

class QTabWidget;

namespace quillon {

// The options dialog: one tab per page. OK writes every page into the settings, then runs the steps
// of OK in order; at each step the window applies what it owns (`applyStep`) and every page does its
// own part.
class TOptions : public QDialog {
  Q_OBJECT
 public:
  using StepHandler = std::function<void(OptionsStep, const Settings& before)>;

  TOptions(OptionsContext& context, StepHandler applyStep, QWidget* parent = nullptr);

  void accept() override;
  const std::vector<OptionsPage*>& Pages() const { return pages_; }
  OptionsPage* Page(const QString& title) const;
  bool PageChanged(const QString& title) const;
  QTabWidget* Tabs() const { return tabs_; }
  // The size the pages ask for, and that size within a screen's work area (less a window frame).
  QSize NaturalSize() const;
  QSize SizeFor(QSize workArea) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPages();
  void FitToScreen();
  void AddPage(OptionsPage* page);

  OptionsContext& context_;
  const Settings opened_;  // the settings as they were when the dialog opened
  StepHandler applyStep_;
  QTabWidget* tabs_ = nullptr;
  std::vector<OptionsPage*> pages_;
  bool shown_ = false;
};

}  // namespace quillon
