#include "tk530kz.h"
#include "text_fields.h"

#include "command_bytes.h"

#include "field_text.h"
#include "logo_pixels.h"
#include "number_text.h"

namespace {

}  // namespace

bool TK530KZ::PrgGraphicLogo(int row, const std::string& hex)
{
    // The row number and the hex text are split at ','.
    return RunCommand(kLogoCommand, IntToStr(row) + "," + FieldText(hex, FieldSyntax::CommaSeparated),
                      SuccessRule::ExchangeOnly, "PrgGraphicLogo(" + IntToStr(row) + "); //");
}

bool TK530KZ::getGraphicLogo(int row, std::string& pixels)
{
    // The utility's build converts each pair with the platform's integer conversion, which
    // refuses what is not hex.
    return RunCommand(kLogoCommand, Concat({"R", IntToStr(row)}), SuccessRule::ExchangeOnly,
                      "getGraphicLogo(" + IntToStr(row) + "); //",
                      [&](std::string& reply) { pixels = LogoPixelsFromHex(reply, build == DriverBuild::Utility); });
}
