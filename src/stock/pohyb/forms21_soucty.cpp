// The stock document's figures: the totals and VAT bands of the head, and
// what follows every post or delete of a line. The computations are the
// service's (souctypohybu.h); here the labels, the messages and the cursor.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/popisdph.h"
#include "stock/pohyb/preceneni.h"
#include "shared/text/texts.h"
#include "stock/pohyb/souctypohybu.h"
#include "stock/sluzby/ceny.h"

using namespace stock::pohyb;

namespace {

// Keeps the document's figures in step with its lines. One path posts the pending line, reprices
// the lines where the mode asks for it, sums them and writes the result to the head S091. The
// other runs after a post: it refreshes the status line and may add postage or companion lines,
// which post in their turn. Scrolling updates what depends on the current line. These paths share
// the S092 cursor, stav and the switched-off controls, which silence the handlers during a longer
// pass, so a pass must switch them on again before it calls S092AfterPost.
QString txtSo(const char* t) { return QString::fromUtf8(t); }

// Controls of a table off for a pass, its cursor back on the remembered row
// and the controls on again however the pass ends.
class PruchodSouctu {
public:
    // The row number is taken before the pass moves the cursor.
    explicit PruchodSouctu(MemTable& t) : t_(t), radek_(t.RecNo())
    {
        t_.DisableControls();
    }
    ~PruchodSouctu()
    {
        // The row is restored only if it still exists: with row 5 remembered and 4 rows left, the
        // cursor stays where the pass ended. The error is caught here because a destructor must
        // not throw and the controls still have to come on.
        try {
            if (t_.state() == MemTable::State::Browse && radek_ > 0 && radek_ <= t_.RecordCount()) t_.setRecNo(radek_);
        } catch (const MemTableError&) {
        }
        t_.EnableControls();
    }
    // A copy would enable the controls a second time for a single disable.
    PruchodSouctu(const PruchodSouctu&) = delete;
    PruchodSouctu& operator=(const PruchodSouctu&) = delete;

private:
    MemTable& t_;
    int radek_;
};

// Posts a line left in edit; an error of that post is ignored.
void dopisRadekSoucty(MemTable& t)
{
    // The table may still be in edit after a failed post, which is why callers test for browse
    // state before they walk the lines.
    if (t.state() == MemTable::State::Browse) return;
    try {
        t.Post();
    } catch (const MemTableError&) {
    }
}

} // namespace

// Modes 1 and 4 reprice through PrecenRadkyPodleRezimu, mode 3 converts to another price type and
// mode 2 may take the quantity discount; other values only sum. The order is fixed: pending post,
// domestic rates, repricing, then the sums, so that the head gets figures of the final prices.
void TFormS21::VypocetSouctu(int rezim)
{
    MemTable& t = pamet.S092;
    // Cleared ahead of the early return, so an old error does not outlive a call that computes
    // nothing.
    stav.chybaSouctu.clear();
    if (!t.isActive() || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    dopisRadekSoucty(t);
    Currency slevaDokladu;
    const Currency sleva3 = pamet.S091.CastkaPole(QStringLiteral("SLEVA3"));
    {
        // Its block closes before the S092AfterPost calls at the end; with the controls still off,
        // that method would return at once.
        PruchodSouctu pruchod(t);
        const MemField datumHlavy = pamet.S091.FieldByName(QStringLiteral("DATUM"));
        const QDate datum = datumHlavy.isNull() ? QDate() : datumHlavy.AsDate();
        const QString typDokladu = stav.S003.TypDPH.str().trimmed();
        // Lines left from an export or service regime go back to the domestic rates.
        if (t.state() == MemTable::State::Browse) PretypujNaTuzemsko(t, typDokladu, datum);
        // The line pass of the mode: 3 the prices into a changed price type,
        // 2 the quantity discount the status line showed.
        // (A write the checks stopped after the discount leaves the prices
        // discounted: the next write does not take it off again.)
        const bool sleva = rezim == 2 && CheckBoxMnozSleva->isChecked() && sleva3 > Currency() && !stav.slevaZaMnozstvi;
        // Set before the pass, so a later call in mode 2 does not discount the same lines again.
        if (sleva) stav.slevaZaMnozstvi = true;
        if ((rezim == 1 || rezim == 4) && t.state() == MemTable::State::Browse) PrecenRadkyPodleRezimu(rezim);
        if ((rezim == 3 || sleva) && t.state() == MemTable::State::Browse) {
            const bool cenySDPH = TypCenySDPH(TypyCenSDPH, stav.S003.TypCeny.str());
            const Currency kurz = pamet.S091.CastkaPole(QStringLiteral("KURZ"));
            // A rate other than 1 rounds to 3 decimals, a rate of 1 to the number set in
            // PocDmPCena.
            const int desetinna = kurz != Currency::fromInt(1) ? 3 : TS001.PocDmPCena;
            for (t.First(); !t.Eof(); t.Next()) {
                if (rezim == 3) PrecenRadekNaTypCeny(t, typDokladu, cenySDPH, datum);
                else slevaDokladu += SlevaRadkuZaMnozstvi(t, sleva3, desetinna);
            }
            t.First();
        }
        const VstupSouctu vstup = VstupSouctuDokladu(stav, pamet.S091);
        // Read only now, after the repricing; for type PR with ZpusRecPri 111 the fee helper works
        // on this same list before it is summed.
        std::vector<RadekSouctu> radky = RadkySouctu(t);
        if (vstup.typ == QLatin1String("PR") && TS001.ZpusRecPri == 111)
            PridejRadkyPoplatku(radky, t, vstup, sluzba->NactiPolozkuPoplatku(TS001.PolRecPri),
                                sluzba->NactiPolozkuPoplatku(TS001.PolAutPri));
        const SouctyPohybu s = SpoctiSoucty(radky, vstup);
        stav.faCelk = s.faCelk;
        stav.kcDopr = s.kcDopr;
        // Kept in stav besides the label, because the label is overwritten by the next scroll.
        stav.chybaSouctu = s.chyba;
        ZapisSoucty(pamet.S091, s);
        if (!s.chyba.isEmpty()) LabelStatus[5]->setText(s.chyba);
    }
    // The document text says what the discount took off.
    if (!slevaDokladu.isZero() && Memo1)
        Memo1->setPlainText(TextSPoznamkouSlevy(Memo1->toPlainText(), pamet.S091.TextPole(QStringLiteral("MENA")), sleva3,
                                                slevaDokladu, Volby.TextSlevyPLEUR));
    // The status line shows the converted prices.
    if (rezim == 3) S092AfterPost();
    if (rezim == 1 || rezim == 4) S092AfterPost();
}

// Mode 4 converts each line by the exchange rate; any other mode prices it from the partner's
// terms, which are gathered once because they are the same for the whole document. It moves the
// cursor and leaves it on the first line, so the caller has to hold the controls off and restore
// the row.
void TFormS21::PrecenRadkyPodleRezimu(int rezim)
{
    MemTable& t = pamet.S092;
    const Currency kurz = pamet.S091.CastkaPole(QStringLiteral("KURZ"));
    TerminyPartnera terminy;
    terminy.fUhrSleva = stav.S003.FUhrSleva;
    terminy.fUhrMinKc = stav.S003.FUhrMinKc;
    terminy.kurz = kurz;
    // Both currencies go through UpravMenu first, so a difference in spelling that it evens out
    // does not count as another currency.
    terminy.jinaMena = UpravMenu(pamet.S091.TextPole(QStringLiteral("MENA"))) != UpravMenu(stav.S003.MenaPCeny.str());
    terminy.cenySDPH = TypCenySDPH(TypyCenSDPH, stav.S003.TypCeny.str());
    for (t.First(); !t.Eof(); t.Next()) {
        if (rezim == 4) {
            // Converts between kurz1, held by the window, and the rate now in the head; the
            // partner's terms play no part.
            PrecenRadekKurzem(t, kurz1, kurz);
            continue;
        }
        CenaPartnera c;
        c.proc = t.CastkaPole(QStringLiteral("PROC"));
        // Prices with VAT start from MPCENAD, others from MPCENA. Only the DealerCena branch uses
        // this base; xCena gets the line table itself.
        const Currency zaklad = t.CastkaPole(terminy.cenySDPH ? QStringLiteral("MPCENAD") : QStringLiteral("MPCENA"));
        if (Volby.CenyVOMO)
            c.dCena = stock::xCena(terminy.cenySDPH, stav.S003.Dealer.str(), c.proc, t);
        else
            c.dCena = stock::DealerCena(zaklad, t.TextPole(QStringLiteral("SKLAD")).trimmed().toInt(),
                                        t.TextPole(QStringLiteral("CISLO")).trimmed(), t.TextPole(QStringLiteral("KATSLEV")),
                                        t.TextPole(QStringLiteral("STAT1")), stav.S003, c.proc,
                                        t.CastkaPole(QStringLiteral("SAZBADPH")), nullptr);
        PrecenRadekPartnerovi(t, c, terminy);
    }
    t.First();
}

void TFormS21::NaplnSouctyFaktury()
{
    // Qualified because this member hides the free function of the same name.
    stock::pohyb::NaplnSouctyFaktury(pamet.S091);
}

// Recomputes the overview from all lines, then handles what the current line may bring along. It
// does nothing while controls are off, during loading or while postage is being written, so code
// that changes many lines calls it once afterwards.
void TFormS21::S092AfterPost()
{
    MemTable& t = pamet.S092;
    // A routine changing many lines runs this once when it is done.
    if (!t.isActive() || t.ControlsDisabled() || stav.nacitani || stav.zapisAltPol) return;
    dopisRadekSoucty(t);
    if (t.ControlsDisabled()) return;

    // The item of the line that is current now (after a delete, the one that became current).
    const bool maRadek = !t.IsEmpty();
    const int sklad = maRadek ? t.FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
    const QString cislo = maRadek ? t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed() : QString();
    const bool vedenaPolozka = maRadek && !cislo.isEmpty();

    VstupPrehledu v = VstupPrehleduDokladu(stav, pamet.S091);
    if (v.typ == QLatin1String("PR") && v.zpusRecPri == 111) {
        v.typDRecPri = sluzba->NactiPolozkuPoplatku(TS001.PolRecPri).typD;
        v.typDAutPri = sluzba->NactiPolozkuPoplatku(TS001.PolAutPri).typD;
    }
    // A line without an item number passes zero here and skips the write of ledgerSum below, so
    // the service's quantity is read and written for real items only.
    const PrehledRadku p =
        SpoctiPrehled(RadkyPrehledu(t), v, sklad, cislo, vedenaPolozka ? sluzba->VratMnozDok(sklad, cislo) : Currency());

    // On a refusal the labels, the totals and the discount keep their previous values; the steps
    // after this branch still run.
    if (p.obeSkupiny) {
        dotazy.Oznameni(textObeSkupiny);
    } else {
        if (vedenaPolozka) sluzba->ZapisMnozDok(sklad, cislo, p.ledgerSum, Currency());
        LabelStatus[0]->setText(TextMnozstvi(p.qtyTotal));
        LabelStatus[1]->setText(TextVahy(p.weightTotal));
        LabelStatus[2]->setText(TextObjemu(p.volumeTotal));

        const CelkemZobrazeni z = CelkovaCena(p, v);
        stav.celkovaCena = z.celkovaCena;
        // Sums beyond an amount's range are said, never shown wrapped round.
        const QString mimo = !p.chyba.isEmpty() ? p.chyba : z.chyba;
        if (!mimo.isEmpty()) LabelStatus[5]->setText(mimo);
        if (z.prodejni)
            if (const auto varovani = VarovaniPar92(p.netTotal, v.minKcPar92)) dotazy.Oznameni(*varovani);

        // The total label is emptied when a sum is out of range. Otherwise types other than NA
        // show the total, and NA shows the markup on the tab with index 2 and the purchase total
        // on the others.
        if (!mimo.isEmpty()) {
            LabelStatus[4]->clear();
        } else if (v.typ != QLatin1String("NA")) {
            LabelStatus[4]->setText(TextCelkem(stav.celkovaCena));
        } else if (PageControl1->currentIndex() == 2) {
            LabelStatus[4]->setText(TextPrirazky(p.netTotal, p.costTotal, v.zpusPrir).value_or(QString()));
        } else {
            LabelStatus[4]->setText(TextCelkemNakupu(p, v.mena, stav.celkovaCena));
        }
        // The customer display (DispLCD, PanelDisplej) comes with the cash-desk devices.

        if (CheckBoxMnozSleva->isChecked() && v.typ == QLatin1String("PR")) {
            const Currency sleva = stock::MnozSleva(v.mena, p.discountBase);
            // Read before SLEVA3 is overwritten, since the message compares the old discount with
            // the new one.
            const Currency puvodni = pamet.S091.CastkaPole(QStringLiteral("SLEVA3"));
            if (const auto zprava = ZpravaMnozSlevy(sleva, puvodni, v.beznaPCena, p.discountBase, v.mena))
                dotazy.Oznameni(*zprava);
            // The head must be in edit to take the new discount, and it is left in edit here.
            if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
            // Written even when zero, so a discount the document no longer earns disappears from
            // the head.
            pamet.S091.FieldByName(QStringLiteral("SLEVA3")).setAsCurrency(sleva);
            if (sleva.raw() > 0) {
                // The discounted total goes into a value of its own; celkovaCena stays the total
                // before the discount.
                stav.celkovaCena3 =
                    CelkovaCenaPoSleve(stav.celkovaCena, sleva, v.kurz, TS001.ZaFaCelKC, TS001.ZaFaCelCM);
                LabelStatus[4]->setText(TextCelkem(stav.celkovaCena3));
            }
        }
        CheckBoxMnozSleva->setText(TextMnozSlevy(pamet.S091.CastkaPole(QStringLiteral("SLEVA3"))));
        stav.celkCenaVO = p.costType3;
    }
    // The unit price of the line the cursor is on now.
    if (v.typ == QLatin1String("PR")) UkazCenuMJ();

    // Always, also after the warehouse-group refusal.
    if (pamet.S092F4.isActive() && maRadek) PridejVetu(t, pamet.S092F4);
    // An empty table in browse state has no record to read; a line just being appended passes, as
    // its state is not browse.
    if (t.state() == MemTable::State::Browse && t.IsEmpty()) return;
    const QString tiskParam = TiskParamRadku(t.TextPole(QStringLiteral("TISKPARAM")));
    VstupPostovneho post;
    post.zapis = stav.zapis;
    post.postovneZpus = TS002.PostovneZpus;
    post.postovnePol = TS002.PostovnePol;
    post.zapisAltPol = stav.zapisAltPol;
    post.tiskParam = tiskParam;
    post.dp = v.dp;
    post.mnoAltPol = stav.mnoAltPol;
    post.st1AltPol = stav.st1AltPol;
    // DoplnPostovne ends with another call of this method. That does not loop, because it has
    // zeroed mnoAltPol and marked the line by then.
    if (PridatPostovne(post)) DoplnPostovne();
    // Companion items follow only a line whose first print flag is 0, and at(0) needs
    // TiskParamRadku to return at least one character.
    if (!stav.mnoAltPol.isZero() && !stav.zapisAltPol && tiskParam.at(0) == QLatin1Char('0') && !stav.importPol1) {
        const bool sVedlejsimi = v.typ == QLatin1String("PR") || v.typ == QLatin1String("SP")
                                 || v.typ == QLatin1String("SM") || v.typ == QLatin1String("PV");
        NaplnAltPolozky(sVedlejsimi ? QStringLiteral("'1','2','3','4','8','9'") : QStringLiteral("'1','2','3','4'"));
    }
}

// Marks the line that brings the postage with 2 in the ninth place of TISKPARAM, then raises or
// appends the postage line, marked 9 in the same place, and returns to the original row.
void TFormS21::DoplnPostovne()
{
    MemTable& t = pamet.S092;
    // A line whose postage was added once never adds it again.
    const QString puvodni = t.TextPole(QStringLiteral("TISKPARAM"));
    // Index 8 is the ninth place: 1100000020 stops here, 1100000000 goes on.
    if (puvodni.size() > 9 && puvodni.at(8) == QLatin1Char('2')) return;

    // Raised before the first post, so S092AfterPost returns at once for the posts made below.
    stav.zapisAltPol = true;
    vyber.DisableControls();
    t.DisableControls();
    const int radek = t.RecNo();
    const int f3 = stav.vyber.f3;
    stav.vyber.f3 = 9;
    struct Konec {
        TFormS21* o;
        int f3;
        // Runs on each way out of the block, exceptions included. Clearing the companion quantity
        // and item keeps the same amount from being added twice.
        ~Konec()
        {
            o->stav.zapisAltPol = false;
            o->vyber.EnableControls();
            o->pamet.S092.EnableControls();
            o->stav.mnoAltPol = Currency();
            o->stav.cisAltPol.clear();
            o->stav.st1AltPol.clear();
            o->stav.vyber.f3 = f3;
        }
    };
    {
        Konec konec{this, f3};
        try {
            if (ZdrojVyberu() != 0) {
                NastavZdrojVyberu(0);
                RadioGroup1Click(false);
            }
            // The pending line has to be posted before the cursor may move; the row is then set
            // again, as the post can shift it.
            dopisRadekSoucty(t);
            if (!t.IsEmpty()) {
                if (radek > 0 && radek <= t.RecordCount()) t.setRecNo(radek);
                t.Edit();
                t.FieldByName(QStringLiteral("TISKPARAM"))
                    .setAsString(NastavTiskParam(t.TextPole(QStringLiteral("TISKPARAM")), 9, QLatin1Char('2')));
                dopisRadekSoucty(t);
            }
            const QString postovne = TS002.PostovnePol.trimmed();
            if (EditCislo) EditCislo->setText(postovne);
            t.Last();
            // Only the last line is tested. If it is already the postage, its quantity grows, so 1
            // with 2 more gives 3; otherwise a new line is appended.
            if (!t.IsEmpty() && t.TextPole(QStringLiteral("CISLO")).trimmed() == postovne) {
                t.Edit();
            } else {
                t.Append();
                OpenPol();
                NaplnPol();
            }
            // If the fill left no line in edit, there is nothing to mark or count.
            if (t.state() != MemTable::State::Browse) {
                t.FieldByName(QStringLiteral("TISKPARAM"))
                    .setAsString(NastavTiskParam(t.TextPole(QStringLiteral("TISKPARAM")), 9, QLatin1Char('9')));
                t.FieldByName(QStringLiteral("MNOZ"))
                    .setAsCurrency(t.CastkaPole(QStringLiteral("MNOZ")) + stav.mnoAltPol);
                // With no quantity to add, the line is given up instead of posted.
                if (!stav.mnoAltPol.isZero()) dopisRadekSoucty(t);
                else t.Cancel();
            }
            if (t.state() == MemTable::State::Browse && radek > 0 && radek <= t.RecordCount()) t.setRecNo(radek);
        } catch (const MemTableError&) {
            // The postage is a convenience: a line the rules refused stays out.
            if (t.state() != MemTable::State::Browse) t.Cancel();
        }
    }
    // The guard object is gone by now, so the controls are on and the flag is down, and the
    // figures are computed once for both changed lines.
    S092AfterPost();
}

// Called directly as well, when a document starts with its lines already loaded; it does nothing
// while a pass holds the controls off.
void TFormS21::S092AfterScroll()
{
    MemTable& t = pamet.S092;
    if (!pamet.S091.isActive() || !t.isActive() || t.ControlsDisabled()) return;
    UkazPoziciDetailu(t.RecNo(), t.RecordCount());
    if (stav.S003.Typ.str() == QLatin1String("PR")) UkazCenuMJ();
    LabelStatus[5]->setText(QStringLiteral("Obj: ") + t.TextPole(QStringLiteral("CISLOOBJ")).trimmed()
                            + QStringLiteral(" / ") + t.TextPole(QStringLiteral("RADEKOBJ")).trimmed());
    if (DBGridCeny && DBGridCeny->hasFocus()) UkazInfoPol();
    FiltrEvidCisel();
    const QModelIndex sloupec = DBGrid1->currentIndex();
    if (sloupec.isValid() && ModelS092->fieldName(sloupec.column()) == QLatin1String("CISLO")) {
        const QString c = t.TextPole(QStringLiteral("CISLO")).trimmed();
        // An empty item number is remembered as ###, so the stored value is not empty after this
        // step.
        stav.puvCisloPol = c.isEmpty() ? QStringLiteral("###") : c;
    }
    // The steps below change editing rights, so they wait until the line is no longer being
    // edited.
    if (t.state() != MemTable::State::Browse) return;
    if (pamet.S092F4.isActive() && !t.IsEmpty()) PridejVetu(t, pamet.S092F4);
    const QString typ = stav.S003.Typ.str();
    // ZmenaPopisu is the lowest user code that may edit descriptions: with 5, code 5 may and code
    // 4 may not. Zero leaves the setting untouched.
    if (TS001.ZmenaPopisu > 0
        && (typ == QLatin1String("PR") || typ == QLatin1String("PV") || typ == QLatin1String("SP")
            || typ == QLatin1String("SM")))
        NastavEditaciPopisu(TH002.Kod >= TS001.ZmenaPopisu);
    if (!t.IsEmpty()) {
        const int f = t.fieldIndex(QStringLiteral("CISLO"));
        if (f >= 0) t.fieldDef(f).readOnly = TS001.OpravyCis == 0;
    }
}

void TFormS21::FiltrEvidCisel()
{
    MemTable& e = pamet.S096;
    if (!e.isActive() || !pamet.S092.isActive() || !e.hasField(QStringLiteral("RADEVCIS"))) return;
    // Without a line there is no line to show the serial numbers of: all stay visible.
    if (pamet.S092.IsEmpty() && pamet.S092.state() == MemTable::State::Browse) {
        e.clearFilter();
        return;
    }
    const int radEvCis = pamet.S092.FieldByName(QStringLiteral("RADEVCIS")).AsInteger();
    const int f = e.fieldIndex(QStringLiteral("RADEVCIS"));
    // The filter outlives this call, so it holds the line's number by value and has to be set
    // again whenever the current line changes.
    e.setFilter([radEvCis, f](const MemTable& s) { return s.field(f).AsInteger() == radEvCis; });
}

// ---- stubs until their parts are built

// Companion lines of the posted item come with the alternative items.
void TFormS21::UkazCenuMJ()
{
    const MemTable& t = pamet.S092;
    // A line being appended is not in browse state, so its price is shown before it is posted.
    if (!t.isActive() || (t.IsEmpty() && t.state() == MemTable::State::Browse)) {
        LabelStatus[3]->clear();
        return;
    }
    VstupCenyMJ v;
    v.pcena = t.CastkaPole(QStringLiteral("PCENA"));
    v.sazbaDPH = t.CastkaPole(QStringLiteral("SAZBADPH"));
    v.dcena = t.CastkaPole(QStringLiteral("DCENA"));
    v.cenySDPH = stock::CenaSDPH(stav.S003.TypCeny.str());
    v.zobrCenaMJ = TS001.ZobrCenaMJ;
    v.zaokPC0 = TS001.ZaokPC0;
    v.zaokPC1 = TS001.ZaokPC1;
    v.zaokPC2 = TS001.ZaokPC2;
    LabelStatus[3]->setText(TextCenyMJ(CenaMJ(v)));
}
