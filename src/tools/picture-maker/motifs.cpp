// Ornaments, silhouettes and card backs, drawn with QPainter paths over a textured ground.
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace picture_maker {

namespace {

constexpr double kPi = 3.14159265358979;

QColor Q(Rgb c, int alpha = 255) {
  auto q = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
  return QColor(q(c.r), q(c.g), q(c.b), alpha);
}

// A ground of the colour with faint mottling, repeating at its edges.
QImage Ground(int w, int h, Rgb colour, uint32_t seed, float mottle = 0.06f) {
  Canvas c(w, h);
  c.Fill([&](int x, int y) {
    return colour * (1.0f + mottle * Fbm(x, y, w, h, 3, 3, 4, seed) + 0.03f * (Hash01(x, y, seed) - 0.5f));
  });
  return c.ToImage(seed);
}

// Draws `draw` once for each neighbouring copy of the picture, so figures crossing an edge come
// back in on the other side.
template <typename F>
void Wrapped(QPainter& p, int w, int h, F draw) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      p.save();
      p.translate(dx * w, dy * h);
      draw();
      p.restore();
    }
}

// The path mirrored about the vertical axis and added to itself.
QPainterPath Mirrored(const QPainterPath& half) {
  QPainterPath full = half;
  full.addPath(QTransform::fromScale(-1, 1).map(half));
  return full;
}

QPainterPath DamaskMotif() {
  QPainterPath half;
  // The ogee frame.
  half.moveTo(0, -1.0);
  half.cubicTo(0.18, -0.8, 0.55, -0.55, 0.5, -0.15);
  half.cubicTo(0.47, 0.2, 0.2, 0.5, 0, 1.0);
  // A scroll curling out of the frame.
  half.moveTo(0.48, -0.2);
  half.cubicTo(0.75, -0.3, 0.9, -0.05, 0.78, 0.12);
  half.cubicTo(0.7, 0.22, 0.58, 0.12, 0.64, 0.04);
  // Leaves at the top and the bottom.
  half.moveTo(0, -0.62);
  half.cubicTo(0.12, -0.55, 0.2, -0.42, 0.16, -0.3);
  half.moveTo(0, 0.62);
  half.cubicTo(0.14, 0.5, 0.22, 0.35, 0.2, 0.22);
  return Mirrored(half);
}

QPainterPath Flower(double radius, int petals) {
  QPainterPath path;
  for (int i = 0; i < petals; ++i) {
    QPainterPath petal;
    petal.addEllipse(QPointF(0, -radius * 0.55), radius * 0.22, radius * 0.5);
    path.addPath(QTransform().rotate(360.0 * i / petals).map(petal));
  }
  path.addEllipse(QPointF(0, 0), radius * 0.18, radius * 0.18);
  return path;
}

QPainterPath FleurPath() {
  QPainterPath half;
  half.moveTo(0, -1);
  half.cubicTo(0.22, -0.72, 0.28, -0.35, 0.09, 0.06);
  half.lineTo(0, 0.06);
  half.closeSubpath();
  half.moveTo(0.08, 0.02);
  half.cubicTo(0.36, -0.05, 0.76, -0.35, 0.6, -0.66);
  half.cubicTo(0.92, -0.45, 0.86, 0.06, 0.46, 0.2);
  half.cubicTo(0.34, 0.23, 0.2, 0.2, 0.08, 0.14);
  half.closeSubpath();
  half.addRoundedRect(QRectF(0, 0.12, 0.36, 0.13), 0.04, 0.04);
  half.moveTo(0, 0.27);
  half.lineTo(0.1, 0.27);
  half.cubicTo(0.2, 0.45, 0.34, 0.55, 0.42, 0.72);
  half.lineTo(0.2, 0.63);
  half.lineTo(0, 0.5);
  half.closeSubpath();
  QPainterPath full = Mirrored(half);
  full.setFillRule(Qt::WindingFill);
  return full;
}

QPainterPath BirdPath(double flap) {
  QPainterPath path;
  path.moveTo(-1, -0.1 * flap);
  path.quadTo(-0.55, -0.55 * flap, -0.06, 0.04);
  path.quadTo(0, 0.14, 0.06, 0.04);
  path.quadTo(0.55, -0.55 * flap, 1, -0.1 * flap);
  path.quadTo(0.55, -0.3 * flap, 0.03, 0.22);
  path.quadTo(0, 0.26, -0.03, 0.22);
  path.quadTo(-0.55, -0.3 * flap, -1, -0.1 * flap);
  return path;
}

// An ivy leaf pointing up, about 2 units across, with its stalk at the origin's bottom.
QPainterPath IvyLeaf() {
  QPainterPath path;
  const int steps = 90;
  for (int i = 0; i <= steps; ++i) {
    const double t = 2 * kPi * i / steps;
    // Five shallow lobes: a tip at the top, two at the shoulders, two low at the sides.
    const double lobes = 0.72 + 0.28 * std::pow(std::abs(std::cos(2.5 * (t + kPi / 2))), 1.6);
    const double notch = 1.0 - 0.35 * std::exp(-std::pow((t - 1.5 * kPi) / 0.18, 2));
    const double r = lobes * notch;
    const QPointF pt(r * std::cos(t), r * std::sin(t) * 1.05);
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

}  // namespace

QImage Damask(int size, Rgb ground, Rgb figure, uint32_t seed) {
  QImage image = Ground(size, size, ground, seed);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath motif = DamaskMotif();
  const QPainterPath flower = Flower(1.0, 6);
  auto drawAt = [&](QPointF at, double scale) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    QPen pen(Q(figure, 200), 0.06);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(motif);
    p.setPen(Qt::NoPen);
    p.setBrush(Q(figure, 170));
    p.drawPath(QTransform::fromScale(0.32, 0.32).map(flower));
    p.restore();
  };
  Wrapped(p, size, size, [&] {
    drawAt(QPointF(size / 2.0, size / 2.0), size * 0.34);
    drawAt(QPointF(0, 0), size * 0.34);
  });
  return image;
}

QImage Quatrefoil(int size, Rgb ground, Rgb line, uint32_t seed) {
  QImage image = Ground(size, size, ground, seed);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double r = size * 0.16;
  QPainterPath foil;
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 2 * i;
    foil.addEllipse(QPointF(std::cos(a) * r * 0.9, std::sin(a) * r * 0.9), r, r);
  }
  foil = foil.simplified();
  QPainterPath diamond;
  diamond.moveTo(0, -size * 0.12);
  diamond.lineTo(size * 0.12, 0);
  diamond.lineTo(0, size * 0.12);
  diamond.lineTo(-size * 0.12, 0);
  diamond.closeSubpath();
  Wrapped(p, size, size, [&] {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Q(line, 190), size * 0.018));
    p.drawPath(foil.translated(size / 2.0, size / 2.0));
    p.setPen(QPen(Q(line, 120), size * 0.008));
    p.drawPath(QTransform::fromScale(0.72, 0.72).map(foil).translated(size / 2.0, size / 2.0));
    p.setPen(QPen(Q(line, 170), size * 0.014));
    p.drawPath(diamond);
    p.setPen(Qt::NoPen);
    p.setBrush(Q(line, 150));
    p.drawEllipse(QPointF(0, 0), size * 0.03, size * 0.03);
    p.drawEllipse(QPointF(size / 2.0, size / 2.0), size * 0.04, size * 0.04);
  });
  return image;
}

QImage Birds(int w, int h, Rgb ground, Rgb bird, uint32_t seed) {
  QImage image = Ground(w, h, ground, seed, 0.08f);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const int count = 9;
  Wrapped(p, w, h, [&] {
    for (int i = 0; i < count; ++i) {
      // Birds spread over a jittered grid so none overlap.
      const double x = (i % 3 + 0.2 + 0.6 * Hash01(i, 0, seed)) * w / 3.0;
      const double y = (i / 3 + 0.2 + 0.6 * Hash01(i, 1, seed)) * h / 3.0;
      const double span = 10 + 16 * Hash01(i, 2, seed);
      p.save();
      p.translate(x, y);
      p.rotate(-20 + 40 * Hash01(i, 3, seed));
      p.scale(span, span);
      p.setBrush(Q(bird, 150 + int(70 * Hash01(i, 5, seed))));
      p.drawPath(BirdPath(0.6 + 0.8 * Hash01(i, 4, seed)));
      p.restore();
    }
  });
  return image;
}

QImage FleurDeLis(int size, Rgb ground, Rgb figure, uint32_t seed) {
  QImage image = Ground(size, size, ground, seed);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath fleur = FleurPath();
  Wrapped(p, size, size, [&] {
    for (QPointF at : {QPointF(size / 2.0, size / 2.0), QPointF(0, 0)}) {
      p.save();
      p.translate(at);
      p.scale(size * 0.2, size * 0.2);
      p.setPen(QPen(Q(figure * 0.7f, 200), 0.04));
      p.setBrush(Q(figure, 210));
      p.drawPath(fleur);
      p.restore();
    }
  });
  return image;
}

QImage Hedera(int size, Rgb ground, Rgb leaf, uint32_t seed) {
  QImage image = Ground(size, size, ground, seed, 0.1f);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath shape = IvyLeaf();
  const Rgb vine = Mix(ground, leaf, 0.45f);
  Wrapped(p, size, size, [&] {
    for (int v = 0; v < 2; ++v) {
      // A vine that repeats after one picture width, waving across the picture.
      const double y0 = size * (0.25 + 0.5 * v), amp = size * 0.09, phase = v * kPi * 0.7;
      auto yAt = [&](double x) { return y0 + amp * std::sin(2 * kPi * x / size + phase); };
      QPainterPath stem;
      stem.moveTo(0, yAt(0));
      for (int x = 4; x <= size; x += 4) stem.lineTo(x, yAt(x));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Q(vine, 200), size * 0.012, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(stem);
      const int leaves = 5;
      for (int k = 0; k < leaves; ++k) {
        const double x = (k + 0.3 * Hash01(k, v, seed)) * size / leaves;
        const double side = (k + v) % 2 ? 1 : -1;
        const double scale = size * (0.055 + 0.03 * Hash01(k, v + 7, seed));
        const QPointF base(x, yAt(x));
        const QPointF tip = base + QPointF(scale * 0.4 * side, side * scale * 1.7);
        p.setPen(QPen(Q(vine, 200), size * 0.006));
        p.drawLine(base, tip);
        p.save();
        p.translate(tip);
        p.rotate(side > 0 ? 180 - 25 * side : -25 * side + 10 * Hash01(k, v, seed + 1));
        p.scale(scale, scale);
        const float tone = 0.85f + 0.3f * Hash01(k, v + 3, seed);
        p.setPen(QPen(Q(leaf * 0.6f, 220), 0.05));
        p.setBrush(Q(leaf * tone, 235));
        p.translate(0, -1.0);
        p.drawPath(shape);
        // Pale veins from the stalk to the lobes.
        p.setPen(QPen(Q(Mix(leaf, Hex(0xc8d8b0), 0.35f), 150), 0.045));
        for (double a : {-90.0, -30.0, -150.0, 20.0, 160.0}) {
          const double rad = a * kPi / 180;
          p.drawLine(QPointF(0, 0.6), QPointF(0.8 * std::cos(rad), 0.8 * std::sin(rad)));
        }
        p.restore();
      }
    }
  });
  return image;
}

QImage LatticeBack(Rgb ground, Rgb line, bool rosette, uint32_t seed) {
  const int w = 378, h = 522;
  QImage image = Ground(w, h, ground, seed, 0.05f);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame(30, 30, w - 60, h - 60);
  p.save();
  p.setClipRect(frame);
  p.setPen(QPen(Q(line, 150), 3.2));
  const double step = 27;
  for (double k = -h; k < w + h; k += step) {
    p.drawLine(QPointF(k, 0), QPointF(k + h, h));
    p.drawLine(QPointF(k, h), QPointF(k + h, 0));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Q(line, 120));
  for (double k = -h; k < w + h; k += step)
    for (double y = 0; y < h; y += step) p.drawEllipse(QPointF(k + y + step / 2, y), 2.5, 2.5);
  if (rosette) {
    const QPointF c(w / 2.0, h / 2.0);
    p.setBrush(Q(ground * 0.85f));
    p.setPen(QPen(Q(line, 230), 5));
    p.drawEllipse(c, 92, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(Q(line, 210));
    p.drawPath(QTransform::fromTranslate(c.x(), c.y()).scale(80, 80).map(Flower(1.0, 8)));
    p.setBrush(Q(ground * 0.8f));
    p.drawEllipse(c, 16, 16);
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Q(line, 240), 6));
  p.drawRoundedRect(frame, 14, 14);
  p.setPen(QPen(Q(line, 200), 2.5));
  p.drawRoundedRect(frame.adjusted(-12, -12, 12, 12), 22, 22);
  return image;
}

}  // namespace picture_maker
