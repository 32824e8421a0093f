// The page "Minulé roky": the prior-year values of the statement rows, typed
// (F9) or filled by the buttons, written through the piece-of-work runner.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include "accounting/formu11_vykazy.h"
#include "accounting/formu11_vykazy_p.h"
#include "accounting/hlavnikniha.h"
#include "accounting/vykazyminule.h"
#include "accounting/zustatky.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"

using namespace vykazyokno;

// Shows and changes the prior-year amounts of the statement that the tab bar selects. Typing
// starts with a fresh load, gathers the numbers of changed rows in zmeneneRadky_ and ends by
// writing or cancelling, both of which load the grid again. The buttons skip the typing state:
// they check the right, ask, and pass one operation to zapisMinule, which runs it in a transaction
// and reloads. plnim_ keeps the loading itself from being taken for typing.
int TStrankaVykazu::typMinulych() const
{
    const auto [r, v] = vykazy::TypyVykazu(TH002.TypOrg.str().trimmed());
    return TabControlA93->currentIndex() == 1 ? v : r;
}

// Rebuilds the grid from the database and forgets all typed changes, so a caller that still needs
// them must not come here first. The current row is lost as well; callers that want it back read
// it beforehand.
void TStrankaVykazu::nactiMinule()
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    std::vector<vykazy::Radek> radky = vykazy::NactiRadky(t, typMinulych());
    if (CheckBoxA92->isChecked())
        std::erase_if(radky, [](const vykazy::Radek& r) { return r.zk.trimmed() != QLatin1String("A"); });
    plnim_ = true;
    // Rows made afresh: an editor still open is dropped with its row.
    CRDBGridA93->setRowCount(0);
    CRDBGridA93->setRowCount(int(radky.size()));
    for (int i = 0; i < int(radky.size()); ++i) {
        const vykazy::Radek& r = radky[size_t(i)];
        bunka(CRDBGridA93, i, 0, QString::number(r.radek), true);
        bunka(CRDBGridA93, i, 1, r.txt1);
        bunka(CRDBGridA93, i, 2, r.txt2);
        bunka(CRDBGridA93, i, 3, castka(r.mr1), true);
        bunka(CRDBGridA93, i, 4, castka(r.mr2), true);
        bunka(CRDBGridA93, i, 5, castka(r.mt1), true);
        bunka(CRDBGridA93, i, 6, castka(r.mt2), true);
        // The user role keeps the last accepted text of each amount, which zmenaMinule puts back
        // when an entry is refused.
        for (int s = 3; s < 7; ++s) CRDBGridA93->item(i, s)->setData(Qt::UserRole, CRDBGridA93->item(i, s)->text());
        // Only the prior-year columns take typing.
        for (int s = 0; s < 3; ++s) {
            QTableWidgetItem* it = CRDBGridA93->item(i, s);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (r.zk.trimmed() == QLatin1String("A")) it->setForeground(Qt::red);
        }
    }
    plnim_ = false;
    zmeneneRadky_.clear();
}

void TStrankaVykazu::OpravitMinule()
{
    if (opravaMinulych_ || !PageControlA91 || PageControlA91->currentIndex() != 2) return;
    if (!pravoOprav()) {
        ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava));
        return;
    }
    const int r = CRDBGridA93->currentRow();
    // Typing starts from the stored values with an empty set of changed rows, not from what the
    // grid happened to show.
    nactiMinule();
    opravaMinulych_ = true;
    CRDBGridA93->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    CRDBGridA93->setSelectionBehavior(QAbstractItemView::SelectItems);
    for (QPushButton* b : {btnVypocetMR, btnNulujMR1, btnPresunMR2, btnNaplnTisiceMR}) b->setEnabled(false);
    // The rows being typed into stay as they are shown until written or cancelled.
    CheckBoxA92->setEnabled(false);
    btnZapsatMR->setVisible(true);
    btnZrusitMR->setVisible(true);
    // A remembered row that no longer exists falls back to row 0; column 3 is the first one that
    // takes typing.
    CRDBGridA93->setCurrentCell(r >= 0 && r < CRDBGridA93->rowCount() ? r : 0, 3);
    CRDBGridA93->setFocus();
}

// Ends the typing state for both writing and cancelling. The reload is what undoes unsaved values
// on a cancel, and after a write it shows what was stored.
void TStrankaVykazu::prohlizeniMinulych()
{
    opravaMinulych_ = false;
    CRDBGridA93->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGridA93->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (QPushButton* b : {btnVypocetMR, btnNulujMR1, btnPresunMR2, btnNaplnTisiceMR}) b->setEnabled(true);
    CheckBoxA92->setEnabled(true);
    btnZapsatMR->setVisible(false);
    btnZrusitMR->setVisible(false);
    const int r = CRDBGridA93->currentRow();
    nactiMinule();
    if (r >= 0 && r < CRDBGridA93->rowCount()) CRDBGridA93->setCurrentCell(r, 0);
    CRDBGridA93->setFocus();
}

void TStrankaVykazu::zmenaMinule(QTableWidgetItem* i)
{
    if (plnim_ || !i || i->column() < 3) return;
    const vykazy::ZadanaHodnota h = vykazy::PrectiHodnotu(i->text());
    // Setting the text and the user role below would each signal another change of the item and
    // enter this method again.
    const QSignalBlocker b(CRDBGridA93);
    if (!h.hodnota) {
        // The cell keeps what it held before the slip, and the row stays.
        odmitnuto_ = true;
        i->setText(i->data(Qt::UserRole).toString());
        ui::ShowMessage(h.zprava);
        return;
    }
    i->setText(castka(*h.hodnota));
    i->setData(Qt::UserRole, i->text());
    // Rows are remembered by the number in column 0, not by grid position, and changing several
    // cells of one row leaves a single entry.
    if (CRDBGridA93->item(i->row(), 0)) zmeneneRadky_.insert(CRDBGridA93->item(i->row(), 0)->text().toInt());
}

void TStrankaVykazu::ZapsatMinule()
{
    if (!opravaMinulych_) return;
    // An editor still open in the grid is ended first, because the loop below reads the texts of
    // the cells.
    if (QWidget* f = QApplication::focusWidget(); f && CRDBGridA93->isAncestorOf(f)) ui::UkonciEditorBunky(f);
    std::vector<vykazy::HodnotyMinulych> radky;
    for (int i = 0; i < CRDBGridA93->rowCount(); ++i) {
        const int radek = CRDBGridA93->item(i, 0)->text().toInt();
        if (!zmeneneRadky_.count(radek)) continue;
        const auto hodnota = [&](int s) { return Currency::parse(CRDBGridA93->item(i, s)->text()).value_or(Currency()); };
        // All four amounts of a changed row go along: if only column 5 of row 12 was typed into,
        // columns 3, 4 and 6 are sent as they stand.
        radky.push_back({radek, hodnota(3), hodnota(4), hodnota(5), hodnota(6)});
    }
    // With no changed row no write transaction is opened and the typing simply ends.
    if (!radky.empty()) {
        const int typ = typMinulych();
        TVysledekUkonu v;
        {
            db::Transaction rok(DataModule1->pFIBDBData);
            TProvadecUkonu provadec(rok);
            v = vykazy::ZapisMinulyRok(provadec, pravoOprav(), typ, radky);
        }
        if (!v.hotovo()) {
            // The typed values stay on the screen to be corrected or cancelled.
            ui::ShowMessage(v.zprava);
            return;
        }
    }
    prohlizeniMinulych();
}

void TStrankaVykazu::ZrusitMinule()
{
    if (!opravaMinulych_) return;
    prohlizeniMinulych();
}

// On the last row nothing moves. With no current cell both indexes are -1, so the move goes to row
// 0, column 0.
void TStrankaVykazu::dalsiRadek(QTableWidget* g)
{
    const int r = g->currentRow();
    if (r + 1 < g->rowCount()) g->setCurrentCell(r + 1, std::max(0, g->currentColumn()));
}

bool TStrankaVykazu::pravoOprav() const
{
    // A null FormH02 counts as having the right.
    return !FormH02 || FormH02->PravoTab(QStringLiteral("UC10"), QStringLiteral("F9"));
}

// Runs one operation and reloads whether it succeeded or not, so the grid shows the stored state
// behind the message. ZapsatMinule does not use it, since this reload would discard typed values
// after a failure.
void TStrankaVykazu::zapisMinule(const std::function<TVysledekUkonu(TProvadecUkonu&)>& ukon, const QString& hotovo)
{
    TVysledekUkonu v;
    {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        v = ukon(provadec);
    }
    nactiMinule();
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
    else if (!hotovo.isEmpty()) ui::ShowMessage(hotovo);
    CRDBGridA93->setFocus();
}

void TStrankaVykazu::btnNulujMR1Click()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::Question(QStringLiteral("Opravdu chete provést vynulování údajů minulého roku ?"))) return;
    // The statement type and the abridged choice are taken from the same controls that nactiMinule
    // reads, so the operation is given the selection on the screen.
    const vykazy::RadkyMinulych r{typMinulych(), CheckBoxA92->isChecked()};
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::VynulujMinulyRok(p, true, r); });
}

void TStrankaVykazu::btnPresunMR2Click()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::Question(QStringLiteral("Opravdu chete provést přenos údajů do předminulého roku ?"))) return;
    const vykazy::RadkyMinulych r{typMinulych(), CheckBoxA92->isChecked()};
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::PresunDoPredminulehoRoku(p, true, r); });
}

void TStrankaVykazu::btnNaplnTisiceMRClick()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu chcete naplnit hodnoty minulých let v tisících ?\r"
                                              "Výpočet je pouze pomocný, správně by se měly hodnoty\r"
                                              "\"Naplnit podle archivu\" včetně korekce zaokrouhlení !")))
        return;
    const vykazy::RadkyMinulych r{typMinulych(), CheckBoxA92->isChecked()};
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::NaplnTisice(p, true, r); },
                QStringLiteral("Hodnoty v tisících byly naplněny !"));
}

void TStrankaVykazu::btnVypocetMRClick()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::Question(QStringLiteral("Opravdu chete provést výpočet údajů z archivu ?"))) return;
    // Last year's database is attached for the computation only: detached on
    // every way out, an error included.
    struct Odpojeni {
        ~Odpojeni() { DataModule1->DBArchiv.disconnect(); }
    } odpojeni;
    KontextU053 k = KontextHK();
    const int minuly = TU001.Rok - 1;
    // The context moves back a year while the settings below keep the open one: with TU001.Rok
    // 2024, k.rok is 2023 and n.rok stays 2024.
    k.rok = minuly;
    k.datum0101 = TS001.Datum0101.addYears(-1);
    k.datum3112 = TS001.Datum3112.addYears(-1);
    db::Database* archiv = k.otevriRok(minuly);
    if (!archiv) {
        ui::ShowMessage(QStringLiteral("Databáze roku %1 nebyla nalezena !").arg(minuly));
        return;
    }
    vykazy::Nastaveni n;
    n.typOrg = TH002.TypOrg.str().trimmed();
    n.rok = TU001.Rok;
    n.vykUcty = TU001.UcVykUcty.str();
    n.korekceRadek = TU001.UcVykKorRoz;
    // The result outlives the block, but both read transactions end in it, ahead of the write in
    // zapisMinule and the disconnecting of the archive.
    vykazy::Vysledek v;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Transaction a(*archiv, db::Transaction::ReadOnly);
        v = vykazy::VypocetMinulehoRoku(t, a, n, k);
    }
    if (!v.spocteno) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The open year's statements are computed again after the fill.
    vysledek_ = {};
    btnVystupDat->setEnabled(false);
    ukaz();
    // Selected before the write, because the reload in zapisMinule asks typMinulych() which
    // statement to show.
    TabControlA93->setCurrentIndex(0);
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::NaplnPodleArchivu(p, true, v); });
}
