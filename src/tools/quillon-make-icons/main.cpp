// quillon-make-icons OUTDIR: draws Quillon's application icon into the hicolor theme layout:
//   OUTDIR/icons/hicolor/scalable/apps/org.quillon.Quillon.svg
//   OUTDIR/icons/hicolor/<N>x<N>/apps/org.quillon.Quillon.png   (16 to 512)
// The same drawing code makes the vector and the pixel versions: a green table with two fanned cards,
// the ace of spades in front of a red-backed card.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr const char* kIconName = "org.quillon.Quillon";
// Draw, Card and Spade all work in this 256-unit square; WritePng scales by size / kUnits, so at
// 16 pixels the 240-unit table becomes 15 pixels.
constexpr double kUnits = 256.0;  // the drawing's coordinate space

QPainterPath Spade(QPointF c, double s) {
  // A spade of height about 2 s around c: two lobes meeting in a point at the top, and a stem.
  QPainterPath p;
  p.moveTo(c.x(), c.y() - s);
  p.cubicTo(c.x() + 0.25 * s, c.y() - 0.55 * s, c.x() + 0.95 * s, c.y() - 0.25 * s, c.x() + 0.9 * s, c.y() + 0.25 * s);
  p.cubicTo(c.x() + 0.85 * s, c.y() + 0.7 * s, c.x() + 0.25 * s, c.y() + 0.75 * s, c.x() + 0.06 * s, c.y() + 0.4 * s);
  // The right half runs from the tip over the lobe, in to the stem at half-width 0.06 s, then
  // flares to 0.4 s at the base, c.y() + s, so the shape is exactly 2 s tall.
  p.cubicTo(c.x() + 0.1 * s, c.y() + 0.75 * s, c.x() + 0.25 * s, c.y() + 0.95 * s, c.x() + 0.4 * s, c.y() + s);
  p.lineTo(c.x() - 0.4 * s, c.y() + s);
  p.cubicTo(c.x() - 0.25 * s, c.y() + 0.95 * s, c.x() - 0.1 * s, c.y() + 0.75 * s, c.x() - 0.06 * s, c.y() + 0.4 * s);
  p.cubicTo(c.x() - 0.25 * s, c.y() + 0.75 * s, c.x() - 0.85 * s, c.y() + 0.7 * s, c.x() - 0.9 * s, c.y() + 0.25 * s);
  // This curve mirrors the first one with x negated and ends at the tip, making the path symmetric
  // about c.x().
  p.cubicTo(c.x() - 0.95 * s, c.y() - 0.25 * s, c.x() - 0.25 * s, c.y() - 0.55 * s, c.x(), c.y() - s);
  p.closeSubpath();
  return p;
}

// save and restore keep this card's translation, rotation and clip from leaking into the next card
// Draw paints.
void Card(QPainter& p, QPointF centre, double angle, bool face) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  // Centred on the origin, so rotate() turns the card about its own centre.
  const QRectF r(-58, -80, 116, 160);
  // A soft shadow under the card.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // Drawn before the card so the card covers most of it; the offset is in the rotated frame, so
  // the shadow turns with the card.
  p.drawRoundedRect(r.translated(4, 6), 12, 12);
  p.setPen(QPen(QColor(0x50, 0x50, 0x58), 2));
  p.setBrush(face ? QColor(0xfb, 0xfb, 0xf7) : QColor(0xf4, 0xf0, 0xe8));
  p.drawRoundedRect(r, 12, 12);
  if (face) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1c, 0x24));
    // With s = 34 the centre spade spans y from -32 to 36.
    p.drawPath(Spade(QPointF(0, 2), 34));
    QFont f("DejaVu Serif");
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1c, 0x1c, 0x24));
    p.drawText(QRectF(-52, -78, 34, 36), Qt::AlignCenter, "A");
    // The small spade, 18 units tall, sits under the "A" box in the top-left corner.
    p.drawPath(Spade(QPointF(-35, -30), 9));
  } else {
    // The back: a red panel with a diamond lattice.
    const QRectF panel = r.adjusted(10, 10, -10, -10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa8, 0x1c, 0x2c));
    p.drawRoundedRect(panel, 6, 6);
    p.setClipRect(panel);
    p.setPen(QPen(QColor(0xe0, 0x90, 0x90), 3));
    // Each step draws two 45-degree diagonals, since both span the panel height across and down;
    // starting one height left of the panel fills its left side. From -188 in steps of 20 this
    // gives 12 pairs.
    for (double x = panel.left() - panel.height(); x < panel.right(); x += 20) {
      p.drawLine(QPointF(x, panel.top()), QPointF(x + panel.height(), panel.bottom()));
      p.drawLine(QPointF(x + panel.height(), panel.top()), QPointF(x, panel.bottom()));
    }
    p.setClipping(false);
  }
  p.restore();
}

// The felt's light centre sits up and to the left of the table. The back card is painted first so
// the face card lies on top.
void Draw(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF table(8, 8, 240, 240);
  QRadialGradient felt(QPointF(110, 90), 190);
  felt.setColorAt(0, QColor(0x3c, 0x9a, 0x52));
  felt.setColorAt(1, QColor(0x16, 0x5a, 0x2c));
  p.setPen(QPen(QColor(0x0e, 0x3a, 0x1c), 4));
  p.setBrush(felt);
  p.drawRoundedRect(table, 44, 44);
  Card(p, QPointF(104, 132), -14, false);
  Card(p, QPointF(150, 124), 10, true);
}

bool WritePng(const QString& folder, int size) {
  // Filled transparent so the area outside the rounded table stays see-through.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(size / kUnits, size / kUnits);
  Draw(p);
  p.end();
  // %2 fills both width and height with the same size, e.g. "48x48".
  const QString dir = QString("%1/icons/hicolor/%2x%2/apps").arg(folder).arg(size);
  return QDir().mkpath(dir) && image.save(dir + "/" + kIconName + ".png");
}

bool WriteSvg(const QString& folder) {
  const QString dir = folder + "/icons/hicolor/scalable/apps";
  if (!QDir().mkpath(dir)) return false;
  QSvgGenerator svg;
  svg.setFileName(dir + "/" + kIconName + ".svg");
  svg.setSize(QSize(256, 256));
  // The view box equals the drawing space, so the SVG takes Draw's coordinates unscaled.
  svg.setViewBox(QRectF(0, 0, kUnits, kUnits));
  svg.setTitle("Quillon");
  QPainter p(&svg);
  Draw(p);
  return p.end();
}

}  // namespace

int main(int argc, char** argv) {
  // Text drawing needs a QGuiApplication, so it is made before anything else.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon-make-icons OUTDIR\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = WriteSvg(folder);
  // WritePng is called first so every size is still tried after a failure; "ok && WritePng" would
  // stop at the first one.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) ok = WritePng(folder, size) && ok;
  if (!ok) std::fprintf(stderr, "quillon-make-icons: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
