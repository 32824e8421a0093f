// The stock-movement window: the line menu's fills that balance negative
// stock in the head's warehouse (issues beyond the balance to a date, cards
// below zero). The cards and quantities are the service's (vyrovnanistavu.h).
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/menuradku.h"
#include "stock/pohyb/vyrovnanistavu.h"
#include "platform/programtime.h"

using namespace stock::pohyb;

namespace {

QString txtVyr(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TFormS21::NaplnVyrovnaniStavu(const std::vector<KartaVyrovnani>& karty,
                                   const std::function<Currency(const KartaVyrovnani&, bool)>& mnozstvi)
{
    MemTable& r = pamet.S092;
    const bool vydejovy = VydejovyTypDokladu(stav.S003.Typ.str());
    r.DisableControls();
    UkazProgres(true, int(karty.size()), 1);
    VysledekVyrovnani v;
    try {
        v = NaplnVyrovnani(
            r, karty,
            [this, &r](const KartaVyrovnani& k) {
                // a card whose item was deleted since has nothing to fill the line from
                if (!PolozkaExistuje(k.cislo)) return false;
                NaplnPol2(QString::number(k.sklad), k.cislo, 1);
                // an item the master does not hold leaves the line empty
                return r.state() != MemTable::State::Browse
                       && r.TextPole(QStringLiteral("CISLO")).trimmed().compare(k.cislo, Qt::CaseInsensitive) == 0;
            },
            [&mnozstvi, vydejovy](const KartaVyrovnani& k) { return mnozstvi(k, vydejovy); },
            [this](int i, int n) {
                KrokProgres();
                if (i % 10 == 0) {
                    LabelStatus[5]->setText(TextPrubehuKaret(i, n));
                    QCoreApplication::processEvents();
                }
            });
    } catch (const std::exception&) {
    }
    // The grid comes back and the totals follow, whatever happened above.
    UkazProgres(false, 0, 0);
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.First();
    r.EnableControls();
    S092AfterPost();
    S092AfterScroll();
    const QString vynechane = TextVynechanychKaret(v.vynechane);
    if (!vynechane.isEmpty()) dotazy.Oznameni(vynechane);
}

bool TFormS21::PripravVyrovnani()
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || !pamet.S091.isActive()) return false;
    // A line being typed that cannot be posted stays as the user left it:
    // nothing is added behind it.
    try {
        if (r.state() != MemTable::State::Browse) r.Post();
    } catch (const MemTableError&) {
    }
    return r.state() == MemTable::State::Browse;
}

void TFormS21::mnuS092_1aClick()
{
    if (!PripravVyrovnani()) return;
    const int sklad = pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed().toInt();
    const QDate dnes = programtime::today();
    const MemField fd = pamet.S091.FieldByName(QStringLiteral("DATUM"));
    const QDate navrh = fd.isNull() ? dnes : fd.AsDate();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogVydejDoMinusu"));
    d.setWindowTitle(txtVyr("Výdej do mínusu k datu"));
    d.setLabelText(txtVyr("Zadej datum"));
    d.setTextValue(navrh.toString(QStringLiteral("dd.MM.yyyy")));
    const bool potvrzeno = SpustDialog(d) == QDialog::Accepted;
    const QDate datum = DatumVyrovnaniVydeje(potvrzeno, d.textValue(), dnes, TS001.Datum0101);
    std::vector<KartaVyrovnani> karty;
    try {
        karty = KartySVydejemDoMinusu(sklad, datum, dnes, TS001.Datum0101);
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    NaplnVyrovnaniStavu(karty, [](const KartaVyrovnani& k, bool v) { return MnozstviVyrovnaniVydeje(k, v); });
}

void TFormS21::mnuS092_1bClick()
{
    if (!PripravVyrovnani()) return;
    const int sklad = pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed().toInt();
    std::vector<KartaVyrovnani> karty;
    try {
        karty = KartySeZapornymStavem(sklad);
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    NaplnVyrovnaniStavu(karty, [](const KartaVyrovnani& k, bool v) { return MnozstviVyrovnaniStavu(k, v); });
}
