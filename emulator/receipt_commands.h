#pragma once
// The receipts family: fiscal and return receipts, sale lines, subtotal and payment, service
// receipts, free text, bar codes, journal reading, cash in and out.
#include <string>

#include "command_table.h"

namespace emu {

// Data "operator,password,till": opens a fiscal (0x30) or return (0x52) receipt.
Reply OpenFiscalReceipt(PrinterState& state, const std::string& data);
Reply OpenReturnReceipt(PrinterState& state, const std::string& data);
// Closes a paid receipt into the day totals.
Reply CloseFiscalReceipt(PrinterState& state, const std::string& data);
// Drops the open receipt without totals.
Reply CancelReceipt(PrinterState& state, const std::string& data);
// Data "1,password,number": annuls a receipt closed in this shift, taking it out of the totals.
Reply AnnulDocument(PrinterState& state, const std::string& data);
// Data "1": prints the last closed receipt once more, once.
Reply PrintDuplicate(PrinterState& state, const std::string& data);

// Sale line "text[LF text]TAB[department TAB]group price*quantity[,percent|;amount][#code|^]".
Reply RegisterSale(PrinterState& state, const std::string& data);
// Sale line "text TAB [department TAB] group amount".
Reply RegisterSaleDisp(PrinterState& state, const std::string& data);
// "[print][display][,percent|;amount]"; reply: the subtotal, then the sums of groups А..Д.
Reply Subtotal(PrinterState& state, const std::string& data);
// "line1 LF line2 TAB type[+|-]amount"; reply: 'D' and the sum still due, 'R' and the change,
// or 'F' (refused) and the sum due.
Reply Payment(PrinterState& state, const std::string& data);

// Service receipts: open ("" or "operator,password"), close (reply: its number), free text.
Reply OpenServiceReceipt(PrinterState& state, const std::string& data);
Reply CloseServiceReceipt(PrinterState& state, const std::string& data);
Reply FreeTextInServiceReceipt(PrinterState& state, const std::string& data);
Reply FreeTextInFiscalReceipt(PrinterState& state, const std::string& data);
// "type,data", types 0..4 (EAN8, EAN13, Code 128, ITF, ITF with check digit).
Reply PrintBarCode(PrinterState& state, const std::string& data);

// Journal sub-commands "I", "P,<selection", "R,<selection>", "N"; a selection names documents:
// "" all, "*N" from N on, "N" or "N-M". Records read are "document,line".
Reply Journal(PrinterState& state, const std::string& data);

// Cash in or out and the cash figures; reply "P|F,cash,cash-in total,cash-out total".
Reply CashInOut(PrinterState& state, const std::string& data);

void RegisterReceiptCommands(CommandTable& table);
void RegisterSaleCommands(CommandTable& table);
void RegisterServiceReceiptCommands(CommandTable& table);
void RegisterCashCommands(CommandTable& table);

}  // namespace emu
