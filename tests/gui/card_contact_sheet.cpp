// Draws the built-in card set at the three fixed sizes onto one sheet, for looking at.
// Usage: card_contact_sheet [output.png [zoom]]
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

#include "presentation/card_images.h"

using namespace quillon;

namespace {

// Lays out 13 columns by 8 rows: faces 1 to 52 in four rows of 13, the 13 backs in row 4, the
// slots from 67 in rows 5 and 6 at 12 per row, and the looks in row 7. Building the table is timed
// and printed before DrawAll renders every slot.
QImage SheetFor(CardSize size) {
  const QSize card = CardPixelSize(size);
  const int gap = 6, columns = 13;
  const int rows = 4 + 1 + 2 + 1;  // faces, backs, markers (67..90 in two rows), looks
  QImage sheet(columns * (card.width() + gap) + gap, rows * (card.height() + gap) + gap,
               QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0x1E, 0x6E, 0x3A));
  QElapsedTimer timer;
  timer.start();
  CardImages().Build(size);
  std::printf("%dx%d: table built in %.1f ms\n", card.width(), card.height(), timer.nsecsElapsed() / 1e6);
  const auto images = CardImageTable::DrawAll(card);
  QPainter p(&sheet);
  auto place = [&](int row, int column, const QImage& image) {
    p.drawImage(gap + column * (card.width() + gap), gap + row * (card.height() + gap), image);
  };
  for (int slot = 1; slot <= 52; ++slot) place((slot - 1) / 13, (slot - 1) % 13, images[slot]);
  for (int back = 1; back <= 13; ++back) place(4, back - 1, images[BackSlot(back)]);
  for (int slot = 67; slot <= kCardImageSlots; ++slot) place(5 + (slot - 67) / 12, (slot - 67) % 12, images[slot]);
  p.end();

  // The looks of a few cards as the table shows them: plain, selected, highlighted, finished.
  const QColor table(0x1E, 0x6E, 0x3A);
  int column = 0;
  // Four slots get four looks each, except BackSlot(13), which gets only the selected look: 3 × 4
  // + 1 = 13 pictures, filling the 13 columns. Each picture is first drawn over the table colour,
  // because the selection and the tint act on that composed, opaque picture.
  for (int slot : {FaceSlot(3, 13), FaceSlot(4, 1), FaceSlot(1, 7), BackSlot(13)}) {
    for (int look = 0; look < 4; ++look) {
      if (slot == BackSlot(13) && look != 1) continue;
      QImage composed(card, QImage::Format_ARGB32_Premultiplied);
      composed.fill(table);
      QPainter cp(&composed);
      cp.drawImage(0, 0, images[slot]);
      if (look == 3) cp.drawImage(0, 0, images[kFinishedOverlaySlot]);
      cp.end();
      if (look == 1) ApplySelection(composed, images[kCardShapeMaskSlot]);
      if (look == 2) ApplyHighlightTint(composed);
      QPainter sp(&sheet);
      sp.drawImage(gap + column * (card.width() + gap), gap + 7 * (card.height() + gap), composed);
      ++column;
    }
  }
  return sheet;
}

}  // namespace

// Picks the offscreen platform unless QT_QPA_PLATFORM is already set, so the tool runs without a
// display. The three sheets are stacked top to bottom at the widest sheet's width. A zoom below 1,
// or one atoi cannot parse, becomes 1, and FastTransformation repeats pixels so edges stay sharp.
// Returns 1 if the file cannot be written.
int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("card_sheet.png");
  const int zoom = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  QImage sheets[3] = {SheetFor(CardSize::Small), SheetFor(CardSize::Normal), SheetFor(CardSize::Large)};
  int width = 0, height = 0;
  for (const QImage& s : sheets) {
    width = std::max(width, s.width());
    height += s.height();
  }
  QImage all(width, height, QImage::Format_ARGB32_Premultiplied);
  all.fill(QColor(0x14, 0x50, 0x28));
  QPainter p(&all);
  int y = 0;
  for (const QImage& s : sheets) {
    p.drawImage(0, y, s);
    y += s.height();
  }
  p.end();
  if (zoom > 1) all = all.scaled(all.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!all.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("wrote %s\n", qPrintable(out));
  return 0;
}
