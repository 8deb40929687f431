#pragma once

#include <functional>
#include <string>
#include <string_view>

// The journal report and journal reading sequences of the journal command. Each exchange sends
// one sub-command text and gives the reply data; its result is the exchange's alone.
using JournalExchange = std::function<bool(const std::string& data, std::string& reply)>;

// The text between the fourth and the fifth comma of an "I" reply, looked for within its first
// 32 characters; empty when there are fewer than four commas there.
std::string JournalReportField(std::string_view infoReply);

// Prints a journal report: for the selection text when there is one, else for the selection
// the printer names in its "I" reply. The result is that of the last exchange.
bool RunJournalReport(const JournalExchange& exchange, const std::string& selection);

// Reads journal records ("R", then "N" until the reply "F") into the log folder's file named by
// the selection text, one reply a line. Stops after 1000 records, and when two exchanges in a row
// failed (a silent printer would otherwise cost a thousand time-outs). The result is that of the
// last exchange.
bool RunJournalReading(const JournalExchange& exchange, const std::string& selection);
