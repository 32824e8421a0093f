// The register's asset lists (F6): the dialog, the rows from the register or
// a month's snapshot, the texts beside them, printed through the report run.
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include "assets/formi11.h"
#include "assets/formid1.h"
#include "assets/formid2.h"
#include "assets/tiskim.h"
#include "assets/ti001.h"
#include "assets/uzaverkaim.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

// Prints the register's lists, one movement document, the changes of a period and chosen cards.
// Each method settles its choices from a dialog or its arguments, fills the form's DatTisk table
// inside a read-only transaction and hands a TiskovaUloha to SpustSestavu. DatTisk is created on
// first use and reused by the next print. The job holds a bare pointer to it, so the table has to
// outlive the run.
void TFormI11::TiskSeznamu(int zpus, const QString& sablona, bool& konecTisk)
{
    // Set before the first early return, so the caller gets true after a failed read or a
    // cancelled dialog too.
    konecTisk = true;
    StavRegistruIM r{TI001.Rok, TI001.Mes, false};
    QStringList komise;
    try {
        // This transaction object goes out of scope before the dialog opens, so it is not held
        // while the user decides; the rows get a second one.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        r.uplatneno = uzaverkaim::PocetUplatnenych(tr, r.obdobi()) > 0;
        komise = KomiseIM(tr);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TFormID1 d(r.obdobi(), !f5key.isEmpty(), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    VolbySeznamuIM v = d.Volby();
    QString zprava;
    // The dialog's period is replaced by whatever PlatneObdobiSeznamu returns for the register's
    // state; a message is shown but does not stop the print.
    v.obdobi = PlatneObdobiSeznamu(v.obdobi, r, zprava);
    if (!zprava.isEmpty()) ui::ShowMessage(zprava);
    if (d.CheckOznacene->isChecked()) v.oznacene = VybraneKarty();
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        NactiSeznamIM(tr, v, r, *DatTisk);
    }
    TiskovaUloha uloha;
    uloha.nazev = SablonaSeznamuIM(v, sablona);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + ParametrySeznamuIM(v, r, komise);
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

namespace {

QString txtTk(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TFormI11::TiskDokladu(int zpus, qint64 invCis, qint64 doklad)
{
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TIMDOK11");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()};
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        NactiDokladIM(tr, doklad, invCis, *DatTisk);
        DatTisk->First();
        // A document without rows gives 0, as does a DP text that is not a number.
        const int dp = DatTisk->RecordCount() == 0 ? 0 : DatTisk->FieldByName(QStringLiteral("DP")).AsString().trimmed().toInt();
        // Stays inside the block because ParametryDokladuIM takes the open transaction.
        uloha.parametry += ParametryDokladuIM(tr, dp, invCis);
    }
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormI11::TiskZmen(int zpus, bool& konecTisk)
{
    konecTisk = true;
    const StavRegistruIM r{TI001.Rok, TI001.Mes, false};
    VolbyZmenIM v;
    v.datum1 = QDate(TI001.Rok, 1, 1);
    // The last day of the month is the first day of the next one less a day: month 4 gives 1 May,
    // then 30 April. A month of 13 is bounded to 12 and gives 31 December.
    v.datum2 = QDate(TI001.Rok, qBound(1, int(TI001.Mes), 12), 1).addMonths(1).addDays(-1);
    v.obdobi1 = TI001.Rok * 100 + 1;
    v.obdobi2 = r.obdobi();
    TFormID2 d(v, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    v = d.Volby();
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        NactiZmenyIM(tr, v, *DatTisk);
    }
    TiskovaUloha uloha;
    uloha.nazev = SablonaZmenIM(v);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + ParametryZmenIM(v, r);
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormI11::TiskKarty(int zpus, bool& konecTisk)
{
    konecTisk = true;
    const StavRegistruIM r{TI001.Rok, TI001.Mes, false};
    const std::vector<qint64> karty = VybraneKarty();
    // Without a card there is nothing to print, and the period is not asked for.
    if (karty.empty()) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ObdobiKarty"));
    d.setWindowTitle(txtTk("Období pro tisk karty"));
    d.setLabelText(txtTk("Zadej období (RRRRMM) "));
    d.setTextValue(QString::number(r.obdobi()));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Text that is not a number arrives here as 0, and PlatneObdobiKarty decides which period is
    // used.
    const int obdobi = PlatneObdobiKarty(d.textValue().trimmed().toInt(), r);
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        NactiKartyIM(tr, karty, obdobi, r, *DatTisk);
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TIMKAR11");
    // 202403 prints as "2024 / 3", the month without a leading zero.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), QStringLiteral("%1 / %2").arg(obdobi / 100).arg(obdobi % 100)};
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
