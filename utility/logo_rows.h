#pragma once
// The printer's logo as a picture: 96 rows of 432 or 576 black or white pixels.
#include <QImage>
#include <QString>
#include <string>

inline constexpr int kLogoHeight = 96;
inline constexpr int kWideLogoWidth = 576;
inline constexpr int kNarrowLogoWidth = 432;

// 432 for the model "TK65" exactly, else 576.
int LogoWidthForModel(const QString& model);

// The value in lower-case hex digits without leading zeros: 0 gives "0", 165 "a5".
std::string ByteToHex(int value);

// Dark: the integer mean of red, green and blue below 128.
bool IsDarkPixel(QRgb color);

// A white width x 96 picture with the given one drawn at its top left (clipped, alpha on
// white), every pixel turned black or white by IsDarkPixel.
QImage BlackAndWhiteLogo(const QImage& source, int width);

// One row for the printer: width / 8 bytes as two lower-case hex digits each, bit 7 the
// leftmost pixel of its eight, a set bit a dark pixel.
std::string LogoRowHex(const QImage& logo, int row);

// Paints a row read back: every character but '1' is a black pixel; characters beyond the
// picture's width are ignored.
void PaintLogoRow(QImage& logo, int row, const std::string& pixels);
