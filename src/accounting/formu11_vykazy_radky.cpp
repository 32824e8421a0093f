// The statement grids of the page: the rows shown (the form, the filter line,
// the order), the summary and control sets, typing into the rows and the sums.
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include "accounting/formu11_vykazy.h"
#include "accounting/formu11_vykazy_p.h"
#include "accounting/vykazyminule.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"

using namespace vykazyokno;

// Shows the two statements and the control sets from the computed result in vysledek_ and writes
// typed amounts back into it. The fill below picks, orders and writes the rows of one grid, and
// the heading clicks and the edit switch redraw through it. A grid position says nothing about the
// place in the statement once rows are filtered or sorted, so the handlers read the row number
// from column 0 and look the row up by it. The flag plnim_ is raised during a fill so that cells
// written by the program are not taken for typing. The unit, whole amounts or thousands, is read
// from CheckBoxA91 on each call.
void TStrankaVykazu::ukazVykaz(QTableWidget* g, const vykazy::Vykaz& v)
{
    const bool tisice = CheckBoxA91->isChecked();
    const bool zkracena = CheckBoxA92->isChecked();
    const bool bezNul = CheckBoxA93->isChecked();
    // Pointers into v.radky: sorting them leaves the statement itself in its own order. They hold
    // only as long as v.radky is not changed, so they must not outlive this call.
    std::vector<const vykazy::Radek*> radky;
    for (const vykazy::Radek& r : v.radky) {
        if (zkracena && r.zk.trimmed() != QLatin1String("A")) continue;
        // The test reads the whole amounts even when thousands are shown, so a row whose thousands
        // are all zero stays as long as one of these amounts is not.
        if (bezNul && r.ck[0] == Currency() && r.ck[1] == Currency() && r.ck[2] == Currency() && r.mr1 == Currency() &&
            r.mr2 == Currency())
            continue;
        // The filter line belongs to CRDBGridA91 alone; the other grid is never narrowed by it.
        if (g == CRDBGridA91 && !vyhovujeFiltru(r, tisice)) continue;
        radky.push_back(&r);
    }
    // This print order comes first in every case, because the later sort by a heading is stable
    // and relies on it for rows with equal values.
    std::stable_sort(radky.begin(), radky.end(),
                     [](const vykazy::Radek* a, const vykazy::Radek* b) { return a->radekTisk1 < b->radekTisk1; });
    // Another order chosen by a column heading; equal values keep the print order.
    const Razeni& raz = g == CRDBGridA91 ? razeniA91_ : razeniA92_;
    // A negative column means that no heading was chosen and the print order stands.
    if (raz.sloupec >= 0) {
        const int c = raz.sloupec;
        // Called for columns 3 to 7 only: 3 to 6 map to index 0 to 3 of the amounts, and 7 falls
        // through to the prior value. The unit shown is the unit compared, so the order agrees
        // with what the grid displays.
        const auto hodnota = [&](const vykazy::Radek* r) {
            if (c >= 3 && c <= 6) return tisice ? r->ct[size_t(c - 3)] : r->ck[size_t(c - 3)];
            return tisice ? r->mt1 : r->mr1;
        };
        const auto text = [c](const vykazy::Radek* r) {
            return c == 1 ? r->txt1 : c == 2 ? r->txt2 : c == 8 ? r->ucty1 : r->ucty2;
        };
        const auto mensi = [&](const vykazy::Radek* a, const vykazy::Radek* b) {
            if (c == 0) return a->radek < b->radek;
            if (c >= 3 && c <= 7) return hodnota(a) < hodnota(b);
            return QString::localeAwareCompare(text(a), text(b)) < 0;
        };
        // Descending swaps the arguments instead of negating the result. A negated comparison
        // would answer true for equal values, which std::stable_sort does not allow; swapped,
        // equal rows keep their print order in both directions.
        std::stable_sort(radky.begin(), radky.end(), [&](const vykazy::Radek* a, const vykazy::Radek* b) {
            return raz.sestupne ? mensi(b, a) : mensi(a, b);
        });
    }
    g->horizontalHeader()->setSortIndicatorShown(raz.sloupec >= 0);
    if (raz.sloupec >= 0)
        g->horizontalHeader()->setSortIndicator(raz.sloupec, raz.sestupne ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The grid's own edit triggers are the only record of whether editing is on, so they have to
    // be set before a fill.
    const bool upravy = g->editTriggers() != QAbstractItemView::NoEditTriggers;
    // Changing the flags or the colour of an item already in the table raises itemChanged;
    // zmenaVykazu returns at once while this is true.
    plnim_ = true;
    g->setRowCount(int(radky.size()));
    for (int i = 0; i < int(radky.size()); ++i) {
        const vykazy::Radek& r = *radky[size_t(i)];
        bunka(g, i, 0, QString::number(r.radek), true);
        bunka(g, i, 1, r.txt1);
        bunka(g, i, 2, r.txt2);
        for (int s = 0; s < 4; ++s) bunka(g, i, 3 + s, castka(tisice ? r.ct[size_t(s)] : r.ck[size_t(s)]), true);
        bunka(g, i, 7, castka(tisice ? r.mt1 : r.mr1), true);
        bunka(g, i, 8, r.ucty1);
        bunka(g, i, 9, r.ucty2);
        for (int s = 0; s < g->columnCount(); ++s) {
            QTableWidgetItem* it = g->item(i, s);
            // Each fill creates new items, and a new item is editable by default, so the flag is
            // taken away again every time: from all cells when viewing, from all but columns 3 to
            // 7 when editing.
            if (!upravy || s < 3 || s > 7) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (r.zk.trimmed() == QLatin1String("A")) it->setForeground(Qt::red);
        }
    }
    plnim_ = false;
    // Only CRDBGridA91 has a summary line under it.
    if (g != CRDBGridA91) return;
    // The summary line: how many rows are shown and what their amounts make.
    std::array<Currency, 5> soucty{};
    // Only the rows that passed the form, zero and filter tests are added up, so the line changes
    // with the filter. Places 0 to 3 belong to columns 3 to 6 and place 4 to column 7, hence the s
    // - 3 below.
    for (const vykazy::Radek* r : radky) {
        for (size_t s = 0; s < 4; ++s) soucty[s] += tisice ? r->ct[s] : r->ck[s];
        soucty[4] += tisice ? r->mt1 : r->mr1;
    }
    for (int s = 0; s < CRDBGridA91Soucet->columnCount(); ++s) {
        QString text;
        if (s == 0) text = QString::number(radky.size());
        else if (s >= 3 && s <= 7) text = castka(soucty[size_t(s - 3)]);
        bunka(CRDBGridA91Soucet, 0, s, text, s == 0 || (s >= 3 && s <= 7));
    }
}

// Gives null when the cell holds no line edit. vyhovujeFiltru uses the result directly, so every
// column of the filter line must have its edit.
QLineEdit* TStrankaVykazu::filtrSloupce(int sloupec) const
{
    return qobject_cast<QLineEdit*>(CRDBGridA91Filtr->cellWidget(0, sloupec));
}

// All filled columns must agree for a row to pass. For example ">= 1 000" in column 3 is split
// into ">=" and 1000, and the row stays when its first amount, in the unit shown, is at least
// 1000.
bool TStrankaVykazu::vyhovujeFiltru(const vykazy::Radek& r, bool tisice) const
{
    for (int c = 0; c < CRDBGridA91Filtr->columnCount(); ++c) {
        const QString f = filtrSloupce(c)->text().trimmed();
        if (f.isEmpty()) continue;
        // Text columns match on any part of the text regardless of case, without comparison signs.
        if (!ciselnySloupec(c)) {
            const QString text = c == 1 ? r.txt1 : c == 2 ? r.txt2 : c == 8 ? r.ucty1 : r.ucty2;
            if (!text.contains(f, Qt::CaseInsensitive)) return false;
            continue;
        }
        // A filter that is no number does not filter (its edit shows it in red).
        const std::optional<CiselnyFiltr> cf = ciselnyFiltr(f);
        if (!cf) continue;
        // The row number is turned into a Currency so that the same comparison serves it and the
        // amounts.
        const Currency h = c == 0  ? Currency::fromInt(r.radek)
                           : c == 7 ? (tisice ? r.mt1 : r.mr1)
                                    : (tisice ? r.ct[size_t(c - 3)] : r.ck[size_t(c - 3)]);
        // The last branch needs no test of its own: ciselnyFiltr returns one of six signs, and
        // five are handled before it.
        const bool ok = cf->op == QLatin1String("=")    ? h == cf->mez
                        : cf->op == QLatin1String("<>") ? h != cf->mez
                        : cf->op == QLatin1String("<")  ? h < cf->mez
                        : cf->op == QLatin1String(">")  ? h > cf->mez
                        : cf->op == QLatin1String("<=") ? h <= cf->mez
                                                        : h >= cf->mez;
        if (!ok) return false;
    }
    return true;
}

void TStrankaVykazu::razeni(QTableWidget* g, int sloupec)
{
    // Each click on a heading: ascending, descending, back to the print order.
    Razeni& r = g == CRDBGridA91 ? razeniA91_ : razeniA92_;
    // The state is kept for each grid separately, and a click on another heading always starts
    // ascending, whatever the previous column was at.
    if (r.sloupec != sloupec) r = {sloupec, false};
    else if (!r.sestupne) r.sestupne = true;
    else r = {};
    ukazVykaz(g, g == CRDBGridA91 ? vysledek_.rozvaha : vysledek_.vysledovka);
    // The refill can put a different row under the current cell, so the accounts listed for that
    // row are worked out again.
    FiltrUctuRadku();
}

namespace {

// The order of these ten values must match the titles in sloupceSouctu, since the grid is filled
// purely by position.
QStringList radekSouctu(const vykazy::UcetSoucty& u)
{
    return {u.ucet, u.stred, castka(u.psmd), castka(u.psdal), castka(u.obratMD), castka(u.obratDAL),
            castka(u.ksmd), castka(u.ksdal), castka(u.zustMD), castka(u.zustDAL)};
}

const QStringList sloupceSouctu{QStringLiteral("Účet"), QStringLiteral("Středisko"), QStringLiteral("PS MD"),
                                QStringLiteral("PS DAL"), QStringLiteral("Obrat MD"), QStringLiteral("Obrat DAL"),
                                QStringLiteral("KS MD"), QStringLiteral("KS DAL"), QStringLiteral("Zůstatek MD"),
                                QStringLiteral("Zůstatek DAL")};

void naplnMrizku(QTableWidget* g, const QStringList& hlavicka, const std::vector<QStringList>& radky)
{
    // clear() drops the header texts along with the cells, so the titles have to be set after it.
    // The row count follows from the data, and an empty set leaves just the header.
    g->clear();
    g->setColumnCount(int(hlavicka.size()));
    g->setHorizontalHeaderLabels(hlavicka);
    g->setRowCount(int(radky.size()));
    for (int i = 0; i < int(radky.size()); ++i)
        for (int s = 0; s < int(radky[size_t(i)].size()); ++s) {
            bool cislo = false;
            radky[size_t(i)][s].toDouble(&cislo);
            bunka(g, i, s, radky[size_t(i)][s], cislo);
        }
}

}  // namespace

// Builds the rows of the chosen set as texts and hands them to naplnMrizku with matching titles.
// Rows come unfiltered and, except for the last set, in the order their source holds them.
void TStrankaVykazu::ukazTabulku(const QString& tabulka)
{
    tabulkaA95_ = tabulka;
    std::vector<QStringList> radky;
    if (tabulka == QLatin1String("DatA91") || tabulka == QLatin1String("DatA92")) {
        const vykazy::Vykaz& v = tabulka == QLatin1String("DatA91") ? vysledek_.rozvaha : vysledek_.vysledovka;
        for (const vykazy::Radek& r : v.radky) {
            // Seventeen cells in the order of the titles below: four leading fields, four whole
            // amounts, four in thousands and five closing fields. A field added here needs its
            // title at the same place.
            QStringList t{QString::number(r.radek), r.txt1, r.zk, r.vyp3};
            for (const Currency& c : r.ck) t << castka(c);
            for (const Currency& c : r.ct) t << castka(c);
            t << castka(r.mr1) << castka(r.mr2) << QString::number(r.nap) << r.ucty1 << r.ucty2;
            radky.push_back(t);
        }
        naplnMrizku(GridA95, {QStringLiteral("Řádek"), QStringLiteral("Txt1"), QStringLiteral("ZK"), QStringLiteral("Vyp3"),
                              QStringLiteral("CK1"), QStringLiteral("CK2"), QStringLiteral("CK3"), QStringLiteral("CK4"),
                              QStringLiteral("CT1"), QStringLiteral("CT2"), QStringLiteral("CT3"), QStringLiteral("CT4"),
                              QStringLiteral("MR1"), QStringLiteral("MR2"), QStringLiteral("Nap"), QStringLiteral("Ucty1"),
                              QStringLiteral("Ucty2")},
                    radky);
    } else if (tabulka == QLatin1String("DatA93")) {
        for (const vykazy::UcetSoucty& u : vysledek_.obraty)
            radky.push_back({u.ucet, u.stred, castka(u.psmd), castka(u.psdal), castka(u.obratMD), castka(u.obratDAL),
                             castka(u.obratObdMD), castka(u.obratObdDAL), QString::number(u.hospCinnost)});
        naplnMrizku(GridA95, {QStringLiteral("Účet"), QStringLiteral("Středisko"), QStringLiteral("PS MD"), QStringLiteral("PS DAL"),
                              QStringLiteral("Obrat MD"), QStringLiteral("Obrat DAL"), QStringLiteral("Obrat období MD"),
                              QStringLiteral("Obrat období DAL"), QStringLiteral("Hosp. činnost")},
                    radky);
    } else if (tabulka == QLatin1String("DatA94")) {
        for (const vykazy::ChybaCis& c : vysledek_.chyby) radky.push_back({c.ucet, c.kod, c.text});
        naplnMrizku(GridA95, {QStringLiteral("Účet"), QStringLiteral("Kód"), QStringLiteral("Text")}, radky);
    } else if (tabulka == QLatin1String("U180")) {
        for (const vykazy::UcetSoucty& u : vysledek_.soucty) radky.push_back(radekSouctu(u));
        naplnMrizku(GridA95, sloupceSouctu, radky);
    } else if (tabulka == QLatin1String("HC01")) {
        // The one set read from the database at each display; the others come from vysledek_. The
        // inner block ends the life of the transaction object before the grid is filled, and the
        // map yields the accounts in ascending order.
        std::map<QString, vykazy::Vazby> vazby;
        {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            vazby = vykazy::NactiVazby(t);
        }
        for (const auto& [ucet, v] : vazby)
            radky.push_back({ucet, QString::number(v.roak), QString::number(v.ropak), QString::number(v.ros),
                             QString::number(v.ropa), QString::number(v.roppa), QString::number(v.vy),
                             QString::number(v.vyp), QString::number(v.vys), QString::number(v.typ)});
        naplnMrizku(GridA95, {QStringLiteral("Účet"), QStringLiteral("ROAK"), QStringLiteral("ROPAK"), QStringLiteral("ROS"),
                              QStringLiteral("ROPA"), QStringLiteral("ROPPA"), QStringLiteral("VY"), QStringLiteral("VYP"),
                              QStringLiteral("VYS"), QStringLiteral("TYP")},
                    radky);
    } else {
        // Any name not matched above ends here, and the remembered name is corrected to the set
        // really shown.
        tabulkaA95_ = QStringLiteral("DatA95");
        // Sorted as a copy, so the order inside vysledek_ stays as computed. The keys are
        // statement, then row, then account.
        auto naplne = vysledek_.naplne;
        std::stable_sort(naplne.begin(), naplne.end(), [](const vykazy::NaplnRadku& a, const vykazy::NaplnRadku& b) {
            return std::tie(a.vykaz, a.radek, a.ucet) < std::tie(b.vykaz, b.radek, b.ucet);
        });
        for (const auto& n : naplne)
            radky.push_back({QString::number(n.vykaz), QString::number(n.radek), n.ucet, castka(n.ck1), castka(n.ck2)});
        naplnMrizku(GridA95, {QStringLiteral("Výkaz"), QStringLiteral("Řádek"), QStringLiteral("Účet"), QStringLiteral("Sloupec 1"),
                              QStringLiteral("Sloupec 2")},
                    radky);
    }
}

// Lists the account sums, either all of them or just those belonging to the current row of
// CRDBGridA91.
void TStrankaVykazu::FiltrUctuRadku()
{
    std::vector<vykazy::UcetSoucty> soucty = vysledek_.soucty;
    // With both boxes checked CheckBoxA911 wins and ucty1 decides; ucty2 is used only when
    // CheckBoxA912 is checked alone.
    if (CheckBoxA911->isChecked() || CheckBoxA912->isChecked()) {
        const int i = CRDBGridA91->currentRow();
        const vykazy::Radek* r = nullptr;
        if (i >= 0 && CRDBGridA91->item(i, 0)) r = vysledek_.rozvaha.najdi(CRDBGridA91->item(i, 0)->text().toInt());
        // With no current row, or a number not found in the statement, the list is emptied rather
        // than showing all accounts.
        soucty = r ? vykazy::UctyRadku(soucty, CheckBoxA911->isChecked() ? r->ucty1 : r->ucty2)
                   : std::vector<vykazy::UcetSoucty>{};
    }
    std::vector<QStringList> radky;
    for (const vykazy::UcetSoucty& u : soucty) radky.push_back(radekSouctu(u));
    naplnMrizku(CRDBGridA91A, sloupceSouctu, radky);
}

// Totals are shown and compared in the same unit. The thousands are separate totals, so a pair can
// agree in whole amounts and still be marked in thousands.
void TStrankaVykazu::ZobrazSoucty()
{
    const bool t = CheckBoxA91->isChecked();
    const vykazy::Souhrn& s = vysledek_.souhrn;
    EditAktiva->setText(castka(t ? s.aktivaT : s.aktiva));
    EditPasiva->setText(castka(t ? s.pasivaT : s.pasiva));
    EditHVRozvaha->setText(castka(t ? s.hvRozvahaT : s.hvRozvaha));
    EditHVVysledovka->setText(castka(t ? s.hvVysledovkaT : s.hvVysledovka));
    const auto barva = [](QLineEdit* a, QLineEdit* b, bool shoda) {
        // The empty style matters as much as the yellow one: it removes the marking left by an
        // earlier mismatch.
        const QString styl = shoda ? QString() : QStringLiteral("background: yellow; color: red;");
        a->setStyleSheet(styl);
        b->setStyleSheet(styl);
    };
    barva(EditAktiva, EditPasiva, (t ? s.aktivaT : s.aktiva) == (t ? s.pasivaT : s.pasiva));
    barva(EditHVRozvaha, EditHVVysledovka, (t ? s.hvRozvahaT : s.hvRozvaha) == (t ? s.hvVysledovkaT : s.hvVysledovka));
}

QTableWidget* TStrankaVykazu::mrizkaVykazu() const
{
    return PageControlA91->currentIndex() == 0 ? CRDBGridA91 : CRDBGridA92;
}

// Returns a reference into vysledek_, so what callers change through it is the result itself and
// not a copy.
vykazy::Vykaz& TStrankaVykazu::vykazMrizky(QTableWidget* g)
{
    return g == CRDBGridA91 ? vysledek_.rozvaha : vysledek_.vysledovka;
}

void TStrankaVykazu::PopupMenuVykPopup()
{
    // The menu text names the action a click would perform, the opposite of the present state.
    const bool upravy = mrizkaVykazu()->editTriggers() != QAbstractItemView::NoEditTriggers;
    mnuVykEdit->setText(upravy ? QStringLiteral("Přepnout na prohlížení") : QStringLiteral("Povolit zadání změn"));
}

void TStrankaVykazu::mnuVykEditClick()
{
    QTableWidget* g = mrizkaVykazu();
    // Here the name means the state being switched to, unlike in PopupMenuVykPopup, where it is
    // the present one.
    const bool upravy = g->editTriggers() == QAbstractItemView::NoEditTriggers;
    g->setEditTriggers(upravy ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(upravy ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // The position is saved before the refill and restored as a grid index, not as a row number.
    const int r = g->currentRow(), c = g->currentColumn();
    ukazVykaz(g, vykazMrizky(g));
    // Editing starts no further left than column 3, the first one that can be typed into: from
    // column 1 the cursor moves to 3, from 5 it stays.
    if (r >= 0) g->setCurrentCell(r, upravy ? std::max(3, c) : c);
    g->setFocus();
}

void TStrankaVykazu::zmenaVykazu(QTableWidget* g, QTableWidgetItem* i)
{
    // Typed values change the rows in memory only; the sums follow on "Provést nápočet součtů".
    if (plnim_ || !i || i->column() < 3 || i->column() > 7 || !g->item(i->row(), 0)) return;
    // Found by number, because the grid row matches the statement's index only by chance.
    vykazy::Radek* r = vykazMrizky(g).najdi(g->item(i->row(), 0)->text().toInt());
    if (!r) return;
    const bool tisice = CheckBoxA91->isChecked();
    const int s = i->column() - 3;
    const vykazy::ZadanaHodnota h = vykazy::PrectiHodnotu(i->text());
    // Kept for putting the cell back when the typed text is refused.
    const Currency pred = s < 4 ? (tisice ? r->ct[size_t(s)] : r->ck[size_t(s)]) : (tisice ? r->mt1 : r->mr1);
    // The setText calls below raise itemChanged again; without the blocker this method would be
    // entered from within itself. It covers every way out.
    const QSignalBlocker b(g);
    if (!h.hodnota) {
        i->setText(castka(pred));
        ui::ShowMessage(h.zprava);
        return;
    }
    const Currency v = *h.hodnota;
    if (s < 4) {
        // An amount typed in thousands changes only the thousands and leaves the whole amount
        // alone. One typed in whole amounts also recomputes its thousands, so both views follow
        // it. Column 7 below obeys the same rule.
        if (tisice) r->ct[size_t(s)] = v;
        else { r->ck[size_t(s)] = v; r->ct[size_t(s)] = vykazy::Tisice(v); }
    } else if (tisice) {
        r->mt1 = v;
    } else {
        r->mr1 = v;
        r->mt1 = vykazy::Tisice(v);
    }
    i->setText(castka(v));
}

void TStrankaVykazu::mnuVykSumClick()
{
    QTableWidget* g = mrizkaVykazu();
    // Recomputes the sums inside the statement shown and in the shared summary, so ukaz() must
    // come afterwards to display them.
    vykazy::NapocetSouctu(vykazMrizky(g), nastaveni(), vysledek_.souhrn);
    ukaz();
    if (g->rowCount() > 0) g->setCurrentCell(0, 0);
    g->setFocus();
}

void TStrankaVykazu::mnuVykRadKorClick()
{
    const int i = CRDBGridA91->currentRow();
    if (i < 0 || !CRDBGridA91->item(i, 0)) return;
    const int radek = CRDBGridA91->item(i, 0)->text().toInt();
    const vykazy::VolbaKorekce v = vykazy::VyberRadekKorekce(vysledek_.rozvaha, nastaveni(), radek);
    if (!v.zprava.isEmpty()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    if (!v.zvoleno) return;
    // Only the side that the row belongs to is replaced, so the two rows can be picked one after
    // the other. btnKorVypClick opens its dialog once either of them is at least 1.
    if (v.aktiva) aktivaRadek_ = radek;
    else pasivaRadek_ = radek;
}
