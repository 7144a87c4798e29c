/*
 * Plays each sound event through a QSoundEffect that reads its own private copy of the sound
 * image, kept in a temporary folder. Each event id, and the preview, has a Prepared slot holding
 * an image and its effect. SetLive rebuilds the event slots from the tables, and Prepare leaves a
 * slot alone when its image has not changed. Start stops whatever is playing, so current_ names
 * the one effect started here that may be playing.
 */
#include "presentation/sound_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "audio/wave.h"
#include "io/binary_io.h"

namespace quillon {

SoundPlayer::SoundPlayer(const QString& programFolder, QObject* parent)
    : QObject(parent), programFolder_(programFolder), live_(audio::SoundTables::Defaults()) {
  // Checked only once. Without an output, Prepare records images but makes no effects, so Play and
  // Preview do nothing.
  hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
  live_.LoadAll(BuiltIns());
  SetLive(live_);
}

SoundPlayer::~SoundPlayer() { StopAll(); }

audio::BuiltInSounds SoundPlayer::BuiltIns() const {
  const std::filesystem::path folder = (programFolder_ + "/Sounds").toStdString();
  return [folder](const std::string& name) { return ReadWholeFile(folder / (name + ".wav"), audio::kMaxWaveFileSize); };
}

void SoundPlayer::SetLive(audio::SoundTables tables) {
  StopAll();
  live_ = std::move(tables);
  for (const audio::SoundEventRecord& e : live_.events)
    if (e.NodeType == audio::kNodeEvent) Prepare(events_[e.id], e.SoundResource);
}

bool SoundPlayer::Load(const std::filesystem::path& file) {
  audio::SoundTables tables = live_;
  // The copy becomes live even when the file was only partly readable; whole only goes back to the
  // caller.
  const bool whole = audio::LoadSoundAssignments(file, tables, BuiltIns());
  SetLive(std::move(tables));
  return whole;
}

bool SoundPlayer::Save(const std::filesystem::path& file) const { return audio::SaveSoundAssignments(file, live_); }

void SoundPlayer::Prepare(Prepared& slot, const audio::SoundImage& image) {
  // A slot that has no effect only because there is no output is not retried.
  if (slot.image == image && (slot.effect || !hasOutput_)) return;
  // The effect about to be deleted must not stay in current_, where Start and Playing would touch
  // it.
  if (slot.effect == current_) StopAll();
  delete slot.effect;
  slot.effect = nullptr;
  if (!slot.file.isEmpty()) QFile::remove(slot.file);
  slot.file.clear();
  slot.image = image;
  // A null image, no output or a temporary folder that could not be made all leave the slot
  // holding the image but no effect.
  if (!image || !hasOutput_ || !folder_.isValid()) return;
  // QSoundEffect reads its sound from a URL: the checked image goes to a private file of its own,
  // never rewritten (the effect caches by name), so what plays is exactly what was checked.
  const QString path = folder_.filePath(QString("sound-%1.wav").arg(++files_));
  QFile out(path);
  // A failed or short write leaves this image with no effect.
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(image->data()), static_cast<qint64>(image->size())) !=
          static_cast<qint64>(image->size()))
    return;
  out.close();
  slot.file = path;
  slot.effect = new QSoundEffect(this);
  slot.effect->setSource(QUrl::fromLocalFile(path));
}

void SoundPlayer::Start(QSoundEffect* effect) {
  if (current_ && current_ != effect) current_->stop();
  current_ = effect;
  // Stopping before playing restarts an effect that is already playing from its beginning.
  effect->stop();
  effect->play();
}

void SoundPlayer::Play(SoundEvent event) {
  const auto it = events_.find(static_cast<int>(event));
  if (it != events_.end() && it->second.effect) Start(it->second.effect);
}

bool SoundPlayer::Preview(const audio::SoundImage& image) {
  Prepare(preview_, image);
  if (!preview_.effect) return false;
  Start(preview_.effect);
  return true;
}

bool SoundPlayer::Playing() const { return current_ && current_->isPlaying(); }

void SoundPlayer::StopAll() {
  if (current_) current_->stop();
  current_ = nullptr;
}

}  // namespace quillon
