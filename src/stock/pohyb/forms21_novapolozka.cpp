// The stock-movement window: "Nová položka (SF2)", a new item card made from
// the document through the stock services' item entry; the picker then
// stands on it, an imported line takes its data.
#include <QTableView>
#include <QPushButton>
#include "platform/memtable/memtable.h"
#include "stock/forms01.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/vyberpohybu.h"

using namespace stock::pohyb;

void TFormS21::btnF2Click()
{
    if (!btnF2 || btnF2->isHidden() || !btnF2->isEnabled()) {
        dotazy.Oznameni(QString::fromUtf8("Nemáte oprávnění pro zápis !"));
        return;
    }
    if (!FormS01) return;
    MemTable& r = pamet.S092;
    const bool radek = r.isActive() && !(r.IsEmpty() && r.state() == MemTable::State::Browse);
    QString popis, carKod;
    if (stav.importPol1 && radek) {
        // The imported line proposes the item: its number, name and purchase price.
        FormS01->SklPolCisloN = r.TextPole(QStringLiteral("CISLO")).trimmed();
        FormS01->SklPolNazev = r.TextPole(QStringLiteral("NAZEV")).trimmed();
        FormS01->SklPolCena = r.CastkaPole(QStringLiteral("CENA"));
        popis = r.TextPole(QStringLiteral("POPIS")).trimmed();
        if (r.hasField(QStringLiteral("CARKOD"))) carKod = r.TextPole(QStringLiteral("CARKOD")).trimmed();
    }
    QString cislo = FormS01->SklPolCisloN;
    if (cislo.isEmpty() && vyber.isActive() && !vyber.IsEmpty() && vyber.hasField(QStringLiteral("CISLO")))
        cislo = vyber.TextPole(QStringLiteral("CISLO")).trimmed();
    int sklad = radek ? r.TextPole(QStringLiteral("SKLAD")).trimmed().toInt() : 0;
    if (sklad <= 0 && pamet.S091.isActive()) sklad = pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed().toInt();
    const int cisDod = stav.S003.Typ.str().trimmed() == QLatin1String("NA") ? int(stav.S003.CisDod) : 0;

    const bool zapsana = FormS01->ZapisSklPol(1, cislo, QString(), sklad, cisDod, popis, carKod) == 1;
    // The imported line's proposal is for this entry only.
    if (stav.importPol1) {
        FormS01->SklPolNazev.clear();
        FormS01->SklPolCena = Currency();
    }
    const QString nove = FormS01->SklPolCislo.trimmed();
    if (zapsana && stav.importPol1 && radek)
        NaplnPol2(r.TextPole(QStringLiteral("SKLAD")), r.TextPole(QStringLiteral("CISLO")), 2);
    if (vyber.isActive()) {
        OpenPol();
        if (zapsana && !nove.isEmpty()) {
            stav.zapisDokladu.novePol += QLatin1Char(',') + nove + QLatin1Char(',');
            const auto najdi = [this, &nove] {
                if (ZdrojVyberu() == ZdrojKarty && vyber.hasField(QStringLiteral("SKLAD")))
                    return vyber.Locate(QStringLiteral("SKLAD;CISLO"), QVariantList{FormS01->SklPolSklad, nove});
                return vyber.Locate(QStringLiteral("CISLO"), nove);
            };
            // A new card has neither stock nor movement: the current-items
            // filter would hide the very item just made.
            if (!najdi() && filtrPolZapnut) {
                PrepniFiltrPol(0);
                najdi();
            }
        }
    } else if (zapsana && !nove.isEmpty()) {
        stav.zapisDokladu.novePol += QLatin1Char(',') + nove + QLatin1Char(',');
    }
    if (vyber.isActive() && !vyber.IsEmpty() && DBGrid2 && DBGrid2->isVisible() && DBGrid2->isEnabled())
        DBGrid2->setFocus();
    else if (DBGrid1)
        DBGrid1->setFocus();
}
