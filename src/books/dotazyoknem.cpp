#include "books/dotazyoknem.h"
#include "platform/ui.h"

bool TDotazyOknem::Otazka(const QString& text, bool vychozi)
{
    return vychozi ? ui::Question(text) : ui::QuestionDefaultNo(text);
}

void TDotazyOknem::Oznameni(const QString& text)
{
    ui::ShowMessage(text);
}
