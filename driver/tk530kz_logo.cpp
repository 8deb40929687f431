#include "tk530kz.h"

#include "field_text.h"
#include "number_text.h"

#include <stdexcept>

namespace {

constexpr uint8_t kLogoCommand = 0x73;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte of a pair of hex digits; -1 when the pair is not hex.
int HexPair(char high, char low)
{
    const int h = HexDigit(high);
    const int l = HexDigit(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

// One character per pixel, bit 7 first: '0' for a set bit, '1' for a clear one.
void AppendPixels(std::string& pixels, int value)
{
    for (int bit = 7; bit >= 0; --bit) pixels += (value >> bit) & 1 ? '0' : '1';
}

}  // namespace

bool TK530KZ::PrgGraphicLogo(int row, const std::string& hex)
{
    // The row number and the hex text are split at ','.
    return RunCommand(kLogoCommand, IntToStr(row) + "," + FieldText(hex, FieldSyntax::CommaSeparated),
                      SuccessRule::ExchangeOnly, "PrgGraphicLogo(" + IntToStr(row) + "); //");
}

bool TK530KZ::getGraphicLogo(int row, std::string& pixels)
{
    return RunCommand(kLogoCommand, "R" + IntToStr(row), SuccessRule::ExchangeOnly,
                      "getGraphicLogo(" + IntToStr(row) + "); //", [&](std::string& reply) {
                          std::string decoded;
                          for (std::size_t i = 0; i + 1 < reply.size(); i += 2) {
                              int value = HexPair(reply[i], reply[i + 1]);
                              if (value < 0) {
                                  // The utility's integer conversion refuses what is not hex.
                                  if (build == DriverBuild::Utility)
                                      throw std::invalid_argument("'0x" + reply.substr(i, 2) +
                                                                  "' is not a valid integer value");
                                  value = 0;
                              }
                              AppendPixels(decoded, value);
                          }
                          pixels = decoded;
                      });
}
