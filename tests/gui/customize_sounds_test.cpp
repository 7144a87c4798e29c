// "Customize Sounds": the tree of events, the list of each event's sounds, files refused or taken,
// and what OK, Cancel and "Restore Default" leave in the player.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "audio/wave.h"
#include "presentation/sound_player.h"
#include "presentation/ui/customize_sounds_dialog.h"

namespace quillon {
namespace {

class CustomizeSounds : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString WriteFile(const QString& name, const std::vector<uint8_t>& bytes) {
    QFile f(folder.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return f.fileName();
  }
  QStringList ListTexts(const CustomizeSoundsDialog& d) {
    QStringList out;
    for (int i = 0; i < d.SoundList()->count(); ++i) out << d.SoundList()->itemText(i);
    return out;
  }

  QTemporaryDir folder;
  SoundPlayer player{QUILLON_PROGRAM_DATA};
};

TEST_F(CustomizeSounds, ListsTheEventsAndTheirSounds) {
  CustomizeSoundsDialog d(player);
  ASSERT_EQ(d.Tree()->topLevelItemCount(), 1);
  const QTreeWidgetItem* group = d.Tree()->topLevelItem(0);
  EXPECT_EQ(group->text(0), "Game Events");
  EXPECT_TRUE(group->isExpanded());
  QStringList events;
  for (int i = 0; i < group->childCount(); ++i) events << group->child(i)->text(0);
  EXPECT_EQ(events, QStringList({"Card Flip", "Card Move", "Game is Won", "Recollect a Deck", "Shuffle",
                                 "Start Card Dragging", "Turn a Deck", "Turn Stock Card", "You Are Stuck"}))
      << events.join(", ").toStdString();
  // The group has no sounds.
  EXPECT_EQ(d.Tree()->currentItem(), group);
  EXPECT_FALSE(d.SoundList()->isEnabled());
  EXPECT_EQ(d.SoundList()->count(), 0);

  d.SelectEvent(4);
  EXPECT_TRUE(d.SoundList()->isEnabled());
  EXPECT_EQ(ListTexts(d), QStringList({"(None)", "Standard Sound 1", "Standard Sound 2"}));
  EXPECT_EQ(d.SoundList()->currentText(), "Standard Sound 1");
  d.SelectEvent(9);
  EXPECT_EQ(ListTexts(d), QStringList({"(None)", "Standard Sound"}));
}

TEST_F(CustomizeSounds, OkHandsTheChoicesToThePlayerAndCancelDropsThem) {
  ASSERT_TRUE(player.Live().Event(4)->SoundResource) << "the built-in sounds are missing";
  {
    CustomizeSoundsDialog d(player);
    d.SelectEvent(4);
    d.SoundList()->setCurrentIndex(2);
    emit d.SoundList()->activated(2);
    EXPECT_EQ(d.Working().Event(4)->SoundListID, 9);
    d.SelectEvent(2);
    emit d.SoundList()->activated(0);
    EXPECT_EQ(d.Working().Event(2)->SoundListID, 1);
    EXPECT_FALSE(d.Working().Event(2)->SoundResource);
    d.reject();
  }
  EXPECT_EQ(player.Live().Event(4)->SoundListID, 8);
  EXPECT_EQ(player.Live().Event(2)->SoundListID, 2);
  {
    CustomizeSoundsDialog d(player);
    d.SelectEvent(4);
    emit d.SoundList()->activated(2);
    d.accept();
  }
  EXPECT_EQ(player.Live().Event(4)->SoundListID, 9);
  EXPECT_EQ(player.Live().Element(9)->value, "CARDDEAL");
  EXPECT_TRUE(player.Live().Event(4)->SoundResource);
  {
    CustomizeSoundsDialog d(player);
    d.SelectEvent(4);
    EXPECT_EQ(d.SoundList()->currentText(), "Standard Sound 2");
    d.findChild<QPushButton*>("RestoreDefault")->click();
    EXPECT_EQ(d.Working().Event(4)->SoundListID, 8);
    EXPECT_EQ(d.Tree()->currentItem(), d.Tree()->topLevelItem(0));
    d.accept();
  }
  EXPECT_EQ(player.Live().Event(4)->SoundListID, 8);
}

TEST_F(CustomizeSounds, BrowseRefusesFilesThatCannotBePlayedWhole) {
  const std::vector<uint8_t> good = audio::EncodeWave(1, 22050, 16, std::vector<float>(500, 0.1f));
  std::vector<uint8_t> cut(good.begin(), good.end() - 100);
  const QString cutFile = WriteFile("cut.wav", cut);
  const QString textFile = WriteFile("notes.wav", {'h', 'e', 'l', 'l', 'o'});
  QFile huge(folder.filePath("huge.wav"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write(reinterpret_cast<const char*>(good.data()), 44);
  ASSERT_TRUE(huge.resize(static_cast<qint64>(audio::kMaxWaveFileSize) + 4096));
  huge.close();

  CustomizeSoundsDialog d(player);
  QStringList refusals;
  QString chosen;
  d.ChooseFile = [&chosen] { return chosen; };
  d.Refuse = [&refusals](const QString& text) { refusals << text; };
  d.SelectEvent(3);
  for (const QString& file : {cutFile, textFile, huge.fileName(), folder.filePath("missing.wav")}) {
    chosen = file;
    d.Browse();
  }
  ASSERT_EQ(refusals.size(), 4);
  EXPECT_TRUE(refusals[0].contains("\"cut.wav\" is damaged: its sound data is cut short.")) << refusals[0].toStdString();
  EXPECT_TRUE(refusals[1].contains("is not a WAVE sound file")) << refusals[1].toStdString();
  EXPECT_TRUE(refusals[2].contains("too large")) << refusals[2].toStdString();
  EXPECT_TRUE(refusals[3].contains("cannot be read")) << refusals[3].toStdString();
  EXPECT_EQ(d.Working().Event(3)->SoundListID, 5);
  EXPECT_EQ(ListTexts(d), QStringList({"(None)", "Standard Sound"}));

  // A good file is listed, chosen and held in memory.
  chosen = WriteFile("good.wav", good);
  d.Browse();
  EXPECT_EQ(refusals.size(), 4);
  EXPECT_EQ(d.SoundList()->count(), 3);
  EXPECT_EQ(d.SoundList()->currentData().toInt(), 6);
  EXPECT_EQ(d.SoundList()->itemData(2, Qt::ToolTipRole).toString(), chosen);
  EXPECT_EQ(d.Working().Event(3)->SoundListID, 6);
  ASSERT_TRUE(d.Working().Event(3)->SoundResource);
  EXPECT_EQ(*d.Working().Event(3)->SoundResource, good);
  d.accept();
  EXPECT_EQ(player.Live().Element(6)->value, chosen.toStdString());
  // The next time the dialog lists the chosen file.
  CustomizeSoundsDialog again(player);
  again.SelectEvent(3);
  EXPECT_EQ(again.SoundList()->count(), 3);
  EXPECT_EQ(again.SoundList()->currentData().toInt(), 6);
}

}  // namespace
}  // namespace quillon
