// The head's exit protocol: whether the value changed since the edit was
// entered, and the rules of the field, run in one fixed order. The rules
// themselves are in forms21_hlava_*.cpp.
#include <QLineEdit>
#include "shared/journal/log.h"
#include "stock/pohyb/forms21.h"

namespace {

struct RadekPravidel {
    const char* pole;                  // field names, separated by commas
    TFormS21::PravidloHlavy pravidlo;
};

// The order matters: a field's rules may write other head fields whose own
// rules run only when that field's edit is left or called.
const RadekPravidel kPravidla[] = {
    {"DP", &TFormS21::PravidloDP},
    {"DATUM", &TFormS21::PravidloDatum},
    {"DATSPLAT", &TFormS21::PravidloDatSplat},
    {"SKLAD", &TFormS21::PravidloSklad},
    {"PSKL", &TFormS21::PravidloPSkl},
    {"NAZEVDO", &TFormS21::PravidloPartner},
    {"FAKTURA,DODLIST", &TFormS21::PravidloDokladDodavatele},
    {"OBJEDNAVKA", &TFormS21::PravidloObjednavka},
    {"KODOZ", &TFormS21::PravidloKodOZ},
    {"FORMAUHR", &TFormS21::PravidloFormaUhr},
    {"STRED,ANAL,VYKON", &TFormS21::PravidloKody},
    {"ZAKAZKA", &TFormS21::PravidloZakazka},
    {"KNIHAFA", &TFormS21::PravidloKnihaFa},
    {"NAZEV1,MISTO,PSC", &TFormS21::PravidloAdresaPartnera},
    {"KU1", &TFormS21::PravidloKU1},
    {"KSYM", &TFormS21::PravidloKSym},
    {"MENA", &TFormS21::PravidloMena},
    {"KURZ", &TFormS21::PravidloKurz},
    {"DODNAZEV1,DODNAZEV2,DODULICE,DODMISTO,DODPSC,ZPUSDOPR,DODZEME", &TFormS21::PravidloDodaciAdresa},
    {"ADRMISTO,ADRPSC", &TFormS21::PravidloPostovniAdresa},
    {"DATDPH", &TFormS21::PravidloDatDPH},
    {"ICO,DIC", &TFormS21::PravidloIcoDic},
};

bool jmenuje(const char* seznam, const QString& pole)
{
    for (const QString& p : QString::fromLatin1(seznam).split(QLatin1Char(',')))
        if (p == pole) return true;
    return false;
}

} // namespace

void TFormS21::DBEditExit(const QString& n, const QString& edit)
{
    if (zniceno_ || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    const QString nazev = n.toUpper();
    const bool jePole = pamet.S091.hasField(nazev);
    const bool zmena = !value1.isValid() || !jePole || value1 != pamet.S091.FieldByName(nazev).AsVariant();
    try {
        for (const RadekPravidel& r : kPravidla) {
            if (!jmenuje(r.pole, nazev)) continue;
            if (!(this->*r.pravidlo)(nazev, zmena)) return;   // a refused change ends the exit at once
        }
        // The edit DBEdit6 stands for the seller, the target warehouse or the
        // supplier's document by the movement type: its rules go by the edit.
        if (edit == QLatin1String("DBEdit6") && !PravidloEdit6(nazev, zmena)) return;
    } catch (const std::exception& x) {
        ZapisLog(QStringLiteral("TFormS21.DBEditExit ") + nazev + QStringLiteral(": ") + QString::fromUtf8(x.what()));
    }
    value1.clear();
    ZobrazHlavu();
}
