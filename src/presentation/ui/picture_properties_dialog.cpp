#include "presentation/ui/picture_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

#include "presentation/picture_files.h"

namespace quillon {

QString PicturePropertiesDialog::SizeText(qint64 bytes) {
  return tr("%1 KB").arg(std::llround(double(bytes) / 1024.0));
}

QString PicturePropertiesDialog::CreatedText(const QDateTime& created) {
  const QLocale locale;
  return locale.toString(created.date(), QLocale::ShortFormat) + ' ' + locale.toString(created.time(), QLocale::ShortFormat);
}

PicturePropertiesDialog::PicturePropertiesDialog(const QString& name, const QString& file, const QString& dimensions,
                                                 QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Properties"));
  const PictureFileFacts facts = FileFacts(file);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* fileLabel = new QLabel(this);
  fileLabel->setObjectName("lbFile");
  const int room = 320;
  fileLabel->setText(fileLabel->fontMetrics().elidedText(file, Qt::ElideMiddle, room));
  fileLabel->setToolTip(file);
  fileLabel->setMinimumWidth(room);
  form->addRow(tr("Name:"), new QLabel(name, this));
  form->addRow(tr("File:"), fileLabel);
  form->addRow(tr("Created:"), new QLabel(CreatedText(facts.Created), this));
  form->addRow(tr("Size:"), new QLabel(SizeText(facts.Size), this));
  form->addRow(tr("Dimensions:"), new QLabel(dimensions, this));
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace quillon
