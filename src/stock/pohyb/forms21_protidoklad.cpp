// The counter-document in the stock-movement window: after a document whose
// movement type names a counter type is written (and the installation does
// not write it on its own), the next document starts as that counter type
// with the written document's lines; the user checks and writes it as any
// other.
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/plneniprotidokladu.h"
#include "stock/pohyb/sluzbapohybu.h"

using namespace stock::pohyb;

void TFormS21::NaplnDokladDp2()
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    if (!h.isActive() || h.IsEmpty() || !DataModule1 || stav.OprDoklad <= 0 || stav.oprDokDp2.trimmed().isEmpty()) return;
    const QString dp2 = stav.oprDokDp2.trimmed();
    {
        // a counter type missing from the code list leaves an ordinary new document
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (!NactiDruhProtidokladu(tr, dp2).nalezen) {
            dotazy.Oznameni(QStringLiteral("Protidoklad k dokladu %1 nelze založit: druh pohybu %2 není v číselníku !")
                                .arg(stav.OprDoklad)
                                .arg(dp2));
            return;
        }
    }
    PlneniRadku plneni(*this, true, false);
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.EmptyTable();
    // the counter type with its own defaults, dated as a new document
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("DP")).setAsString(dp2);
    h.FieldByName(QStringLiteral("DATUM")).setAsDate(DatumNovehoDokladu(TH002.DatumZapis, TS001.Datum0101, TS001.Datum3112));
    value1.clear();
    DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    VysledekPlneniProtidokladu v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = NaplnProtidoklad(tr, stav.OprDoklad, dp2, h, r);
    }
    // the head stays in edit, as a new document's head does
    if (h.state() == MemTable::State::Browse) h.Edit();
    if (!r.IsEmpty()) r.First();
    if (!v.odmitnute.isEmpty())
        dotazy.Oznameni(QStringLiteral("Tyto řádky dokladu %1 nebylo možné převzít:\r").arg(stav.OprDoklad)
                        + v.odmitnute.join(QLatin1Char('\r')));
}
