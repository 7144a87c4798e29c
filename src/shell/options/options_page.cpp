#include "shell/options/options_page.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSlider>

namespace quillon {

OptionsPage::OptionsPage(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {}

QString OptionsPage::PictureFilter() { return tr("All (*.bmp *.jpg *.jpeg);;Bitmaps (*.bmp);;JPEG (*.jpg *.jpeg)"); }

void OptionsPage::Bind(const char* key, std::function<int32_t()> get, std::function<void(int32_t)> set) {
  bindings_.push_back({key, std::move(get), std::move(set)});
}

QCheckBox* OptionsPage::BindCheck(const char* key, const QString& text, const char* name) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(name);
  Bind(key, [box] { return box->isChecked() ? 1 : 0; }, [box](int32_t v) { box->setChecked(v != 0); });
  return box;
}

QButtonGroup* OptionsPage::BindRadios(const char* key, const QList<QAbstractButton*>& buttons) {
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < buttons.size(); ++i) group->addButton(buttons[i], i);
  Bind(key, [group] { return std::max(0, group->checkedId()); },
       [group](int32_t v) {
         if (QAbstractButton* b = group->button(v)) b->setChecked(true);
       });
  return group;
}

QSlider* OptionsPage::BindSlider(const char* key, int min, int max, const char* name) {
  auto* slider = new QSlider(Qt::Horizontal, this);
  slider->setObjectName(name);
  slider->setRange(min, max);
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  // Room for its seven steps, whatever length the translated captions beside it take.
  slider->setMinimumWidth(fontMetrics().averageCharWidth() * 14);
  Bind(key, [slider] { return slider->value(); }, [slider](int32_t v) { slider->setValue(v); });
  return slider;
}

void OptionsPage::Fill(const OptionsContext& context) {
  for (Binding& b : bindings_) {
    b.filled = context.settings.Int(b.key);
    b.set(b.filled);
  }
}

void OptionsPage::Store(OptionsContext& context) {
  Settings& s = context.settings;
  for (const Binding& b : bindings_) {
    const auto def = FindSetting(s.Machine(), "Cards", b.key);
    if (def && def->Type == SettingType::Boolean)
      s.SetBool(b.key, b.get() != 0);
    else
      s.SetInt(b.key, b.get());
  }
}

bool OptionsPage::Changed() const {
  for (const Binding& b : bindings_)
    if (b.get() != b.filled) return true;
  return false;
}

}  // namespace quillon
