// The invoicing of a job order in the stock-movement window: the new
// document takes the job's customer and lines; the user then checks and
// writes it as any other, and the write settles the job.
#include <QTableView>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/fakturacezakazky.h"
#include "stock/pohyb/forms21.h"
#include "stock/sluzby/ceny.h"
#include "platform/programtime.h"

using namespace stock::pohyb;

void TFormS21::NaplnZakazku()
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    if (!h.isActive() || h.IsEmpty() || !DataModule1) return;
    PlneniRadku plneni(*this, true, false);
    if (r.state() == MemTable::State::Insert) r.Cancel();
    ZadaniFakturaceZakazky z;
    z.zakazka = stav.cisFaZak;
    z.typZak = stav.typZak;
    z.datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    z.cenaSDph = stock::CenaSDPH(stav.S003.TypCeny.str());
    z.dph1 = Currency::fromDouble(stav.S003.DPH1);
    z.dph2 = Currency::fromDouble(stav.S003.DPH2);
    z.dph3 = Currency::fromDouble(stav.S003.DPH3);
    QStringList odmitnute;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (!stock::pohyb::NaplnZakazku(tr, z, h, r, &odmitnute)) return;
    }
    // the postal address is the customer's seat
    NaplnPostAdresuFirmy();
    if (!odmitnute.isEmpty())
        dotazy.Oznameni(QStringLiteral("Tyto řádky zakázky %1 nebylo možné převzít:\r").arg(stav.cisFaZak)
                        + odmitnute.join(QLatin1Char('\r')));
}

void TFormS21::PrevezmiZakazku(int64_t zakazka, int typZak)
{
    stav.cisFaZak = zakazka;
    stav.typZak = typZak;
    MemTable& h = pamet.S091;
    if (h.isActive() && !h.IsEmpty()) {
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("DATUM")).setAsDate(programtime::today());
        h.Post();
    }
    MemTable& r = pamet.S092;
    if (r.isActive()) {
        if (r.state() != MemTable::State::Browse) r.Cancel();
        r.EmptyTable();
    }
    NaplnZakazku();
    ZobrazHlavu();
    // the figures of the whole document once, an empty line after the job's
    S092AfterPost();
    if (r.state() == MemTable::State::Browse && r.IsEmpty()) r.Append();
    else S092AfterScroll();
}
