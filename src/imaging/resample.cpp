#include "imaging/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "imaging/rounding.h"

namespace quillon::imaging {
namespace {

constexpr double kPi = std::numbers::pi;

// Kernel 4, the windowed sinc, as a piecewise polynomial antiderivative. Each third of [0, 1] is
// one lobe; L(u) for u in [0, 1] is the share of the lobe's area reached at u:
//   lobe 1 (area 0.6086):   a u + b u^3 + c u^4, with the kernel's peak at 0 and zero at 1
//   lobes 2 and 3:          3u^2 - 2u^3 + p u^2 (1 - u)^2, zero at both ends, the bulk early
// Lobe areas 0.6086, -0.12515, 0.01655 sum to 0.5; the shape gives the weights 34/1980/34 at
// radius 0.75 and 1/-14/47/1979/47/-14/1 at radius 2.7 for an unscaled image.
constexpr double kLobeArea1 = 0.6086;
constexpr double kLobeArea2 = 0.48345 - 0.6086;
constexpr double kLobeArea3 = 0.5 - 0.48345;
constexpr double kLobe1A = 1.699764942620682;
constexpr double kLobe1B = -1.099294827862046;
constexpr double kLobe1C = 0.399529885241364;
constexpr double kLobe2P = 1.5842888533759427;
constexpr double kLobe3P = 2.990686848757631;

double SideLobe(double u, double p) { return u * u * (3 - 2 * u) + p * u * u * (1 - u) * (1 - u); }

double WindowedSincIntegral(double x) {  // 0 <= x < 1
  if (x < 1.0 / 3) {
    const double u = 3 * x;
    return kLobeArea1 * u * (kLobe1A + u * u * (kLobe1B + kLobe1C * u));
  }
  if (x < 2.0 / 3) return kLobeArea1 + kLobeArea2 * SideLobe(3 * x - 1, kLobe2P);
  return kLobeArea1 + kLobeArea2 + kLobeArea3 * SideLobe(3 * x - 2, kLobe3P);
}

// Cardinal B-spline of order n (support [0, n]) by the Cox-de Boor recursion.
double CardinalSpline(int n, double x) {
  if (x < 0 || x >= n) return 0;
  if (n == 1) return x < 1 ? 1 : 0;
  return (x * CardinalSpline(n - 1, x) + (n - x) * CardinalSpline(n - 1, x - 1)) / (n - 1);
}

// Integral from 0 to x of the order-n cardinal B-spline: the sum of order n + 1 splines.
double CardinalSplineIntegral(int n, double x) {
  double sum = 0;
  for (int k = 0; k <= n; ++k) sum += CardinalSpline(n + 1, x - k);
  return sum;
}

}  // namespace

double IntegratedKernelValue(IntegratedKernel kernel, double x) {
  if (x <= -1) return -0.5;
  if (x >= 1) return 0.5;
  const double sign = x < 0 ? -1 : 1;
  const double a = std::abs(x);
  switch (kernel) {
    case IntegratedKernel::kBox:
    case IntegratedKernel::kDirect:
      return x / 2;
    case IntegratedKernel::kTriangle:
      return sign * (a - a * a / 2);
    case IntegratedKernel::kQuadraticSpline:  // order 3 over [-1, 1]: three spans of 2/3
      return CardinalSplineIntegral(3, (x + 1) * 1.5) - 0.5;
    case IntegratedKernel::kPolynomial7: {  // 35/32 (1 - t^2)^3
      const double a2 = a * a;
      return sign * 35.0 / 32 * a * (1 - a2 + a2 * a2 * (3.0 / 5 - a2 / 7));
    }
    case IntegratedKernel::kWindowedSinc:
      return sign * WindowedSincIntegral(a);
    case IntegratedKernel::kCubicSpline:  // order 4 over [-2, 2], argument doubled
      return CardinalSplineIntegral(4, 2 * x + 2) - 0.5;
  }
  return 0;
}

std::vector<Contributors> AreaContributors(int source_length, int destination_length, double radius,
                                           IntegratedKernel kernel) {
  std::vector<Contributors> out;
  if (source_length <= 0 || destination_length <= 0) return out;
  NearestRounding rounding;
  out.resize(destination_length);
  const double scale = static_cast<double>(source_length) / destination_length;
  const double half_width = scale > 1 ? scale * radius : radius;
  const double inverse = 1 / half_width;
  for (int i = 0; i < destination_length; ++i) {
    Contributors& c = out[i];
    const double centre = (i + 0.5) * scale;
    if (kernel == IntegratedKernel::kDirect) {
      c.first = std::min(source_length - 1, static_cast<int>(centre));
      c.weights = {2048};
      continue;
    }
    const int lo = static_cast<int>(std::ceil(centre - half_width - 1));
    const int hi = static_cast<int>(std::floor(centre + half_width));
    c.first = std::max(0, lo);
    const int last = std::min(source_length - 1, hi);
    c.weights.assign(last - c.first + 1, 0);
    double left = IntegratedKernelValue(kernel, (lo - centre) * inverse);
    for (int j = lo; j <= hi; ++j) {
      const double right = IntegratedKernelValue(kernel, (j + 1 - centre) * inverse);
      const int w = static_cast<int>(std::nearbyint(2048 * (right - left)));
      c.weights[std::clamp(j, 0, source_length - 1) - c.first] += w;
      left = right;
    }
  }
  return out;
}

namespace {

// One row filtered horizontally: for each destination column the weighted sums of its B, G and R
// values (a 32-bit cell's alpha is skipped).
template <int kCell, typename In, typename List, typename Sum>
void FilterRow(const In* in, const List& columns, Sum* out) {
  for (const auto& c : columns) {
    const In* p = in + c.first * kCell;
    Sum b = 0, g = 0, r = 0;
    for (const auto w : c.weights) {
      b += static_cast<Sum>(w) * p[0];
      g += static_cast<Sum>(w) * p[1];
      r += static_cast<Sum>(w) * p[2];
      p += kCell;
    }
    *out++ = b;
    *out++ = g;
    *out++ = r;
  }
}

template <typename In, typename List, typename Sum>
void FilterRow(const In* in, int cell, const List& columns, Sum* out) {
  if (cell == 4)
    FilterRow<4>(in, columns, out);
  else
    FilterRow<3>(in, columns, out);
}

// Rows first, then columns: the integer sums are exact, so the order does not change the result,
// and filtering whole source rows vertically is one long loop the compiler vectorises. Acc holds a
// full two-way sum; Weight holds a vertical weight (int16_t whenever they all fit).
template <typename Acc, typename Weight>
void ResampleWith(const Bitmap& src, Rect window, Bitmap& dst, const std::vector<Contributors>& columns,
                  const std::vector<Contributors>& rows) {
  const int cell = CellSize(src.format());
  // The part of each source row that any column reads (all channels of those cells).
  const int span = (columns.back().first + static_cast<int>(columns.back().weights.size())) * cell;
  std::vector<int32_t> vertical(span);
  std::vector<Acc> sums(static_cast<size_t>(dst.width()) * 3);
  for (int y = 0; y < dst.height(); ++y) {
    const Contributors& r = rows[y];
    std::fill(vertical.begin(), vertical.end(), 0);
    for (size_t k = 0; k < r.weights.size(); ++k) {
      const uint8_t* in = src.row(window.y + r.first + static_cast<int>(k)) + window.x * cell;
      // With 16-bit operands the compiler uses widening multiplies.
      const Weight w = static_cast<Weight>(r.weights[k]);
      int32_t* v = vertical.data();
      for (int i = 0; i < span; ++i) v[i] += static_cast<Weight>(in[i]) * w;
    }
    FilterRow(vertical.data(), cell, columns, sums.data());
    uint8_t* out = dst.row(y);
    for (size_t k = 0; k < sums.size(); ++k) {
      const Acc v = sums[k];
      out[k] = v <= 0 ? 0 : static_cast<uint8_t>(std::min<Acc>(255, (v + (1 << 21) - 1) >> 22));
    }
  }
}

// The largest sums of the positive and of the negative weights (as a positive number) of a list.
struct WeightRange {
  int64_t positive = 0, negative = 0;
};

WeightRange Range(const std::vector<Contributors>& list) {
  WeightRange most;
  for (const Contributors& c : list) {
    WeightRange r;
    for (const int w : c.weights) (w > 0 ? r.positive : r.negative) += std::abs(w);
    most.positive = std::max(most.positive, r.positive);
    most.negative = std::max(most.negative, r.negative);
  }
  return most;
}

void Resample(const Bitmap& src, Rect window, Bitmap& dst, const std::vector<Contributors>& columns,
              const std::vector<Contributors>& rows) {
  // A vertical sum lies in [-255 Nv, 255 Pv]; the horizontal sum of those in
  // [-255 (Ph Nv + Nh Pv), 255 (Ph Pv + Nh Nv)]. 32-bit sums are exact while that range (plus the
  // rounding term) fits and the vertical weights fit 16 bits, which holds for every radius and size
  // the program uses; otherwise 64-bit sums and 32-bit weights.
  const WeightRange h = Range(columns), v = Range(rows);
  const int64_t bound = 255 * std::max(h.positive * v.positive + h.negative * v.negative,
                                       h.positive * v.negative + h.negative * v.positive);
  const bool short_weights = v.positive <= INT16_MAX && v.negative <= INT16_MAX;
  if (bound < (int64_t{1} << 31) - (1 << 21) && short_weights)
    ResampleWith<int32_t, int16_t>(src, window, dst, columns, rows);
  else
    ResampleWith<int64_t, int32_t>(src, window, dst, columns, rows);
}

// Clips the window to the source; false when nothing is left to do.
bool Prepare(const Bitmap& src, Rect& window, Bitmap& dst) {
  if (src.format() != PixelFormat::k24Bit && src.format() != PixelFormat::k32Bit)
    throw ImagingError("Invalid pixelformat");
  const int x0 = std::max(0, window.x), y0 = std::max(0, window.y);
  const int x1 = std::min(src.width(), window.x + window.width);
  const int y1 = std::min(src.height(), window.y + window.height);
  window = Rect{x0, y0, x1 - x0, y1 - y0};
  if (dst.format() != PixelFormat::k24Bit) dst.Reset(dst.width(), dst.height(), PixelFormat::k24Bit);
  return window.width > 0 && window.height > 0 && !dst.empty();
}

struct ContributorCache {
  double radius = -1000;
  IntegratedKernel kernel = IntegratedKernel::kWindowedSinc;
  int source_width = 0, source_height = 0, width = 0, height = 0;
  std::vector<Contributors> columns, rows;
};

ContributorCache& ThreadCache() {
  thread_local ContributorCache cache;
  return cache;
}

}  // namespace

void AreaResample(const Bitmap& src, Rect window, Bitmap& dst, double radius, IntegratedKernel kernel) {
  if (!Prepare(src, window, dst)) return;
  NearestRounding rounding;
  Resample(src, window, dst, AreaContributors(window.width, dst.width(), radius, kernel),
           AreaContributors(window.height, dst.height(), radius, kernel));
}

void AreaResample(const Bitmap& src, Bitmap& dst, double radius, IntegratedKernel kernel) {
  AreaResample(src, Rect{0, 0, src.width(), src.height()}, dst, radius, kernel);
}

void AreaResampleCached(const Bitmap& src, Bitmap& dst, double radius, IntegratedKernel kernel) {
  Rect window{0, 0, src.width(), src.height()};
  if (!Prepare(src, window, dst)) return;
  NearestRounding rounding;
  ContributorCache& cache = ThreadCache();
  if (cache.radius != radius || cache.kernel != kernel || cache.source_width != window.width ||
      cache.source_height != window.height || cache.width != dst.width() || cache.height != dst.height()) {
    cache.columns = AreaContributors(window.width, dst.width(), radius, kernel);
    cache.rows = AreaContributors(window.height, dst.height(), radius, kernel);
    cache.radius = radius;
    cache.kernel = kernel;
    cache.source_width = window.width;
    cache.source_height = window.height;
    cache.width = dst.width();
    cache.height = dst.height();
  }
  Resample(src, window, dst, cache.columns, cache.rows);
}

void ResetAreaResampleCache() { ThreadCache().radius = -1000; }

// ---- Filtered resampler ----

namespace {

double BoxFilter(double x) { return x <= 0.5 ? 1 : 0; }
double TriangleFilter(double x) { return x < 1 ? 1 - x : 0; }
double HermiteFilter(double x) { return x < 1 ? (2 * x - 3) * x * x + 1 : 0; }
double BellFilter(double x) {
  if (x < 0.5) return 0.75 - x * x;
  if (x < 1.5) return (x - 1.5) * (x - 1.5) / 2;
  return 0;
}
double BSplineFilter(double x) {
  if (x < 1) return x * x * x / 2 - x * x + 2.0 / 3;
  if (x < 2) return (2 - x) * (2 - x) * (2 - x) / 6;
  return 0;
}
double Lanczos3Filter(double x) {
  if (x == 0) return 1;
  if (x >= 3) return 0;
  const double px = kPi * x;
  return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}
double MitchellFilter(double x) {  // B = C = 1/3
  if (x < 1) return (7 * x * x * x - 12 * x * x + 16.0 / 3) / 6;
  if (x < 2) return (-7.0 / 3 * x * x * x + 12 * x * x - 20 * x + 32.0 / 3) / 6;
  return 0;
}

struct FloatContributors {
  int first = 0;
  std::vector<float> weights;
};

std::vector<FloatContributors> FilterContributors(int source_length, int destination_length,
                                                  const NamedFilter& filter, double support) {
  std::vector<FloatContributors> out(destination_length);
  const double scale = static_cast<double>(source_length) / destination_length;
  const double stretch = std::max(1.0, scale);
  const double reach = support * stretch;
  for (int i = 0; i < destination_length; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    const int lo = static_cast<int>(std::ceil(centre - reach));
    const int hi = static_cast<int>(std::floor(centre + reach));
    FloatContributors& c = out[i];
    c.first = std::clamp(lo, 0, source_length - 1);
    const int last = std::clamp(hi, 0, source_length - 1);
    std::vector<double> w(last - c.first + 1, 0.0);
    double total = 0;
    for (int j = lo; j <= hi; ++j) {
      const double v = filter.kernel(std::abs(centre - j) / stretch);
      w[std::clamp(j, 0, source_length - 1) - c.first] += v;
      total += v;
    }
    if (total == 0) {  // a filter narrower than the pixel spacing: take the nearest pixel
      std::fill(w.begin(), w.end(), 0.0);
      w[std::clamp(static_cast<int>(std::nearbyint(centre)), c.first, last) - c.first] = 1;
      total = 1;
    }
    c.weights.resize(w.size());
    for (size_t k = 0; k < w.size(); ++k) c.weights[k] = static_cast<float>(w[k] / total);
  }
  return out;
}

}  // namespace

const std::vector<NamedFilter>& NamedFilters() {
  static const std::vector<NamedFilter> filters = {
      {"Box", BoxFilter, 0.5},          {"Triangle", TriangleFilter, 1}, {"Hermite", HermiteFilter, 1},
      {"Bell", BellFilter, 1.5},        {"B-Spline", BSplineFilter, 2},  {"Lanczos3", Lanczos3Filter, 3},
      {"Mitchell", MitchellFilter, 2},
  };
  return filters;
}

const NamedFilter* FindFilter(std::string_view name) {
  for (const NamedFilter& f : NamedFilters())
    if (f.name == name) return &f;
  return nullptr;
}

void FilteredResample(const Bitmap& src, Bitmap& dst, std::string_view filter_name, double support) {
  if (src.width() < 1 || src.height() < 1) throw ImagingError("Source bitmap too small");
  const NamedFilter* filter = FindFilter(filter_name);
  if (filter == nullptr) throw ImagingError("Unknown filter " + std::string(filter_name));
  Rect window{0, 0, src.width(), src.height()};
  if (!Prepare(src, window, dst)) return;
  NearestRounding rounding;
  const auto columns = FilterContributors(src.width(), dst.width(), *filter, support);
  const auto rows = FilterContributors(src.height(), dst.height(), *filter, support);
  const int cell = CellSize(src.format());
  const int row_len = dst.width() * 3;
  std::vector<float> work(static_cast<size_t>(src.height()) * row_len);
  for (int y = 0; y < src.height(); ++y) {
    FilterRow(src.row(y), cell, columns, &work[static_cast<size_t>(y) * row_len]);
  }
  std::vector<float> sums(row_len);
  for (int y = 0; y < dst.height(); ++y) {
    const FloatContributors& c = rows[y];
    std::fill(sums.begin(), sums.end(), 0.0f);
    const float* in = &work[static_cast<size_t>(c.first) * row_len];
    for (const float w : c.weights) {
      for (int k = 0; k < row_len; ++k) sums[k] += w * in[k];
      in += row_len;
    }
    uint8_t* out = dst.row(y);
    for (int k = 0; k < row_len; ++k) out[k] = static_cast<uint8_t>(std::clamp(std::nearbyint(sums[k]), 0.0f, 255.0f));
  }
}

}  // namespace quillon::imaging
