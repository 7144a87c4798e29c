#pragma once

// Opens the options dialog on a real window, works its controls by their names and presses OK or
// Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <functional>

#include "shell/options/options_dialog.h"
#include "window_fixture.h"

namespace quillon::test {

class OptionsFixture : public WindowFixture {
 protected:
  // Runs `act` on the open dialog, then presses OK (or Cancel).
  void WithOptions(const std::function<void(TOptions&)>& act, bool ok = true) {
    bool ran = false;
    QTimer::singleShot(0, window.get(), [&] {
      auto* dialog = qobject_cast<TOptions*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      ran = true;
      act(*dialog);
      if (ok) dialog->accept(); else dialog->reject();
    });
    window->ShowOptions();
    EXPECT_TRUE(ran);
  }

  template <typename T = QWidget>
  static T* Control(TOptions& dialog, const char* name) {
    T* w = dialog.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // Sets a control by its name: a check box or radio button (0 or 1), a slider, a drop-down's
  // index, a group box's n-th radio button, a spin box or a line edit.
  static void Set(TOptions& dialog, const char* name, int value) {
    QWidget* w = Control(dialog, name);
    if (!w) return;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(value != 0);
    else if (auto* s = qobject_cast<QSlider*>(w)) s->setValue(value);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(value);
    else if (auto* sp = qobject_cast<QSpinBox*>(w)) sp->setValue(value);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(QString::number(value));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      const auto radios = g->findChildren<QRadioButton*>();
      ASSERT_LT(value, radios.size()) << name;
      radios[value]->setChecked(true);
    } else ADD_FAILURE() << name << " is not a control the test knows";
  }
  // The value a control shows, read the way Set writes it.
  static int Get(TOptions& dialog, const char* name) {
    QWidget* w = Control(dialog, name);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked();
    if (auto* s = qobject_cast<QSlider*>(w)) return s->value();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
    if (auto* sp = qobject_cast<QSpinBox*>(w)) return sp->value();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toInt();
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      const auto radios = g->findChildren<QRadioButton*>();
      for (int i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked()) return i;
    }
    return -1;
  }
};

// The options dialog of a Klondike window, opened on one of its picture pages (Background, Card
// Backs): the page's messages and questions are collected in `messages`, and every question is
// answered yes.
template <typename Page>
class PicturePageFixture : public OptionsFixture {
 protected:
  void SetUp() override {
    UseKlondikeHome();
    Open(true);
  }

  // Runs `act` on the page (shown, so that its tree is built), then presses OK (or Cancel).
  void WithPage(const std::function<void(Page&)>& act, bool ok = true) {
    WithOptions([&](TOptions& d) {
      auto* page = d.findChild<Page*>();
      ASSERT_NE(page, nullptr);
      d.Tabs()->setCurrentWidget(page);
      page->Message = [this](const QString& text) { messages << text; };
      page->Confirm = [this](const QString& text) {
        messages << text;
        return true;
      };
      act(*page);
    }, ok);
  }
  QStringList messages;
};

}  // namespace quillon::test
