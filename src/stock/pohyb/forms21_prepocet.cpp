// "Přepočet cen F9" of the stock-movement window: the repricing dialog, the
// document's VAT regime and currency it changes, its choice applied to the
// lines by the repricing service and the total-discount line it adds.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QCheckBox>
#include <QLabel>
#include "documents/obchod/forms03.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/preceneni.h"
#include "stock/sluzby/polozky.h"

using namespace stock::pohyb;

namespace {

namespace vc = doklad::volbaceny;

QString txtPr(const char* t) { return QString::fromUtf8(t); }

// The edit whose number goes with the choice.
QLineEdit* editVolbyPrc(const TFormS03& d, int vysledek)
{
    // Choices without a number of their own, the exempt regimes among them, give nullptr; the
    // caller then skips the check and keeps its starting value of 1.
    switch (vysledek) {
    case vc::Koeficient: return d.EditKoef;
    case vc::Procenta: return d.EditProc;
    case vc::Castka:
    case vc::JednaPolozka: return d.EditCastka;
    case vc::Kurz:
    case vc::CiziMena:
    case vc::Prevracene: return d.EditKurz;
    case vc::Sleva:
    case vc::CelkovaSleva:
    case vc::PrirazkaPrumer:
    case vc::PrirazkaPosledni: return d.EditSleva;
    default: return nullptr;
    }
}

// Rows are read by index, so the grid's current line does not move. A closed table or one without
// ZNACKA counts as having no marked line.
bool jeOznacenaPrc(MemTable& t)
{
    if (!t.isActive() || !t.hasField(QStringLiteral("ZNACKA"))) return false;
    const int f = t.fieldIndex(QStringLiteral("ZNACKA"));
    for (int i = 0; i < t.RecordCount(); ++i)
        if (t.valueAt(i, f).toInt() == 1) return true;
    return false;
}

} // namespace

// Runs the whole repricing in a fixed order: dialog, check of the number, VAT regime, lines, then
// the head. Each refusal returns before the regime or a line is touched, and choices that leave
// the lines alone go straight to DokonciPrepocetHlavy.
void TFormS21::btnPrepocetCenClick()
{
    MemTable& t = pamet.S092;
    if (!t.isActive() || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    const QString typ = stav.S003.Typ.str().trimmed();
    if (typ == QLatin1String("PR") && stav.S003.TypCenyP.str().trimmed() == QLatin1String("9")) {
        dotazy.Oznameni(txtPr("Pro druh pohybu %1 je zakázán přepočet cen !").arg(pamet.S091.TextPole(QStringLiteral("DP")).trimmed()));
        return;
    }
    // Taken before DokonciPrepocetHlavy overwrites MENA: the repricing needs the former currency,
    // and the head step compares the new one with it.
    const QString staraMena = UpravMenu(pamet.S091.TextPole(QStringLiteral("MENA")));
    TFormS03 d(this);
    d.P003 = stav.S003;
    // Currency and rate come from the document's head, replacing what S003 holds, with the
    // currency cut to three capital letters.
    d.P003.Mena = pamet.S091.TextPole(QStringLiteral("MENA")).trimmed().toUpper().left(3);
    d.P003.Kurz = pamet.S091.CastkaPole(QStringLiteral("KURZ"));
    d.poklProdej = stav.pprodej;
    d.UkazCelkovouSlevu();
    d.KontrolaHodnotVolajicim();
    if (d.DBEditFaktCelk)
        d.DBEditFaktCelk->setText(pamet.S091.CastkaPole(QStringLiteral("FAKTCELK")).toString().replace(QLatin1Char('.'), QLatin1Char(',')));
    d.CheckBoxOzn->setChecked(jeOznacenaPrc(t));
    int vysledek = SpustDialog(d);
    const bool jenOznacene = d.CheckBoxOzn->isChecked();

    // The destructor runs at every return below, also after a refused number, and after the head
    // has been written, so the totals are computed from the final state.
    struct Konec {
        TFormS21* o;
        ~Konec()
        {
            // Whatever was chosen, also nothing: the totals anew, the first page.
            o->S092AfterPost();
            o->PageControl1->setCurrentIndex(0);
            o->NastavRecPri();
            if (o->DBGrid1) o->DBGrid1->setFocus(Qt::OtherFocusReason);
        }
    } konec{this};

    // The number that goes with the choice: a wrong one changes nothing.
    Currency hodnota = Currency::fromInt(1);
    // ChybaVolby both checks the text and delivers the number in hodnota, which stays 1 for a
    // choice without an edit.
    if (QLineEdit* e = editVolbyPrc(d, vysledek)) {
        const QString chyba = doklad::ChybaVolby(vysledek, e->text(), hodnota);
        if (!chyba.isEmpty()) {
            dotazy.Oznameni(chyba);
            return;
        }
    }
    // Asked before any line is repriced, because PridejCelkovouSlevu later looks up the discount
    // line's item by this setting.
    if (vysledek == vc::CelkovaSleva && TS001.PolSlevaCelk.trimmed().isEmpty()) {
        dotazy.Oznameni(txtPr("Není nastavena položka celkové slevy (Nastavení skladu) !"));
        return;
    }
    bool prevracene = false;
    // PrepniRezimPrepoctu may turn the choice into Kurz, so the original is kept. With DodaniEU
    // and a rate of 25 on a document at 24, vysledek becomes Kurz while zvoleno stays DodaniEU. No
    // number was read for DodaniEU, so the rate is then read from EditKurz; Prevracene already had
    // its rate read above.
    const int zvoleno = vysledek;
    PrepniRezimPrepoctu(vysledek, d, prevracene);
    // A regime with a rate of its own converts the prices by that rate.
    if (vysledek != zvoleno && vysledek == vc::Kurz && !prevracene) doklad::ChybaVolby(vc::Kurz, d.EditKurz->text(), hodnota);
    if (!doklad::MeniRadkyDokladu(vysledek)) {
        DokonciPrepocetHlavy(vysledek, d, hodnota, staraMena);
        return;
    }
    NastaveniPreceneni n;
    n.vysledek = vysledek;
    n.v = hodnota;
    n.typ = typ;
    n.cenySDPH = TypCenySDPH(TypyCenSDPH, stav.S003.TypCeny.str());
    n.jenOznacene = jenOznacene;
    n.prevracene = prevracene;
    n.menaPuvodni = staraMena;
    // Still the former rate: the new one reaches the head only in DokonciPrepocetHlavy.
    n.kurzHlavy = pamet.S091.CastkaPole(QStringLiteral("KURZ"));
    n.pocDmPCena = TS001.PocDmPCena;
    n.pocDmCena = TS001.PocDmCena;
    n.ukazCenaJedn = TS001.UkazCenaJedn == 1;
    n.dph1 = Currency::fromDouble(stav.S003.DPH1).rounded(rounding::Hellers);
    n.dph2 = Currency::fromDouble(stav.S003.DPH2).rounded(rounding::Hellers);
    n.dph3 = Currency::fromDouble(stav.S003.DPH3).rounded(rounding::Hellers);
    n.typDPHDokladu = stav.S003.TypDPH.str().trimmed();
    // True only when one of these regimes came with a rate of its own. The range test relies on
    // the numeric order of the choice constants.
    n.doRezimu = zvoleno >= vc::DodaniEU && zvoleno <= vc::OstatniOsvob && vysledek == vc::Kurz;
    // The purchase total before repricing times the rate, e.g. 100.00 at 25 gives 2500.00;
    // KorekceNakupuKurzem compares it with the total the repriced lines give.
    const Currency ocekavany = (stav.celkovaCena * hodnota).rounded(rounding::Hellers);
    const VysledekPreceneniDokladu r = PrecenDoklad(t, n);
    if (typ == QLatin1String("NA") && vysledek == vc::Kurz) KorekceNakupuKurzem(hodnota, ocekavany, r.nakup);
    // Must follow the repricing, whose result supplies the goods total the percentage is taken
    // from.
    if (vysledek == vc::CelkovaSleva) PridejCelkovouSlevu(hodnota, r.zbozi);
    DokonciPrepocetHlavy(vysledek, d, hodnota, staraMena);
}

// Sets the document's regime and may rewrite vysledek, which decides whether the lines are
// converted afterwards. Choices that are no regime pass through unchanged.
void TFormS21::PrepniRezimPrepoctu(int& vysledek, const TFormS03& d, bool& prevracene)
{
    const char* rezim = nullptr;
    switch (vysledek) {
    case vc::DodaniEU: rezim = "410"; break;
    case vc::Vyvoz: rezim = "430"; break;
    case vc::SluzbyEU: rezim = "415"; break;
    case vc::OstatniOsvob: rezim = "440"; break;
    case vc::MimoDPH: rezim = "009"; break;
    case vc::Paragraf92a: rezim = "420"; break;
    // An inverted rate is handled as a plain rate change from here on; only the flag tells the
    // repricing service the difference.
    case vc::Prevracene:
        vysledek = vc::Kurz;
        prevracene = true;
        return;
    // The country is the first two characters of the combo's entry. Regime and country are set
    // before NastavRezimOSS, which works on S003, and this path leaves without converting prices
    // to ones without VAT.
    case vc::OSS:
        stav.S003.TypDPH = QStringLiteral("910");
        stav.S003.KodZeme = d.ComboBoxOSS->currentText().left(2);
        stock::NastavRezimOSS(stav.S003);
        NastavSazbyDPH();
        NastavPopisRezimuDPH();
        return;
    default: return;
    }
    // Exempt regimes bill without VAT: prices including VAT go without it first.
    if (TypCenySDPH(TypyCenSDPH, stav.S003.TypCeny.str())) PrepocetNaCenyBezDPH();
    // Written after the conversion above, which therefore still runs under the former regime.
    stav.S003.TypDPH = QLatin1String(rezim);
    NastavPopisRezimuDPH();
    if (vysledek >= vc::DodaniEU && vysledek <= vc::OstatniOsvob) {
        QString k = d.EditKurz->text().trimmed();
        const auto kurz = Currency::parse(k.replace(QLatin1Char(','), QLatin1Char('.')));
        // An empty, unreadable, zero or unchanged rate leaves the regime choice as it is. On a
        // document at 24.5, "25,1" becomes a rate change and "24,5" does not.
        if (kurz && *kurz > Currency() && *kurz != stav.S003.Kurz) vysledek = vc::Kurz;
    }
}

// First converts the prices in S093 by the rate, then offers to put the difference in the purchase
// total into the first line of the document.
void TFormS21::KorekceNakupuKurzem(Currency kurz, Currency ocekavany, Currency nakup)
{
    MemTable& n = pamet.S093;
    if (n.isActive()) {
        for (n.First(); !n.Eof(); n.Next()) {
            try {
                n.Edit();
                n.NastavPole(QStringLiteral("CENA"), QVariant::fromValue((n.CastkaPole(QStringLiteral("CENA")) * kurz).rounded(rounding::Hellers)));
                n.Post();
            } catch (const std::exception&) {
                // A row that refuses the new price is returned to its old values and the loop goes
                // on with the next one.
                if (n.state() != MemTable::State::Browse) n.Cancel();
            }
        }
    }
    MemTable& t = pamet.S092;
    if (TS001.KorNakCM != 1 || nakup == ocekavany || t.IsEmpty()) return;
    const Currency rozdil = nakup - ocekavany;
    if (!dotazy.Otazka(txtPr("Provést korekci ceny nákupu (rozdíl = %1 CZK) ?").arg(rozdil.toString()), false)) return;
    // The correction moves to the first line, so the user's position is remembered and restored at
    // the end.
    const int radek = t.RecNo();
    try {
        t.First();
        const Currency mnoz = t.CastkaPole(QStringLiteral("MNOZ"));
        // With a zero quantity there is nothing to divide by, and the price stays as it was.
        if (!mnoz.isZero()) {
            t.Edit();
            // The whole difference is spread over this line's quantity: 2500.30 against an
            // expected 2500.00 with quantity 10 lowers CENA by 0.03. A negative difference raises
            // it.
            t.NastavPole(QStringLiteral("CENA"), QVariant::fromValue(t.CastkaPole(QStringLiteral("CENA")) - rozdil / mnoz));
            t.Post();
        }
    } catch (const std::exception&) {
        if (t.state() != MemTable::State::Browse) t.Cancel();
    }
    if (radek > 0 && radek <= t.RecordCount()) t.setRecNo(radek);
}

void TFormS21::PridejCelkovouSlevu(Currency procento, Currency zbozi)
{
    MemTable& t = pamet.S092;
    const int f3 = stav.vyber.f3;
    // While this is set, S092BeforePost does not remember the posted line as the last item, so the
    // discount line leaves cisAltPol, mnoAltPol and st1AltPol alone.
    stav.zapisAltPol = true;
    try {
        if (ZdrojVyberu() != 1) {
            NastavZdrojVyberu(1);
            RadioGroup1Click(false);
        }
        stav.vyber.f3 = 9;
        if (EditCislo) EditCislo->setText(TS001.PolSlevaCelk.trimmed());
        t.Last();
        // The new line must exist before NaplnPol: on a line at rest it would ask whether to
        // overwrite that line and then fill it instead.
        t.Append();
        OpenPol();
        NaplnPol();
        if (t.state() != MemTable::State::Browse) {
            // The percentage becomes a negative quantity in units of "%" priced at the goods
            // total. A 5 % discount on 2000 is stored as MNOZ -5 and PCENA 2000, standing for
            // -100.
            t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(-procento));
            t.NastavPole(QStringLiteral("MJ"), QStringLiteral("%"));
            t.NastavPole(QStringLiteral("PCENA"), QVariant::fromValue(zbozi));
            t.Post();
        }
    } catch (const std::exception&) {
        // The discount item the settings name cannot be a line: nothing is added.
        if (t.state() != MemTable::State::Browse) t.Cancel();
    }
    // Reached after a failure too, since the handler above ends normally; otherwise later lines
    // would no longer be remembered.
    stav.zapisAltPol = false;
    stav.vyber.f3 = f3;
}

// Last step of each accepted choice, with or without repriced lines. Choices that need nothing
// more in the head fall to the default.
void TFormS21::DokonciPrepocetHlavy(int vysledek, const TFormS03& d, Currency hodnota, const QString& staraMena)
{
    MemTable& h = pamet.S091;
    switch (vysledek) {
    case vc::Zaokrouhlit: {
        QString s = d.DBEditFaktCelk ? d.DBEditFaktCelk->text().trimmed() : QString();
        // Accepts the amount as the user writes it: "1 234,50" is read as 1234.50. Text that is no
        // number changes nothing.
        const auto c = Currency::parse(s.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')));
        if (!c) {
            dotazy.Oznameni(txtPr("Zaokrouhlená částka není číslo !"));
            return;
        }
        // Amount and flag are set before VypocetSouctu, so that the recalculation finds them.
        stav.zaokrCastka = *c;
        stav.zaokrouhlit = true;
        VypocetSouctu(0);
        return;
    }
    case vc::ZrusOsvob:
        stav.S003.TypDPH = QStringLiteral("000");
        NastavPopisRezimuDPH();
        if (LabelStatus[5]) LabelStatus[5]->setText(txtPr("Plnění s DPH"));
        return;
    case vc::Kurz:
    case vc::CiziMena: {
        // Only the first three characters of the entry are the currency. When none is chosen the
        // head keeps its MENA, but the rate is still written.
        const QString mena = d.ComboBoxMena->currentText().left(3).trimmed();
        // A head already being edited is not opened again; the Post below stores those pending
        // changes as well.
        if (h.state() == MemTable::State::Browse) h.Edit();
        if (!mena.isEmpty()) h.NastavPole(QStringLiteral("MENA"), mena);
        h.NastavPole(QStringLiteral("KURZ"), QVariant::fromValue(hodnota));
        h.Post();
        if (stav.S003.Typ.str().trimmed() == QLatin1String("PR")) {
            // Set before PotvrdZmenuKurzu, which takes no argument.
            kurz1 = hodnota;
            PotvrdZmenuKurzu();
        } else if (stav.S003.Typ.str().trimmed() == QLatin1String("NA") && UpravMenu(mena) != staraMena) {
            NastavSloupcePol();
        }
        stav.kurzCen = hodnota;
        return;
    }
    default: return;
    }
}
