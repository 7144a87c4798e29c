#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>

#include "audio/sound_tables.h"
#include "platform/sound.h"

class QSoundEffect;

namespace quillon {

// Plays the events' sounds through QtMultimedia. Every assigned sound is held in memory (the live
// tables); when it is assigned, its checked image is handed to a QSoundEffect, which decodes it
// once, so that playing never reads a file and never waits. A machine without an audio output
// plays nothing and says nothing.
class SoundPlayer final : public QObject, public Sound {
  Q_OBJECT
 public:
  // programFolder: where the built-in sounds are ("Sounds/<NAME>.wav").
  explicit SoundPlayer(const QString& programFolder, QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Reads the built-in sounds from the program folder.
  audio::BuiltInSounds BuiltIns() const;

  const audio::SoundTables& Live() const { return live_; }
  // Replaces the live tables (the sound dialog's OK); the events whose sound changed are prepared anew.
  void SetLive(audio::SoundTables tables);
  // "sound.dat": read at start-up (false when it is damaged), written at the close.
  [[nodiscard]] bool Load(const std::filesystem::path& file);
  bool Save(const std::filesystem::path& file) const;

  // Sound: plays the event's sound when it has one, cutting off the one playing.
  void Play(SoundEvent event) override;

  // Plays an image whatever the events hold (the sound dialog's play button); false when nothing
  // can play it.
  bool Preview(const audio::SoundImage& image);
  // A sound started here is still playing.
  bool Playing() const;
  void StopAll();
  // An audio output exists.
  bool HasOutput() const { return hasOutput_; }

 private:
  struct Prepared {
    audio::SoundImage image;
    QSoundEffect* effect = nullptr;
    QString file;  // the effect's copy of the image
  };
  // The effect for an image, made when the image is new.
  void Prepare(Prepared& slot, const audio::SoundImage& image);
  void Start(QSoundEffect* effect);

  QString programFolder_;
  audio::SoundTables live_;
  bool hasOutput_ = false;
  QTemporaryDir folder_;
  int files_ = 0;
  std::map<int, Prepared> events_;  // by event id
  Prepared preview_;
  QSoundEffect* current_ = nullptr;
};

}  // namespace quillon
