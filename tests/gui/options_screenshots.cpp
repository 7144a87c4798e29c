// Not a test: every page of the options dialog, opened from a real window on a fresh home, saved as a
// picture for looking at.
//   options_screenshots OUTPUT_FOLDER [LANGUAGE] [WIDTHxHEIGHT]
// LANGUAGE is a language code ("ENGL", "FREN", "GERM", "ITAL"; default English); the screen is
// 1024 x 768 unless given. Runs offscreen on a screen of that size.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "config/settings.h"
#include "presentation/program_folder.h"
#include "presentation/svg_card_decks.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/options/card_sets_page.h"
#include "shell/options/options_dialog.h"

using namespace quillon;

namespace {

void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A file name from a tab's caption: letters and digits only.
QString FileName(const QString& caption) {
  QString name;
  for (QChar c : caption)
    if (c.isLetterOrNumber()) name += c.toLower();
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("options-shots");
  const std::string language = argc > 2 ? argv[2] : "ENGL";
  const QString screen = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString("1024x768");
  const int width = screen.section('x', 0, 0).toInt(), height = screen.section('x', 1, 1).toInt();
  QDir().mkpath(out);
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  // The offscreen platform with one screen of the size asked for.
  const QString config = home.path() + "/screen.json";
  QFile json(config);
  if (!json.open(QIODevice::WriteOnly)) return 1;
  json.write(QString(R"({"screens": [{"name": "shot", "x": 0, "y": 0, "width": %1, "height": %2,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  json.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());

  QApplication app(argc, argv);
  if (!InstallLanguage(language, TranslationsFolder(ProgramFolder()))) {
    std::fprintf(stderr, "no catalogue for %s\n", language.c_str());
    return 1;
  }
  MemorySettingsBackend store;
  store.Write("Cards", "Game", "108");
  store.Write("Cards", "Confirm_On_Exit", "0");
  auto window = std::make_unique<TMain_F>(AppPaths::Resolve(), store);
  window->resize(width * 3 / 4, height * 3 / 4);
  window->show();
  Settle(200);
  std::printf("screen %d x %d\n", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height());

  int status = 0;
  QTimer::singleShot(0, window.get(), [&] {
    auto* dialog = qobject_cast<TOptions*>(QApplication::activeModalWidget());
    if (!dialog) {
      status = 1;
      return;
    }
    Settle(300);
    std::printf("dialog %d x %d (minimum %d x %d)\n", dialog->width(), dialog->height(),
                dialog->minimumSizeHint().width(), dialog->minimumSizeHint().height());
    for (int i = 0; i < dialog->Tabs()->count(); ++i) {
      dialog->Tabs()->setCurrentIndex(i);
      if (auto* sets = qobject_cast<CardSetsPage*>(dialog->Tabs()->widget(i))) {
        QElapsedTimer t;
        t.start();
        while (!sets->Listed() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
      }
      Settle(300);
      const QString file = QString("%1/%2-%3.png")
                               .arg(out, QString::fromStdString(language).toLower(),
                                    QString::number(i + 1) + "-" + FileName(dialog->Tabs()->tabText(i)));
      dialog->grab().save(file);
      std::printf("%s\n", qPrintable(file));
      // The Card Sets page again with the first desktop deck chosen, for its description.
      if (auto* sets = qobject_cast<CardSetsPage*>(dialog->Tabs()->widget(i)))
        for (const TCardSetRec& rec : sets->lbSetStringList())
          if (IsSvgCardSet(rec.ID) && sets->SelectSet(rec.ID)) {
            Settle(300);
            const QString deck = QString(file).replace(".png", "-desktopdeck.png");
            dialog->grab().save(deck);
            std::printf("%s\n", qPrintable(deck));
            break;
          }
    }
    dialog->reject();
  });
  window->ShowOptions();
  window->close();
  return status;
}
