#include "page_texts.h"

#include "olvin_resources.h"

// The title, help file and doc string ids all get one fixed text; any other id gets an empty
// string.
std::u16string PageText(UINT id)
{
    switch (id) {
    case IDS_TITLEPPageVexo:
    case IDS_HELPFILEPPageVexo:
    case IDS_DOCSTRINGPPageVexo:
        return u"Настройка ФР";
    default:
        return {};
    }
}
