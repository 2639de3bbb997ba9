#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <initializer_list>

// Making and comparing pictures. Colours are 0xAARRGGBB, not premultiplied.

namespace gearwick::test {

[[nodiscard]] QImage solidImage(QSize size, QRgb color);
/// A picture written out row by row.
[[nodiscard]] QImage imageOf(std::initializer_list<std::initializer_list<QRgb>> rows);
[[nodiscard]] QRgb pixelAt(const QImage& image, int x, int y);

/// Whether no channel differs by more than `tolerance`.
[[nodiscard]] testing::AssertionResult colorsMatch(QRgb actual, QRgb expected, int tolerance = 1);
/// The same for every pixel, compared premultiplied, of two pictures of one size.
[[nodiscard]] testing::AssertionResult imagesMatch(const QImage& actual, const QImage& expected, int tolerance = 1);

/// The smallest rectangle that holds every pixel of another colour than `background`.
[[nodiscard]] QRect paintedArea(const QImage& image, QRgb background = 0);

} // namespace gearwick::test
