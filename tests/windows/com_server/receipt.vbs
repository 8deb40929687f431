' A receipt from a script, with nothing but the component's ProgID.
' Argument: the COM port of the printer. The script host reads scripts in the
' ANSI code page: the test hands it this text in Windows-1251.
Option Explicit
Dim fr
Set fr = CreateObject("Olvin.vexo_1c")
fr.Init
fr.ComNumber = CLng(WScript.Arguments(0))
fr.Connect
WScript.Echo "Connect=" & fr.ResultCode
fr.OperatorNumber = 1
fr.Password = "6284"
fr.Department = 1
fr.Tax2 = 12
fr.OpenCheck
WScript.Echo "OpenCheck=" & fr.ResultCode
fr.StringForPrinting = "Молоко"
fr.Price = 75.25
fr.Quantity = 3
fr.Sale
WScript.Echo "Sale=" & fr.ResultCode
fr.CloseCheck "", 300
WScript.Echo "CloseCheck=" & fr.ResultCode
WScript.Echo "ResultCode=" & fr.ResultCode
fr.Disconnect
