// "Saldo obalů (SF7)" of the stock-movement window, by the document: the
// material a production needs for the current line's product, the kitchen
// order at a restaurant's desk, the consignment goods a sale can take, or
// the returnable packaging the partner still holds.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/komise/komise.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/materialkusovnik.h"
#include "stock/pohyb/vyberpohybu.h"
#include "stock/pokladna/objkuchyne.h"

using namespace stock::pohyb;

namespace {

QString txtSo7(const char* t) { return QString::fromUtf8(t); }

// Trailing zeros go and the point becomes a comma: "12.5000" gives "12,5" and "3.0000" gives "3".
QString mnozstviSo7(Currency q)
{
    QString s = q.toString();
    // Without this test a whole number would lose its own zeros, "100" turning into "1".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void TFormS21::btnSaldoObaluClick(bool ctrl)
{
    MemTable& r = pamet.S092;
    const QString typ = stav.S003.Typ.str().trimmed();
    // The order of the cases matters: VY wins over the kitchen order, which wins over consignment
    // goods, and whatever is left shows the packaging.
    if (typ == QLatin1String("VY")) {
        if (!r.isActive() || r.IsEmpty()) return;
        UkazMaterialVyroby(r.TextPole(QStringLiteral("CISLO")).trimmed(), r.TextPole(QStringLiteral("NAZEV")).trimmed(),
                           r.CastkaPole(QStringLiteral("MNOZ")), r.TextPole(QStringLiteral("MJ")).trimmed(),
                           r.TextPole(QStringLiteral("POPIS")).trimmed());
        return;
    }
    if (TS001.ObjPVnitro == 8) {
        stock::TiskObjKuchyne(r, ctrl, dotazy);
        return;
    }
    // Without FormS01 or with KOMISPOLV blank the text is empty, and even a PR document goes on to
    // the packaging.
    const QString komis = FormS01 ? FormS01->RadekS001.text(QStringLiteral("KOMISPOLV")).trimmed() : QString();
    if (typ == QLatin1String("PR") && !komis.isEmpty()) {
        NastavZdrojVyberu(ZdrojPolozky);
        stav.vyber.f3 = 21;
        try {
            // The transaction is needed only while vyber is being filled; the count and columns
            // below work from the filled table.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            stock::komise::NactiKomisniZbozi(tr, komis, vyber);
        } catch (const std::exception& e) {
            dotazy.Oznameni(QString::fromUtf8(e.what()));
            return;
        }
        pocetPol = vyber.RecordCount();
        NastavSloupceVyberu();
        UkazPocetPol();
        if (EditPopis) EditPopis->setFocus();
        return;
    }
    // The partner's returnable packaging: what it took less what it brought back.
    NastavZdrojVyberu(ZdrojKarty);
    // OpenPol takes no arguments, so the source and f3 are set before it is called.
    stav.vyber.f3 = 15;
    OpenPol();
    if (DBGrid2) DBGrid2->setFocus();
}

// Reads the document only for its job order and leaves its lines untouched; the material is
// collected in a table of its own.
void TFormS21::UkazMaterialVyroby(const QString& cislo, const QString& nazev, Currency mnoz, const QString& mj,
                                  const QString& popis)
{
    if (!DataModule1 || cislo.isEmpty()) return;
    PodminkyRozpisu p;
    p.hloubka = HloubkaRozpisu(TV001.OdpisMat.str());
    p.skladHlavy = TV001.SklMat;
    // A threshold, not a plain flag: 0 gives false, 1 and 2 give true.
    p.skladKusovniku = TV001.SkladKusov >= 1;
    // MaterialPodleCisla is tested first, so the job order does not split the sums while it is on,
    // even with DVyr_Zak set.
    p.soucet = Volby.MaterialPodleCisla ? SoucetMaterialu::PolozkaSama
               : TV001.DVyr_Zak != 0    ? SoucetMaterialu::SkladPolozkaZakazka
                                        : SoucetMaterialu::SkladPolozka;
    VyrobekKusovniku v;
    v.cislo = cislo;
    v.nazev = nazev;
    v.popis = popis;
    v.mnoz = mnoz;
    // Every row belongs to the document's job order.
    bool cislem = false;
    // "1024" gives 1024; a blank or a text such as "12A" fails to convert and gives 0.
    const qlonglong zakazka = pamet.S091.TextPole(QStringLiteral("ZAKAZKA")).trimmed().toLongLong(&cislem);
    v.zakazka = cislem ? zakazka : 0;
    std::vector<MaterialKusovniku> material;
    QString chyba;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        material = RozpisMaterialu(tr, {v}, p, chyba);
        // The balances are read inside the same transaction, one query call per material row, so
        // this has to finish before the block closes it.
        for (MaterialKusovniku& m : material) m.zustatek = ZustatekKarty(tr, m.cislo, m.sklad);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.UkazMaterialVyroby: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    // The breakdown can also fail without throwing, by filling chyba; then the message is shown,
    // nothing is logged and no list opens.
    if (!chyba.isEmpty()) {
        dotazy.Oznameni(chyba);
        return;
    }
    MemTable seznam(QStringLiteral("MaterialVyroby"));
    // The fields are copied from S099 before Open, so the names written below exist and the list
    // fits the "S099" layout named at the end.
    for (int i = 0; i < pamet.S099.fieldCount(); ++i) {
        const MemFieldDef& f = pamet.S099.fieldDef(i);
        seznam.addField(f.name, f.type, f.size);
    }
    seznam.Open();
    for (const MaterialKusovniku& m : material) {
        seznam.Append();
        seznam.NastavPole(QStringLiteral("SKLAD"), m.sklad);
        seznam.NastavPole(QStringLiteral("CISLO"), m.cislo);
        // Texts are cut before they are stored: a name of 35 characters loses its last five. SKLAD
        // and CISLO go in whole.
        seznam.NastavPole(QStringLiteral("NAZEV"), m.nazev.left(30));
        seznam.NastavPole(QStringLiteral("POPIS"), m.popis.left(100));
        seznam.NastavPole(QStringLiteral("MJ"), m.mj.left(3));
        // Currency is not a type QVariant can be built from directly, hence fromValue.
        seznam.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(m.mnoz));
        seznam.NastavPole(QStringLiteral("ZUSTSKUT"), QVariant::fromValue(m.zustatek));
        seznam.NastavPole(QStringLiteral("ZAKAZKA"), m.zakazka);
        seznam.Post();
    }
    // For 2.5000 kg the title begins "Materiál pro výrobu 2,5 kg položky". A product with no
    // material still opens the list, just without rows.
    UkazSeznamPolozek(seznam, txtSo7("Materiál pro výrobu ") + mnozstviSo7(mnoz) + QLatin1Char(' ') + mj + txtSo7(" položky ") + nazev
                                  + QLatin1Char(' ') + popis,
                      QStringLiteral("S099"));
}
