#pragma once

#include <QDialog>

namespace quillon {

// "Properties" of a custom background or card back: its name, file, creation time, size and
// dimensions.
class PicturePropertiesDialog : public QDialog {
  Q_OBJECT
 public:
  PicturePropertiesDialog(const QString& name, const QString& file, const QString& dimensions,
                          QWidget* parent = nullptr);

  // "12 KB": the size in kilobytes, rounded.
  static QString SizeText(qint64 bytes);
  // The locale's short date, a blank, its short time.
  static QString CreatedText(const QDateTime& created);
};

}  // namespace quillon
