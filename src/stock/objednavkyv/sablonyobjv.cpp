// Templates of the orders issued: written through the order's writer, read back into an entry.
#include "stock/objednavkyv/sablonyobjv.h"
#include <QVariant>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "stock/objednavkyv/zapisobjednavkyv.h"
#include "stock/sluzby/chyba.h"

namespace stock::objednavkyv {

// The trimmed name travels in the writer's options and marks the write as a template. A blank name
// returns 0 before any work starts.
int64_t ZapisSablonuV(PametObjednavkyV& p, const QString& nazev, TDotazyUkonu& dotazy)
{
    VolbyZapisuV v;
    v.sablona = nazev.trimmed();
    if (v.sablona.isEmpty()) return 0;
    int64_t cislo = 0;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS32.FrameSF5btnB12Click");
    u.zprava = QStringLiteral("Šablonu se nepodařilo zapsat !");
    u.tabulkaChyby = QStringLiteral("S043");
    // Evaluated when the runner asks for it: the key stays empty until the writer has given a
    // number.
    u.kliceChyby = [&] { return cislo > 0 ? QString::number(cislo) : QString(); };
    u.prace = [&](TTransakceKnihy& t) {
        const QList<int64_t> c = ZapisObjednavkuV(t, p, v);
        cislo = c.isEmpty() ? 0 : c.first();
    };
    TVysledekUkonu vysledek;
    // Without a data module a failed result is made up by hand, so the reporting below serves both
    // cases.
    if (!DataModule1) {
        vysledek.stav = TVysledekUkonu::Stav::Selhalo;
        vysledek.zprava = u.zprava;
    } else {
        vysledek = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S043"), QString());
    }
    if (!vysledek.hotovo()) {
        if (!vysledek.zprava.isEmpty()) dotazy.Oznameni(vysledek.zprava);
        return 0;
    }
    dotazy.Oznameni(QStringLiteral("Šablona byla zapsána !"));
    return cislo;
}

QString DotazSablonV()
{
    // The bound is exclusive: the lowest number offered is 9990000001.
    return QStringLiteral("select EvidCis,NazevDO,Stav from S043 where EvidCis > 9990000000 order by NazevDo,Stav");
}

bool NactiSablonuV(int64_t sablona, PametObjednavkyV& p)
{
    // Numbers up to and including the bound are turned away, so an ordinary order cannot be loaded
    // as a template.
    if (sablona <= kPrvniSablona) return false;
    // The template is read into a separate set of tables; when it is not found, the entry `p` has
    // not been touched.
    PametObjednavkyV zdroj;
    const bool nalezena = VCteniFirmy([&](db::Transaction& tr) {
        DefinujPametObjednavkyV(tr, zdroj);
        for (MemTable* t : {&zdroj.S243, &zdroj.S244, &zdroj.S244F4}) t->Open();
        return NactiObjednavkuV(tr, sablona, zdroj, true);
    });
    if (!nalezena) return false;

    MemTable& h = p.S243;
    if (h.IsEmpty()) h.Append();
    else if (h.state() == MemTable::State::Browse) h.Edit();
    // Book, number and date are kept aside because the copy loop below overwrites every column the
    // template has a value for.
    const QVariant kniha = h.FieldByName(QStringLiteral("KNIHA")).AsVariant();
    const QVariant evidCis = h.FieldByName(QStringLiteral("EVIDCIS")).AsVariant();
    const QVariant datum = h.FieldByName(QStringLiteral("DATUM")).AsVariant();
    for (const QString& n : zdroj.S243.fieldNames()) {
        // An empty template column does not wipe what the entry already holds, and a column the
        // entry lacks is skipped.
        const MemField f = zdroj.S243.FieldByName(n);
        if (!f.isNull() && h.hasField(n)) h.FieldByName(n).setValue(f.AsVariant());
    }
    h.FieldByName(QStringLiteral("KNIHA")).setValue(kniha);
    h.FieldByName(QStringLiteral("EVIDCIS")).setValue(evidCis);
    h.FieldByName(QStringLiteral("DATUM")).setValue(datum);
    // the new order is no template: nothing settled, no template's name as its state
    h.FieldByName(QStringLiteral("DATVYRIZ")).Clear();
    h.FieldByName(QStringLiteral("STAV")).Clear();
    h.Post();

    MemTable& r = p.S244;
    // Numbering goes on from the lines already entered: with two lines present, a template of
    // three gives 3, 4 and 5.
    int rad = r.RecordCount();
    for (zdroj.S244.First(); !zdroj.S244.Eof(); zdroj.S244.Next()) {
        r.Append();
        KopirujVetu(r, zdroj.S244);
        r.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(++rad);
        // A line the table refuses is dropped and the rest are still copied; its number is not
        // given out again.
        if (!r.Post()) r.Cancel();
    }
    r.First();
    return true;
}

} // namespace stock::objednavkyv
