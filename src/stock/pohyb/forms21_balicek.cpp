// "K" + a production number typed as a line's item: the material that
// production preparation packed for that number becomes the document's
// lines, under one package line, each linked to the package so that writing
// the document takes the package over.
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "stock/doklady/odvozeni.h"
#include "stock/pohyb/balicekvyroby.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"

using namespace stock::pohyb;

namespace {

// A line the line rules refuse is named, not left out unseen.
bool ulozRadekBalicku(MemTable& r, QStringList& odmitnute, const QString& cislo)
{
    // A false result and an exception end alike: the line is cancelled, its number joins the
    // refused ones and the caller goes on. Only the exception leaves a log entry, as only it
    // carries a reason.
    try {
        if (r.Post()) return true;
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.NaplnBalicekVyroby: ") + cislo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    if (r.state() != MemTable::State::Browse) r.Cancel();
    odmitnute << cislo;
    return false;
}

} // namespace

// Everything is read before any line changes. The line being entered then turns into the package
// line, the packed material follows as lines of its own, and the head is posted and shown last.
// Refused lines are gathered on the way and told in one message at the end.
void TFormS21::NaplnBalicekVyroby(int vyrCislo)
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    int otevrene = 0;
    QList<QPair<QString, QVariant>> polozka;
    std::vector<RadekBalicku> radky;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        // The count of open rows decides: at zero the other two reads are skipped and the method
        // ends with a message below.
        otevrene = OtevreneRadkyBalicku(t, vyrCislo);
        if (otevrene > 0) {
            polozka = PolozkaBalickuSloupce(t);
            radky = NactiBalicekVyroby(t, vyrCislo);
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.NaplnBalicekVyroby: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    if (otevrene == 0) {
        // The typed package number is wiped from the line being entered, so it does not stay there
        // as an item number. A line that is only browsed keeps its item.
        if (r.state() != MemTable::State::Browse && r.hasField(QStringLiteral("CISLO")))
            r.FieldByName(QStringLiteral("CISLO")).setAsString(QString());
        dotazy.Oznameni(QStringLiteral("Balíček pro výrobní číslo ") + QString::number(vyrCislo)
                        + QStringLiteral(" již byl vydán\rnebo dosud nebyl připraven !"));
        return;
    }
    PlneniRadku plneni(*this, true, true);
    const TS003Rec& s3 = stav.S003;
    const Currency dph1 = Currency::fromDouble(s3.DPH1), dph2 = Currency::fromDouble(s3.DPH2),
                   dph3 = Currency::fromDouble(s3.DPH3);
    // The same reference goes into VARSYMOBJ of the package line and of each material line; it is
    // the link that holds them together.
    const QString odkaz = OdkazBalicku(vyrCislo);
    QStringList odmitnute;
    // The line being entered becomes the package itself.
    if (r.state() == MemTable::State::Browse) r.Append();
    try {
        // If the package item's columns could not be found, the line gets at least its item
        // number; otherwise the columns are copied over.
        if (polozka.isEmpty()) {
            r.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(PolozkaBalicku));
        } else {
            ZapisSloupce(r, polozka);
        }
        ZapisPokud(r, QStringLiteral("POPIS"), QStringLiteral("balíček pro K ") + QString::number(vyrCislo));
        ZapisPokud(r, QStringLiteral("VARSYMOBJ"), odkaz);
        if (r.hasField(QStringLiteral("SAZBADPH"))) r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(dph2);
        // A package is always one piece. The quantity is set after the item's columns, so a
        // quantity among them does not count.
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
        ZapisPokud(r, QStringLiteral("ODP"), OdpBalicku);
    } catch (const std::exception& e) {
        // A failure while filling is only logged here; the post below still decides whether the
        // line stands or joins the refused ones.
        ZapisLog(QStringLiteral("TFormS21.NaplnBalicekVyroby: ") + QString::fromUtf8(e.what()));
    }
    ulozRadekBalicku(r, odmitnute, QLatin1String(PolozkaBalicku));
    const QString sklad = h.TextPole(QStringLiteral("SKLAD")).trimmed();
    bool prvni = true;
    for (const RadekBalicku& b : radky) {
        // Only the first material row can set the head's job. With jobs 0 and 512 in the first two
        // rows the head keeps its own, while the second line still gets 512.
        if (prvni && b.zakazka > 0) ZapisHlavy(h, QStringLiteral("ZAKAZKA"), b.zakazka);
        prvni = false;
        try {
            r.Append();
            ZapisSloupce(r, b.sloupce);
            r.FieldByName(QStringLiteral("CISLO")).setAsString(b.cislo);
            // The item is looked up under the head's warehouse, read once before the loop.
            // Quantity, job, rate and reference follow this call so that its values do not replace
            // them.
            NaplnPol2(sklad, b.cislo, 0);
            // The fill may end the editing state, and the fields below need the line open.
            if (r.state() == MemTable::State::Browse) r.Edit();
            r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(b.mnoz);
            if (b.zakazka > 0) ZapisPokud(r, QStringLiteral("ZAKAZKA"), b.zakazka);
            // Each material line takes the rate that belongs to its own typD, whereas the package
            // line above always takes DPH2.
            if (r.hasField(QStringLiteral("SAZBADPH")))
                r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(stock::doklady::SazbaPodleTypD(b.typD, dph1, dph2, dph3));
            ZapisPokud(r, QStringLiteral("VARSYMOBJ"), odkaz);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormS21.NaplnBalicekVyroby: ") + b.cislo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
        // Stands outside the try, so a line whose filling failed is still either posted or
        // cancelled before the next append.
        ulozRadekBalicku(r, odmitnute, b.cislo);
    }
    if (h.state() != MemTable::State::Browse) h.Post();
    ZobrazHlavu();
    // Told only after the head is posted and shown, so one message names all refused items,
    // separated by commas, instead of one interrupting each line.
    if (!odmitnute.isEmpty())
        dotazy.Oznameni(QStringLiteral("Tyto položky balíčku nebylo možné zapsat do dokladu: ") + odmitnute.join(QStringLiteral(", "))
                        + QStringLiteral(" !"));
}
