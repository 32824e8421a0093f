// The value picker as the code-list check of the print-input dialogs.
#include "books/vyberzadani.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "shared/dialogs/formhd0.h"

void RegistrujVyberProZadani()
{
    VyberProZadani v;
    v.vyber = [](MemTable& tab, const QString& pole, const QString& fname, const QString& tname, const QString& dotaz,
                 bool vynutit, uint8_t& stav) { VyberZCiselniku(tab, pole, fname, tname, dotaz, vynutit, stav); };
    v.hodnotaVybrane = [](const QString& sloupec) -> QVariant {
        const MemTable& t = FormC01().pFIBDataSetC;
        if (!t.isActive() || !t.hasField(sloupec)) return {};
        return t.FieldByName(sloupec).AsVariant();
    };
    NastavVyberProZadani(std::move(v));
}
