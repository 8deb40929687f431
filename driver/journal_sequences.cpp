#include "journal_sequences.h"

#include "device_log.h"
#include "field_text.h"

namespace {

constexpr std::size_t kInfoScanChars = 32;
constexpr int kReportFieldIndex = 4;
constexpr int kMaxRecords = 1000;
constexpr int kMaxFailuresInARow = 2;

}  // namespace

std::string JournalReportField(std::string_view infoReply)
{
    std::string field;
    int commas = 0;
    for (std::size_t i = 0; i < infoReply.size() && i < kInfoScanChars; ++i) {
        if (commas > kReportFieldIndex) break;
        if (infoReply[i] == ',')
            ++commas;
        else if (commas == kReportFieldIndex)
            field += infoReply[i];
    }
    return field;
}

bool RunJournalReport(const JournalExchange& exchange, const std::string& selection)
{
    std::string reply;
    if (!selection.empty()) return exchange("P,<" + FieldText(selection), reply);
    exchange("I", reply);  // a failed query leaves the field empty: the printer then picks
    const std::string field = JournalReportField(reply);
    return exchange("P,<*" + FieldText(field), reply);
}

bool RunJournalReading(const JournalExchange& exchange, const std::string& selection)
{
    // WriteDeviceLog keeps the file inside the log folder whatever the selection text holds.
    std::string reply;
    bool ok = exchange("R," + FieldText(selection), reply);
    WriteDeviceLog(selection, reply);
    // A reading that did not start has nothing to fetch: "N" would read on where an earlier
    // reading stopped.
    if (!ok) return false;
    int failuresInARow = 0;
    for (int record = 0; record < kMaxRecords; ++record) {
        ok = exchange("N", reply);
        if (ok && reply == "F") break;
        WriteDeviceLog(selection, reply);
        failuresInARow = ok ? 0 : failuresInARow + 1;
        if (failuresInARow >= kMaxFailuresInARow) break;
    }
    return ok;
}
