// The companion items of the stock-movement window: after a line is posted,
// the items its item brings with it (S012) are appended as lines of their
// own, in quantities that follow the master line's.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "stock/pohyb/altpolozky.h"
#include "stock/pohyb/formsg8.h"
#include "stock/pohyb/forms21.h"

using namespace stock::pohyb;

namespace {

QString txtAp(const char* t) { return QString::fromUtf8(t); }

QString mnozstviAp(Currency q)
{
    QString s = q.toString();
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        // With the zeros gone the point may be the last character, as in "3.", and goes too.
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Works in three steps: the companions are read in a read-only transaction of their own, each one
// goes through PridejDoprovodnyRadek, and S092AfterPost is run once at the end for the whole
// batch. The returns before the flag is raised leave the values in stav as they were, because the
// guard that clears them does not exist yet.
void TFormS21::NaplnAltPolozky(const QString& druhy)
{
    MemTable& t = pamet.S092;
    // The mark in TISKPARAM stops a second run: a line that already brought its companions returns
    // here before the database is touched.
    if (!t.isActive() || DoprovodneUzPridany(t.TextPole(QStringLiteral("TISKPARAM")).trimmed())) return;
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return;
    std::vector<DoprovodnaPolozka> doprovodne;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        doprovodne = NactiDoprovodnePolozky(tr, stav.cisAltPol, TypyDoprovodnych(druhy));
    } catch (const std::exception&) {
        // Without its companions the line stands alone.
        return;
    }
    if (doprovodne.empty()) return;

    // While this flag is up, work set off by the appended lines can tell that they are companions;
    // PoZmeneDPH, for one, then skips the totals.
    stav.zapisAltPol = true;
    // The appends below move the current record, so the master line's position is kept to find it
    // again for marking.
    const int predloha = t.RecNo();
    const int f3 = stav.vyber.f3;
    struct Konec {
        TFormS21* o;
        int f3;
        // Runs on each way out of the block, an exception included, so neither the flag nor the
        // master's item and quantity can leak into the next posted line, and the user's own f3
        // comes back.
        ~Konec()
        {
            o->stav.zapisAltPol = false;
            o->stav.mnoAltPol = Currency();
            o->stav.cisAltPol.clear();
            o->stav.st1AltPol.clear();
            o->stav.vyber.f3 = f3;
        }
    };
    {
        // The guard's scope ends before S092AfterPost is called, so that call already finds
        // zapisAltPol false and the former f3 restored.
        Konec konec{this, f3};
        stav.vyber.f3 = 9;
        bool prvni = true;
        for (const DoprovodnaPolozka& d : doprovodne) {
            // A companion that is gone from the item list is told and skipped without clearing
            // prvni. If the first of three is gone, the master line is marked at the second; if
            // all are gone, it is never marked.
            if (!d.existuje) {
                dotazy.Oznameni(txtAp("Doprovodná položka %1 již není v seznamu položek !").arg(d.polozka));
                continue;
            }
            if (prvni && !t.IsEmpty()) {
                // The master line is marked, so that it brings its companions once.
                try {
                    // The position counts from 1 and is checked against the present record count
                    // before the table is moved to it.
                    if (predloha > 0 && predloha <= t.RecordCount()) t.setRecNo(predloha);
                    t.Edit();
                    t.NastavPole(QStringLiteral("TISKPARAM"), TiskParamPredlohy(t.TextPole(QStringLiteral("TISKPARAM")), TS001.TiskAltP00));
                    t.Post();
                } catch (const std::exception&) {
                    // A refused mark must not leave the master line open, since the companion's
                    // append follows at once; the companions are added even if the mark failed.
                    if (t.state() != MemTable::State::Browse) t.Cancel();
                }
            }
            prvni = false;
            // The result is not looked at: a companion that was left out does not stop the ones
            // after it.
            PridejDoprovodnyRadek(d);
        }
        if (t.state() == MemTable::State::Browse && !t.IsEmpty()) t.Last();
    }
    S092AfterPost();
}

// Builds one companion line and returns true only once it is posted. Each way out after the append
// either posts the line, cancels it or finds the table already browsing, so the next companion
// starts with no half-filled line.
bool TFormS21::PridejDoprovodnyRadek(const DoprovodnaPolozka& d)
{
    MemTable& t = pamet.S092;
    const std::optional<Currency> vypocet = MnozstviDoprovodne(d, stav.mnoAltPol);
    // Without a computed quantity nothing has been touched yet: no source switched, no line
    // appended.
    if (!vypocet) return false;
    try {
        // The companion before this one may have switched the source to 1 further down, so each
        // search starts again from source 0.
        if (ZdrojVyberu() != 0) {
            NastavZdrojVyberu(0);
            RadioGroup1Click(false);
        }
        if (EditCislo) EditCislo->setText(d.polozka);
        t.Last();
        t.Append();
        if (d.sklad > 0) t.NastavPole(QStringLiteral("SKLAD"), d.sklad);
        OpenPol();
        // An item without a card here is taken from the item list.
        if (vyber.IsEmpty() && ZdrojVyberu() == 0) {
            NastavZdrojVyberu(1);
            RadioGroup1Click(false);
            OpenPol();
        }
        NaplnPol();
        // If the table is no longer in an editing state after the item was filled in, there is no
        // line to write the quantity to.
        if (t.state() == MemTable::State::Browse) return false;
        Currency q = *vypocet;
        const QString mj = t.TextPole(QStringLiteral("MJ")).trimmed();
        const QString nazev = t.TextPole(QStringLiteral("NAZEV")).trimmed() + QLatin1Char(' ') + t.TextPole(QStringLiteral("POPIS")).trimmed();
        std::optional<Currency> volba;
        // The user is asked only for rounding kind 3 and only when the quantity is not whole
        // already. Keeping the quantity or closing the dialog leaves volba empty, and
        // ZaokrouhleneMnozstvi gets it that way.
        if (d.zpusZaok == 3 && q != Zaokrouhli(0, q)) {
            TFormSG8 dlg(this);
            dlg.Edit1->setText(nazev);
            dlg.Edit2->setText(mnozstviAp(q) + QLatin1Char(' ') + mj);
            dlg.btnPonechat->setText(txtAp("Ponechat ") + mnozstviAp(q) + QLatin1Char(' ') + mj);
            dlg.btnDolu->setText(txtAp("Naplnit ") + mnozstviAp(DoluNaCele(q)) + QLatin1Char(' ') + mj);
            dlg.btnNahoru->setText(txtAp("Naplnit ") + mnozstviAp(NahoruNaCele(q)) + QLatin1Char(' ') + mj);
            const int r = SpustDialog(dlg);
            if (r == TFormSG8::Dolu) volba = DoluNaCele(q);
            else if (r == TFormSG8::Nahoru) volba = NahoruNaCele(q);
        }
        q = ZaokrouhleneMnozstvi(d, q, volba);
        // Print mark and quantity are written after NaplnPol, so that the values that count are
        // the ones set here.
        t.NastavPole(QStringLiteral("TISKPARAM"), TiskParamDoprovodne(t.TextPole(QStringLiteral("TISKPARAM")), d.typ, TS001.TiskAltP12));
        t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(q));
        // The tests run left to right: a zero quantity drops the line without a question, and the
        // question comes only for companions for which PoDotazu holds.
        const bool zapsat = !q.isZero()
                            && (!PoDotazu(d)
                                || dotazy.Otazka(txtAp("Zapsat %1 %2 alternativní položky\r%3 ?").arg(mnozstviAp(q), mj, nazev), true));
        if (!zapsat) {
            t.Cancel();
            return false;
        }
        t.Post();
        return true;
    } catch (const std::exception&) {
        // A companion its rules refuse is left out; the others go on.
        if (t.state() != MemTable::State::Browse) t.Cancel();
        return false;
    }
}
