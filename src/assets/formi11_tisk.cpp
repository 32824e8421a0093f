// The register's asset lists (F6): the dialog, the rows from the register or
// a month's snapshot, the texts beside them, printed through the report run.
#include <QCheckBox>
#include <QLineEdit>
#include "assets/formi11.h"
#include "assets/formid1.h"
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

void TFormI11::TiskSeznamu(int zpus, const QString& sablona, bool& konecTisk)
{
    konecTisk = true;
    StavRegistruIM r{TI001.Rok, TI001.Mes, false};
    QStringList komise;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        r.uplatneno = uzaverkaim::PocetUplatnenych(tr, r.obdobi()) > 0;
        db::Query q(tr, QStringLiteral("select IK_JMENO1, IK_JMENO2, IK_JMENO3 from I001"));
        q.ExecQuery();
        if (!q.Eof()) komise = {q.field(0).AsString(), q.field(1).AsString(), q.field(2).AsString()};
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TFormID1 d(r.obdobi(), !f5key.isEmpty(), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    VolbySeznamuIM v = d.Volby();
    QString zprava;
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
