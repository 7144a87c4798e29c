#include "shell/desktop_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "presentation/picture_files.h"

namespace quillon {

namespace {

// An Exec argument in double quotes, with the characters the desktop entry format reserves
// escaped, so that a folder name never turns into another command or argument.
QString QuoteArgument(const QString& arg) {
  QString quoted = "\"";
  for (const QChar c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  // A percent sign is a field code unless doubled.
  return quoted.replace('%', "%%");
}

// Values of a desktop entry escape a backslash and line breaks.
QString EscapeValue(const QString& v) {
  QString out = v;
  out.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
  return out;
}

QString UnescapeValue(const QString& raw) {
  QString v;
  for (int i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\' || i + 1 == raw.size()) {
      v += raw[i];
      continue;
    }
    const QChar n = raw[++i];
    if (n == 's') v += ' ';
    else if (n == 'n') v += '\n';
    else if (n == 't') v += '\t';
    else if (n == 'r') v += '\r';
    else if (n == '\\') v += '\\';
    else v += QString('\\') + n;
  }
  return v;
}

QString Folder(DesktopPlace place) {
  return QStandardPaths::writableLocation(place == DesktopPlace::Desktop ? QStandardPaths::DesktopLocation
                                                                         : QStandardPaths::ApplicationsLocation);
}

}  // namespace

QString DesktopEntryFile(DesktopPlace place) { return Folder(place) + "/Quillon.desktop"; }

QString DesktopEntryText(const QString& executable, const QString& iconFile) {
  QString text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Quillon\n"
      "Comment=Solitaire card games\n"
      "Exec=" + EscapeValue(QuoteArgument(executable)) + "\n";
  if (!iconFile.isEmpty()) text += "Icon=" + EscapeValue(iconFile) + "\n";
  text += "Terminal=false\nCategories=Game;CardGame;\n";
  return text;
}

QString DesktopEntryProgram(const QString& text) {
  for (const QString& line : text.split('\n')) {
    if (!line.startsWith("Exec=")) continue;
    const QString value = UnescapeValue(line.mid(5).trimmed());
    QString program;
    if (value.startsWith('"')) {
      for (int i = 1; i < value.size() && value[i] != '"'; ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        program += value[i];
      }
    } else {
      program = value.section(' ', 0, 0);
    }
    return program.replace("%%", "%");
  }
  return {};
}

bool HasDesktopEntry(DesktopPlace place, const QString& executable) {
  QFile file(DesktopEntryFile(place));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QString program = DesktopEntryProgram(QString::fromUtf8(file.read(64 * 1024)));
  return !program.isEmpty() && QFileInfo(program).canonicalFilePath() == QFileInfo(executable).canonicalFilePath();
}

bool CreateDesktopEntry(DesktopPlace place, const QString& executable, const QString& iconFile) {
  const QString path = DesktopEntryFile(place);
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!SaveFileBytes(path, DesktopEntryText(executable, iconFile).toUtf8())) return false;
  // Desktops start only the entries marked executable.
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
  return true;
}

bool RemoveDesktopEntry(DesktopPlace place, const QString& executable) {
  // An entry that starts another program is not ours to remove.
  if (!HasDesktopEntry(place, executable)) return true;
  return QFile::remove(DesktopEntryFile(place));
}

}  // namespace quillon
