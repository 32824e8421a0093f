// The overview prints of the book of orders issued.
#include "stock/objednavkyv/tiskprehleduv.h"
#include <QCheckBox>
#include <QDate>
#include <memory>
#include <stdexcept>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/objednavkyv/formsed.h"
#include "stock/objednavkyv/prehledyobjednavekv.h"
#include "stock/objednavkyv/tiskobjv.h"
#include "shared/printing/predlohy.h"
#include "stock/forms01.h"
#include "platform/db/query.h"

namespace stock::objednavkyv {

// Leads from the dialog through the reading of rows to the report. False means only that the
// dialog was left; a failed reading or an empty result is told to the user and still returns true.
bool PrehledObjednavekV(QWidget* rodic, const QList<int64_t>& oznacene, int zpus, int kopie)
{
    ZadaniPrehleduV z;
    {
        // The dialog lives in its own block: its entries are copied to `z`, and it is gone before
        // the reading and printing start.
        TFormSED d(rodic);
        const int rok = TS001.Rok;
        // The dates proposed span the whole year of the settings, so 2024 gives 1 January to 31
        // December 2024.
        d.NastavPole(QStringLiteral("Datum1"), QDate(rok, 1, 1));
        d.NastavPole(QStringLiteral("Datum2"), QDate(rok, 12, 31));
        if (TS002.KnihaVObj > 0) d.NastavPole(QStringLiteral("Kniha1"), int(TS002.KnihaVObj));
        // This has to follow the default book above, because it clears the book just proposed.
        if (Volby.NavrhZasob) {
            d.NastavPole(QStringLiteral("Kniha1"), QVariant());
            d.CheckBox5->setChecked(true);
        }
        // The choice of marked orders is open, and ticked in advance, only when the book has some.
        d.CheckBox2->setEnabled(!oznacene.isEmpty());
        d.CheckBox2->setChecked(!oznacene.isEmpty());
        if (SpustDialog(d) != QDialog::Accepted) return false;
        z = d.Zadani(oznacene);
    }
    auto data = std::make_shared<MemTable>(QStringLiteral("DATSESTAVY"));
    bool nalezeno = false;
    try {
        nalezeno = VCteniFirmy([&](db::Transaction& tr) { return NactiPrehledObjednavekV(tr, z, *data); });
    } catch (const std::invalid_argument& e) {
        ui::ShowMessage(QString::fromStdString(e.what()));
        return true;
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("Přehled objednávek: ") + text);
        ui::ShowMessage(text);
        return true;
    }
    if (!nalezeno) {
        ui::ShowMessage(textZadneObjednavkyV);
        return true;
    }
    TiskovaUloha uloha;
    uloha.nazev = SestavaPrehleduV(z);
    // The report's name and TH002.Nazev come first, and the parameters made from the entries
    // follow them.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + ParametryPrehleduV(z);
    // The job gets a bare pointer; `data` keeps the rows alive until this function ends.
    uloha.radky = data.get();
    // A count of zero or less still prints one copy.
    uloha.kopie = qMax(1, kopie);
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    return true;
}

// Takes the same steps as the overload with TDotazyUkonu but asks through ui::Question, so a
// change to the price or variant rules has to be made in both.
bool NastavParamTiskuV(const QString& nazevDO, int& tiskCen, QString& rname)
{
    tiskCen = 0;
    if (TS001.ObjVTiskCen == 2) tiskCen = ui::Question(QStringLiteral("Tisknout ceny pořízení na objednávce ?")) ? 1 : 0;
    else if (TS001.ObjVTiskCen == 1) tiskCen = 1;
    rname = QStringLiteral("TVYOBJ01");
    const QString varianty = TS001.ObjVVar01.trimmed();
    if (varianty.isEmpty()) return true;
    // The supplier's document language is offered first.
    QString jazyk;
    // An error here is logged and leaves the language empty; the choice of variant goes on.
    try {
        jazyk = VCteniFirmy([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select JazykDok from H031 where Nazev = :Nazev"));
            q.ParamByName(QStringLiteral("Nazev")).setString(nazevDO);
            q.ExecQuery();
            return q.Eof() ? QString() : q.FieldByName(QStringLiteral("JAZYKDOK")).AsString().trimmed().left(2);
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    bool zruseno = false;
    VyberVariantu(rname, varianty, jazyk, zruseno);
    return !zruseno;
}

bool TiskObjednavkyKnihyV(int64_t cislo, const QString& nazevDO, const QList<int64_t>& oznacene, int zpus, int kopie)
{
    if (!FormS01) return false;
    QString cis = cislo > 0 ? QString::number(cislo) : QString();
    // A yes replaces the current order with the marked ones, joined by commas for a single run.
    if (!oznacene.isEmpty() && ui::Question(QStringLiteral("Tisknout označené objednávky"))) {
        QStringList s;
        for (int64_t c : oznacene) s << QString::number(c);
        cis = s.join(QLatin1Char(','));
    }
    if (cis.isEmpty()) return false;
    int tiskCen = 0;
    QString rname;
    // A cancelled choice of variant ends here, before anything reaches the print frame.
    if (!NastavParamTiskuV(nazevDO, tiskCen, rname)) return false;
    TiskObjV(FormS01->Ramec(), cis, tiskCen, zpus, kopie, rname);
    return true;
}

void NahledZapsaneObjednavkyV(int64_t cislo, const QString& nazevDO)
{
    // Needs the stock form for its print frame and a positive order number; otherwise it ends
    // without a message.
    if (!FormS01 || cislo <= 0) return;
    int tiskCen = 0;
    QString rname;
    if (!NastavParamTiskuV(nazevDO, tiskCen, rname)) return;
    TiskObjV(FormS01->Ramec(), QString::number(cislo), tiskCen, 21, 1, rname);
}

} // namespace stock::objednavkyv
