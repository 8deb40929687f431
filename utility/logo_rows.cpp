/*
 * Converts between pictures and the printer's logo rows. BlackAndWhiteLogo reduces any image to a
 * fixed-size black and white picture, LogoRowHex packs one of its rows into hex bytes for sending,
 * and PaintLogoRow draws a row read back as characters. The dark-or-light decisions of
 * BlackAndWhiteLogo and LogoRowHex both go through IsDarkPixel.
 */
#include "logo_rows.h"

#include <QPainter>

int LogoWidthForModel(const QString& model)
{
    return model == QStringLiteral("TK65") ? kNarrowLogoWidth : kWideLogoWidth;
}

std::string ByteToHex(int value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    unsigned rest = static_cast<unsigned>(value);
    do {
        // Each digit is put in front of the earlier ones, so the least significant digit comes out
        // first but ends up last: 165 gives "5", then "a5".
        text.insert(text.begin(), kDigits[rest % 16]);
        rest /= 16;
    } while (rest != 0);
    return text;
}

bool IsDarkPixel(QRgb color) { return (qRed(color) + qGreen(color) + qBlue(color)) / 3 < 128; }

QImage BlackAndWhiteLogo(const QImage& source, int width)
{
    QImage logo(width, kLogoHeight, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
        // Pixel for pixel: a file named like "logo@2x.png" loads with a device pixel ratio of 2
        // and would be drawn at half its size.
        QImage pixels = source;
        pixels.setDevicePixelRatio(1);
        QPainter painter(&logo);
        painter.drawImage(0, 0, pixels);
    }
    for (int x = 0; x < logo.width(); ++x)
        for (int y = 0; y < logo.height(); ++y)
            logo.setPixel(x, y, IsDarkPixel(logo.pixel(x, y)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return logo;
}

std::string LogoRowHex(const QImage& logo, int row)
{
    std::string text;
    int byte = 0;
    int bits = 0;
    for (int x = 0; x < logo.width(); ++x) {
        // bits counts the pixels already in the current byte, so the first pixel of a group sets
        // bit 7 and the eighth sets bit 0.
        if (IsDarkPixel(logo.pixel(x, row))) byte |= 1 << (7 - bits);
        if (++bits == 8) {
            const std::string hex = ByteToHex(byte);
            // A single digit is padded, so 5 becomes "05" and every byte takes two characters.
            text += hex.size() < 2 ? "0" + hex : hex;
            byte = 0;
            bits = 0;
        }
    }
    // Pixels left over after the last full byte are not sent; both 576 and 432 divide by 8, so no
    // pixels are left over.
    return text;
}

void PaintLogoRow(QImage& logo, int row, const std::string& pixels)
{
    const int count = std::min(static_cast<int>(pixels.size()), logo.width());
    for (int x = 0; x < count; ++x)
        if (pixels[static_cast<size_t>(x)] != '1') logo.setPixel(x, row, qRgb(0, 0, 0));
}
