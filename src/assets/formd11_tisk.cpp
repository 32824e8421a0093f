// The register's prints (F6): the overview of cards through its dialog, a
// movement document, the cards with their movements.
#include <QCheckBox>
#include <QTableWidget>
#include <QTabWidget>
#include <memory>
#include "assets/formd11.h"
#include "assets/formdd1.h"
#include "assets/tiskdm.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "platform/programtime.h"

namespace {

QString txtTd(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Picks the number by what the user is looking at: 0 outside the second page of PageControl1, 1 or
// 2 by the current row of GridDoklady, 3 on the other pages of PageControl2. With no current row,
// r is -1 and the result is 2.
void TFormD11::NastavCisloSest(int& c)
{
    c = 0;
    if (PageControl1->currentIndex() != 1) return;
    if (PageControl2->currentWidget() == GridDoklady) {
        const int r = GridDoklady->currentRow();
        const bool zarazeni = r >= 0 && GridDoklady->item(r, 2) && GridDoklady->item(r, 2)->text() == u"Z";
        c = zarazeni ? 1 : 2;
    } else {
        c = 3;
    }
}

// Branches on the prefix of the upper-cased report name; each branch fills DatTisk and the
// parameters, and the common tail starts the report. konecTisk is set before anything can return,
// so it is true also after a cancelled dialog, an unknown name or nothing to print.
void TFormD11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    const QString r = rname.trimmed().toUpper();
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    TiskovaUloha uloha;
    if (r.startsWith(QLatin1String("TDMSEZ"))) {
        TFormDD1 d(!f5key.isEmpty(), TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today(), this);
        if (SpustDialog(d) != QDialog::Accepted) return;
        VolbySeznamuDM v = d.Volby();
        if (d.CheckOznacene->isChecked())
            for (const QString& k : f5key) {
                // The marks are kept as text keys; one that does not parse as a number is skipped,
                // so it cannot turn into card 0.
                bool ok = false;
                const qint64 inv = k.trimmed().toLongLong(&ok);
                if (ok) v.oznacene.push_back(inv);
            }
        QStringList komise;
        {
            // The block ends the read transaction before the report is started, so it does not
            // stay open while the user looks at the output.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            NactiSeznamDM(tr, v, *DatTisk);
            komise = KomiseDM(tr);
        }
        uloha.nazev = SablonaSeznamuDM(v, rname.trimmed());
        uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + ParametrySeznamuDM(v, komise);
    } else if (r.startsWith(QLatin1String("TDMDOK"))) {
        // The eighth character of the name selects the kind of document: TDMDOK_1 gives "Z", any
        // other character or a shorter name gives "V".
        const QString zmena = r.mid(7, 1) == u"1" ? QStringLiteral("Z") : QStringLiteral("V");
        // Zero means no document found yet. The current row of GridDoklady has precedence; the
        // lookup by the current card runs when that page is not shown, no row is current or its
        // first cell holds no number.
        qint64 doklad = 0;
        if (PageControl1->currentIndex() == 1 && PageControl2->currentWidget() == GridDoklady) {
            const int i = GridDoklady->currentRow();
            if (i >= 0 && GridDoklady->item(i, 0)) doklad = GridDoklady->item(i, 0)->text().toLongLong();
        }
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            if (doklad <= 0 && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
                doklad = DokladKartyDM(tr, pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong(), zmena);
            if (doklad <= 0) return;
            NactiDokladDM(tr, doklad, *DatTisk);
        }
        uloha.nazev = rname.trimmed();
        uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), QString::number(doklad)};
    } else if (r.startsWith(QLatin1String("TDMKAR"))) {
        std::vector<qint64> karty;
        if (!f5key.isEmpty() && ui::Question(txtTd("Vytisknout karty označeného majetku ?")))
            for (const QString& k : f5key) {
                bool ok = false;
                const qint64 inv = k.trimmed().toLongLong(&ok);
                if (ok) karty.push_back(inv);
            }
        // Reached with an empty list when nothing is marked, the question was declined or no mark
        // was a number; the current card is then printed alone.
        if (karty.empty() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
            karty.push_back(pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong());
        if (karty.empty()) return;
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            NactiKartyDM(tr, karty, *DatTisk);
        }
        uloha.nazev = rname.trimmed();
        uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()};
    } else {
        return;
    }
    // The job gets a bare pointer; the window keeps ownership through DatTisk, so the rows outlive
    // this method and are reused by the next print.
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
