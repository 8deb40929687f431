/*
 * Builds the cash-in/cash-out command data in one of three forms and sends it through RunCommand
 * with the standard success rule. The form depends on the driver build first and the model second.
 * A reply that passes is read by ReadCashReply into the exit code and the three cash figures.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "cash_data.h"
#include "model_variant.h"

bool TK530KZ::ParishOrConsumption(const std::string& text1, const std::string& text2, double amount,
                                  const std::u16string& headerLines, const std::u16string& footerLines,
                                  std::string& exitCode, double& cashSum, double& cashInTotal, double& cashOutTotal)
{
    std::optional<std::string> data;
    // The build decides before the model does: a TK650 model under the Component build still gets
    // the CashData form.
    if (build == DriverBuild::Component)
        data = CashData(text1, amount);
    else if (IsTk650Model(modelName))
        data = CashDataTk650(text1, text2, amount);
    else
        data = CashDataWithLines(amount, headerLines, footerLines);
    // A builder that yields no data stops here: the invalid-data code is set and logged, and
    // nothing is sent.
    if (!data) return RefuseData("ParishOrConsumption(); //");
    return RunCommand(kCashInOut, *data, SuccessRule::Standard, "ParishOrConsumption(); //", [&](std::string& reply) {
        CashFigures figures = ReadCashReply(reply, DecimalMultiplier());
        exitCode = std::move(figures.exitCode);
        cashSum = figures.cashSum;
        cashInTotal = figures.cashInTotal;
        cashOutTotal = figures.cashOutTotal;
    });
}
