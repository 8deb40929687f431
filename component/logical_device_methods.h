#pragma once

class TK530KZ1C;

// The 1C methods on the logical-device list. They act through the device's
// LD members: LDIndex (a position), LDNumber (a Number, for GetParamLD a
// position) and the current-device values.
void AddLD(TK530KZ1C& device);
void GetActiveLD(TK530KZ1C& device);
// The record at LDIndex is removed and the file saved; none there: nothing.
void DeleteLD(TK530KZ1C& device);
// The record at LDIndex into LDNumber, LDName and the other LD members;
// nothing is sent to the printer. None there: the members stay.
void EnumLD(TK530KZ1C& device);
void SetActiveLD(TK530KZ1C& device);
void SetParamLD(TK530KZ1C& device);
void GetExchangeParam(TK530KZ1C& device);
// LDNumber as a position; none there: the members stay.
void GetParamLD(TK530KZ1C& device);
