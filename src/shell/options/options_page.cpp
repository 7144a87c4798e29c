#include "shell/options/options_page.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace quillon {

OptionsPage::OptionsPage(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {}

QString OptionsPage::PictureFilter() {
  // Every kind of picture this Qt reads (its plug-ins decide: PNG, GIF, WebP...).
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + QString::fromLatin1(format);
  patterns.removeDuplicates();
  return tr("Pictures (%1)").arg(patterns.join(' ')) + ";;" + tr("All files (*)");
}

QString OptionsPage::PictureStartFolder(const std::string& stored, const QString& fallback) {
  const QString folder = QString::fromStdString(stored);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QFileInfo(fallback).isDir() ? fallback : QDir::homePath();
}

void OptionsPage::Bind(const char* key, std::function<int32_t()> get, std::function<void(int32_t)> set) {
  bindings_.push_back({key, std::move(get), std::move(set)});
}

QCheckBox* OptionsPage::BindCheck(const char* key, const QString& text, const char* name) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(name);
  Bind(
      key, [box] { return box->isChecked() ? 1 : 0; }, [box](int32_t v) { box->setChecked(v != 0); });
  return box;
}

QButtonGroup* OptionsPage::BindRadios(const char* key, const QList<QAbstractButton*>& buttons) {
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < buttons.size(); ++i) group->addButton(buttons[i], i);
  Bind(
      key, [group] { return std::max(0, group->checkedId()); },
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
  Bind(
      key, [slider] { return slider->value(); }, [slider](int32_t v) { slider->setValue(v); });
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

namespace {

// `text` in lines of at most `width` pixels, broken between words (a longer word keeps its line).
QString BrokenIntoLines(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(QString(longer).remove('&')) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join('\n');
}

}  // namespace

void OptionsPage::WrapLongCaptions(int width) {
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
    const QString text = QString(b->text()).replace('\n', ' ');
    if (b->fontMetrics().horizontalAdvance(QString(text).remove('&')) > width)
      b->setText(BrokenIntoLines(text, b->fontMetrics(), width));
  }
  for (QLabel* label : findChildren<QLabel*>())
    if (!label->wordWrap() && label->fontMetrics().horizontalAdvance(label->text()) > width) label->setWordWrap(true);
}

bool OptionsPage::Changed() const {
  for (const Binding& b : bindings_)
    if (b.get() != b.filled) return true;
  return false;
}

}  // namespace quillon
