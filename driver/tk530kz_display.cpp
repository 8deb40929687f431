#include "tk530kz.h"

#include "command_bytes.h"

#include "field_text.h"

// The display's line lengths are the printer's business: the text goes as it is, only bytes
// that would break the frame are blanked.

bool TK530KZ::DisplayClear() { return RunCommand(kDisplayClear, {}, SuccessRule::ExchangeOnly, "DisplayClear(); //"); }

bool TK530KZ::DispalyUpper(const std::string& text)
{
    return RunCommand(kDisplayUpper, FieldText(text), SuccessRule::ExchangeOnly, "DispalyUpper(); //");
}

bool TK530KZ::DispalyLower(const std::string& text)
{
    return RunCommand(kDisplayLower, FieldText(text), SuccessRule::ExchangeOnly, "DispalyLower(); //");
}

bool TK530KZ::DispalyFree(const std::string& text)
{
    return RunCommand(kDisplayFree, FieldText(text), SuccessRule::ExchangeOnly, "DispalyFree(); //");
}
