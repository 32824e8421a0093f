#include "books/dotazyokna.h"
#include "platform/ui.h"

bool TDotazyOkna::Otazka(const QString& text, bool vychozi)
{
    return vychozi ? ui::Question(text) : ui::QuestionDefaultNo(text);
}

void TDotazyOkna::Oznameni(const QString& text)
{
    ui::ShowMessage(text);
}
