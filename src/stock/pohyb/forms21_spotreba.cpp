// The consumption issue of a written sale of kits: the kits that are no
// stock of their own stay as lines, and each kit's companion items follow
// as the material it is made of.
#include <QHash>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/spotrebamaterialu.h"

using namespace stock::pohyb;

namespace {

// Builds the consumption document from the sale whose number is in stav.OprDoklad. Everything
// needed is read first, in one read-only transaction: the kits, their parts, the column values of
// each item and the note. Only then are lines appended to S092, so an error while reading adds
// none. A line that is refused is logged and named to the user at the end, and the others still go
// in.
struct RadekSestavy {
    RadekSpotreby radek;
    std::vector<SoucastSestavy> soucasti;
};

using Sloupce = QList<QPair<QString, QVariant>>;

} // namespace

void TFormS21::NaplnSpotrebuMaterialu()
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    // The pending line is cancelled, not posted, because the table is emptied next anyway.
    if (r.state() != MemTable::State::Browse) r.Cancel();
    if (!r.IsEmpty()) r.EmptyTable();
    const int64_t prodej = stav.OprDoklad;
    std::vector<RadekSestavy> radky;
    QString poznamka;
    QHash<QString, Sloupce> polozky;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        for (RadekSpotreby& s : NactiSpotrebuProdeje(t, prodej)) {
            RadekSestavy x{s, NactiSoucastiSestavy(t, s.cislo, s.mnoz)};
            // Keyed by item number, so a part used in several kits has one entry, and the lines
            // are written without another query for these columns.
            polozky.insert(s.cislo, SloupcePolozky(t, s.cislo));
            for (const SoucastSestavy& c : x.soucasti) polozky.insert(c.polozka, SloupcePolozky(t, c.polozka));
            radky.push_back(std::move(x));
        }
        poznamka = PoznamkaSpotreby(t, prodej);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.NaplnSpotrebuMaterialu: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    PlneniRadku plneni(*this, true, true);
    const QString skladHlavy = h.TextPole(QStringLiteral("SKLAD")).trimmed();
    QStringList odmitnute;
    // The order of the writes matters: the item's columns come first, the fill may replace them,
    // and warehouse and quantity are set last so that neither can overwrite them.
    const auto radek = [&](const QString& sklad, const QString& cislo, Currency mnoz) {
        try {
            r.Append();
            // the item's own values, then its card's where it has one
            ZapisSloupce(r, polozky.value(cislo));
            r.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
            NaplnPol2(sklad, cislo, 0);
            if (r.state() == MemTable::State::Browse) r.Edit();
            r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad.toInt());
            r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(mnoz);
            if (r.hasField(QStringLiteral("TISKPARAM"))) r.FieldByName(QStringLiteral("TISKPARAM")).setAsString(QStringLiteral("1100000000"));
            // A refused post is turned into an exception, so it takes the same path as an error:
            // log, cancel, list of refused items.
            if (!r.Post()) throw std::runtime_error("line refused");
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormS21.NaplnSpotrebuMaterialu: ") + cislo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            if (r.state() != MemTable::State::Browse) r.Cancel();
            odmitnute << cislo;
        }
    };
    for (const RadekSestavy& x : radky) {
        // a kit kept in stock of its own is issued by its parts only
        if (x.radek.druh == QLatin1String("9")) radek(skladHlavy, x.radek.cislo, x.radek.mnoz);
        // A part with a warehouse of its own is issued from there, one with 0 from the warehouse
        // of the head.
        for (const SoucastSestavy& s : x.soucasti)
            radek(s.sklad > 0 ? QString::number(s.sklad) : skladHlavy, s.polozka, s.mnoz);
    }
    // The note is cut to 80 characters. The head is then posted if it is in edit, before it is
    // shown again.
    ZapisHlavy(h, QStringLiteral("POZNAMKA"), poznamka.left(80));
    if (h.state() != MemTable::State::Browse) h.Post();
    ZobrazHlavu();
    if (!odmitnute.isEmpty())
        dotazy.Oznameni(QStringLiteral("Tyto položky materiálu nebylo možné zapsat do dokladu: ") + odmitnute.join(QStringLiteral(", "))
                        + QStringLiteral(" !"));
}
