#pragma once

// Identifiers of the library's resources, shared by the resource script and
// the code. Plain defines: the resource compiler reads this file too.

#define IDS_PROJNAME 100
#define IDS_MODULENAME 101
#define IDS_TITLEPPageVexo 104
#define IDS_HELPFILEPPageVexo 105
#define IDS_DOCSTRINGPPageVexo 106

#define IDD_PPAGEVEXO 103
#define IDD_SELDIALOG 108
#define IDD_INFODIALOG 111
#define IDB_ABOUT 202

#define IDC_TEST 205
#define IDC_SEARCH 206
#define IDC_DEVICES 207
#define IDC_ADD 208
#define IDC_ACTIVATE 209
#define IDC_COMPORT 211
#define IDC_SPEED 212
#define IDC_FRTYPE 213
#define IDC_DELETE 215
#define IDC_STATUS 218
#define IDC_NAME 218
#define IDC_ABOUT 220
