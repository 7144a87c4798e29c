#include "shell/interface_style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "config/settings.h"

namespace quillon {

namespace {

QString AvailableName(const QString& name) {
  for (const QString& key : QStyleFactory::keys())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return key;
  return {};
}

}  // namespace

bool InterfaceStyleChosen(SettingsBackend& store) { return store.Read("Cards", "InterfaceStyle").has_value(); }

void ApplyInterfaceStyle(SettingsBackend& store) {
  const auto chosen = store.Read("Cards", "InterfaceStyle");
  if (!chosen) return;
  const QString name = AvailableName(QString::fromStdString(*chosen));
  if (!name.isEmpty()) QApplication::setStyle(name);
}

void UseInterfaceStyle(SettingsBackend& store, const QString& name) {
  const QString available = AvailableName(name);
  if (available.isEmpty()) return;
  store.Write("Cards", "InterfaceStyle", available.toStdString());
  QApplication::setStyle(available);
}

QString RunningStyleName() {
  const QString running = QApplication::style() ? QApplication::style()->name() : QString();
  const QString name = AvailableName(running);
  return name.isEmpty() ? running : name;
}

}  // namespace quillon
