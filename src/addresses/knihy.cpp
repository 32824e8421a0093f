#include "addresses/knihy.h"
#include "addresses/formh30.h"
#include "addresses/pravidla.h"
#include "addresses/formh32.h"
#include "books/popisknihy.h"
#include "platform/memtable/memtable.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"

// The user may see the firms whose processing is restricted: the administrator
// always, another user when the right "OZ" of H031 was granted to him (the
// rights catalogue refuses it by default; without the catalogue's row nobody
// but the administrator has it).
bool vidiOmezeneFirmy()
{
    if (TH002.CU == 0) return true;
    if (!FormH02 || !FormH02->Prava || !FormH02->Prava->isActive()) return false;
    MemTable& p = *FormH02->Prava;
    return p.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{QStringLiteral("H031"), QStringLiteral("OZ")},
                    MemTable::CaseInsensitive) &&
           p.FieldByName(QStringLiteral("Pravo")).AsString() == QLatin1String("A");
}

namespace {

} // namespace

void RegistrujKnihyAdresare()
{
    RegistrujKartuFirmy();
    RegistrujPravidlaAdresare();
    // The address book opens from the menu and from the rows that name a firm.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormH32"),
        .tabulka = QStringLiteral("H031"),
        .prikaz = QStringLiteral("mnuAdresar"),
        .titulek = QStringLiteral("Adresář"),
        .otevri = OtevriAdresar,
        .pravidla = {{QStringLiteral("H031"),
                      {
                          .zakladniFiltr =
                              [](TZakladniFiltr& f) { f.f5editW1 = QStringLiteral("(not (coalesce(Dp,'') starting '9'))"); },
                          .obnov = QStringLiteral("SELECT * FROM H031 WHERE (CISLO = :OLD_CISLO)"),
                          // Firms whose processing is restricted are hidden from the users without the right to see them.
                          .podminkaSeznamu =
                              [] { return vidiOmezeneFirmy() ? QString() : QStringLiteral("coalesce(OmezeniZprac,0) = 0"); },
                          .zapisNaStrance = true,
                      }}},
    });
    RegistrujKnihu(QStringLiteral("A011"), {.zapisNaStrance = true});
}
