// The page "Limity" of the stock-card book: the settings of the limits'
// computation (kept per user), the grid of the page's warehouse, the limits
// computed from the sales of a past period or cleared into the page's edit
// (written by "Zapsat", dropped by "Zrušit"), and the limits printout.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsex.h"
#include "stock/polozky/forms11_p.h"
#include "platform/programtime.h"

namespace {

// The cast isn't checked at run time, so it holds only for a grid whose model really is a
// TModelOprav. The computation and the clearing use it to put values into the page's edit.
stock::TModelOprav* modelLimitu(stock::TMrizkaOprav* g)
{
    return static_cast<stock::TModelOprav*>(g->model());
}

} // namespace

void TFormS12::postavPanelLimitu(QWidget* stranka, QVBoxLayout* rozvrh)
{
    auto* g = new QGroupBox(QStringLiteral("Limity"), stranka);
    g->setObjectName(QStringLiteral("PanelLimity"));
    auto* l = new QGridLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    // The edit is taken as a reference to the pointer, so the call fills the form's own member. A
    // label and its edit take neighbouring columns: column 2 puts the label in 2 and the edit in
    // 3. That leaves 4 for the check boxes and 5 for the progress bar.
    const auto edit = [&](QLineEdit*& e, const char* jmeno, const QString& popis, int radek, int sloupec) {
        e = new QLineEdit(g);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(5);
        e->setMaximumWidth(60);
        l->addWidget(new QLabel(popis, g), radek, sloupec);
        l->addWidget(e, radek, sloupec + 1);
        // Enter moves on; entering colours the edit and remembers its value.
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextPrevChild(true); });
    };
    edit(DBEditA41, "DBEditA41", QStringLiteral("Vyhodnocení obratu [dny]"), 0, 0);
    edit(DBEditA44, "DBEditA44", QStringLiteral("Sklad pro vyhodnocení"), 1, 0);
    edit(DBEditA42, "DBEditA42", QStringLiteral("Minimální zásoba  [dny]"), 0, 2);
    edit(DBEditA43, "DBEditA43", QStringLiteral("Maximální zásoba [dny]"), 1, 2);
    CheckBoxPV = new QCheckBox(QStringLiteral("Započíst převodky"), g);
    CheckBoxPV->setObjectName(QStringLiteral("CheckBoxPV"));
    l->addWidget(CheckBoxPV, 0, 4);
    CheckBoxMax0 = new QCheckBox(QStringLiteral("Vybrat karty  max = 0"), g);
    CheckBoxMax0->setObjectName(QStringLiteral("CheckBoxMax0"));
    l->addWidget(CheckBoxMax0, 1, 4);
    ProgressBarLim = new QProgressBar(g);
    ProgressBarLim->setObjectName(QStringLiteral("ProgressBarLim"));
    ProgressBarLim->hide();
    l->addWidget(ProgressBarLim, 0, 5, 2, 1);
    // The empty column 6 takes the spare width, which keeps the controls together on the left.
    l->setColumnStretch(6, 1);
    rozvrh->addWidget(g);
    for (QLineEdit* e : {DBEditA41, DBEditA42, DBEditA43, DBEditA44}) {
        // Only the warehouse acts at once, because the grid depends on it. The day counts wait
        // until prevezmiNastaveniLimitu reads them. Qt sends this signal on Enter and on leaving
        // the edit, so it may come twice for one change; skladLimituZmenen ignores the repeat.
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e == DBEditA44) skladLimituZmenen();
        });
    }
}

// Each key has its own try, so one unreadable value doesn't lose the others. An empty text is
// still added in its place, because NastaveniZTextu gets the texts without their keys and can tell
// them apart only by position.
void TFormS12::nactiNastaveniLimitu()
{
    QStringList texty;
    for (const char* k : stock::KliceNastaveniLimitu) {
        QString t;
        try {
            if (DataModule1 && DataModule1->pFIBDBSys.connected()) t = VratParam(TH002.CU, QLatin1String(k));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));   // an unreadable value counts as none stored
        }
        texty << t;
    }
    DatA40 = stock::NastaveniZTextu(texty);
    ukazNastaveniLimitu();
}

void TFormS12::ulozNastaveniLimitu()
{
    const QStringList texty = stock::TextyNastaveni(DatA40);
    // The index pairs texts with keys, so TextyNastaveni must keep the order of
    // KliceNastaveniLimitu and return no more texts than there are keys.
    for (int i = 0; i < texty.size(); ++i) ZapisParam(TH002.CU, QLatin1String(stock::KliceNastaveniLimitu[i]), texty[i]);
}

void TFormS12::ukazNastaveniLimitu()
{
    DBEditA41->setText(QString::number(DatA40.pocetDnu));
    DBEditA42->setText(QString::number(DatA40.minZasDny));
    DBEditA43->setText(QString::number(DatA40.maxZasDny));
    DBEditA44->setText(QString::number(DatA40.sklad));
    CheckBoxPV->setChecked(DatA40.prevodky);
    // The shown warehouse becomes the reference for skladLimituZmenen, so merely entering and
    // leaving the edit isn't taken as a change.
    puvodniSkladLimitu_ = DBEditA44->text();
}

bool TFormS12::prevezmiNastaveniLimitu()
{
    // The texts are read into a copy, so a wrong entry leaves DatA40 as it was and no half-read
    // settings can reach the computation.
    stock::NastaveniLimitu n = DatA40;
    const QString chyba = stock::CtiNastaveniLimitu(DBEditA41->text(), DBEditA42->text(), DBEditA43->text(),
                                                     DBEditA44->text(), n);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    n.prevodky = CheckBoxPV->isChecked();
    DatA40 = n;
    return true;
}

// Checks a newly typed warehouse, keeps or returns it, and then loads the grid.
void TFormS12::skladLimituZmenen()
{
    const QString t = DBEditA44->text().trimmed();
    if (t == puvodniSkladLimitu_) return;
    bool ok = false;
    const int sklad = t.isEmpty() ? 0 : t.toInt(&ok);
    // An empty text counts as warehouse 0 and passes, as does a typed 0. "12a" fails the
    // conversion and "1000" the range. Only 1 to 999 is then looked up in the list of warehouses.
    bool platny = t.isEmpty() || (ok && sklad >= 0 && sklad <= 999);
    if (platny && sklad > 0 && DataModule1) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            platny = stock::SkladVCiselniku(tr, sklad);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            // A failed lookup counts as an unknown warehouse, so a number that couldn't be
            // verified isn't taken over.
            platny = false;
        }
    }
    if (!platny) {
        // The old warehouse comes back, and the grid is loaded with it.
        ui::ShowMessage(QStringLiteral("Sklad \"") + t + QStringLiteral("\" není v číselníku skladů !"));
        DBEditA44->setText(puvodniSkladLimitu_);
    } else {
        DatA40.sklad = sklad;
        puvodniSkladLimitu_ = DBEditA44->text().trimmed();
    }
    // While bF9 is set the grid isn't reloaded, since that is the state in which computed or
    // cleared limits wait in it to be written.
    if (!bF9) NactiLimity();
}

void TFormS12::TabSheet4Show()
{
    if (!nastaveniLimituNactena_) {
        // Set before the loading, so the settings are read once and later visits keep what the
        // user typed. TiskLimitu shares the flag. The settings come before NactiLimity because
        // they hold the warehouse.
        nastaveniLimituNactena_ = true;
        nactiNastaveniLimitu();
    }
    NactiLimity();
}

void TFormS12::NactiLimity()
{
    NactiStranku(StrLimity);
}

// Computes limits from the sales into the grid's edit and writes none of them to the database. The
// typed settings are taken over and checked before anything is read, and an empty set of marks
// stands for all cards.
void TFormS12::btnLimVypocetClick()
{
    if (!bF9 || !DatLimity || !DatLimity->Active()) return;
    if (!prevezmiNastaveniLimitu()) return;
    if (f5key.isEmpty()
        && !ui::Question(QStringLiteral("Není označena žádná skladová karta !\nProvést výpočet pro všechny karty ?")))
        return;
    if (const QString chyba = stock::KontrolaNastaveniLimitu(DatA40); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    const QModelIndex pozice = DBGridLimity->currentIndex();
    // Painting is off while many cells change. It is turned on again below for success and failure
    // alike, which is why the work stands inside the try.
    DBGridLimity->setUpdatesEnabled(false);
    const QSet<QString> oznacene(f5key.cbegin(), f5key.cend());
    int pocet = 0;
    QString chyba;
    try {
        std::vector<stock::ProdejKarty> prodeje;
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            // The sales are copied into a vector, so the transaction can end before the slower
            // filling of the grid.
            prodeje = stock::ProdejeKaret(tr, DatA40);
        }
        DatLimity->FetchAll();
        // Both the dataset and the model have to hold all rows first. Row numbers found in the
        // dataset are used in the model, and a row not yet fetched would be missed.
        auto* m = modelLimitu(DBGridLimity);
        while (m->canFetchMore({})) m->fetchMore({});
        // Maps a card's key to its row, so each sale finds its card without a search through the
        // grid.
        QHash<QString, int> radky;
        const int fs = DatLimity->fieldIndex(QStringLiteral("SKLAD")), fc = DatLimity->fieldIndex(QStringLiteral("CISLO"));
        for (int r = 0; r < DatLimity->RecordCount(); ++r)
            radky.insert(stock::KlicKarty(DatLimity->text(r, fs).toInt(), DatLimity->text(r, fc)), r);
        // The maximum is at least 1, because Qt shows a bar with the range 0 to 0 as a busy
        // indicator.
        ProgressBarLim->setRange(0, qMax(1, int(oznacene.isEmpty() ? radky.size() : oznacene.size())));
        ProgressBarLim->setValue(0);
        ProgressBarLim->show();
        for (const stock::ProdejKarty& p : prodeje) {
            // Every sale moves the bar, also those skipped below, so there can be more steps than
            // the maximum; with 2 marks and 10 sales it stops at 2.
            ProgressBarLim->setValue(qMin(ProgressBarLim->maximum(), ProgressBarLim->value() + 1));
            const QString klic = stock::KlicKarty(p.sklad, p.cislo);
            if (!oznacene.isEmpty() && !oznacene.contains(klic)) continue;
            const int r = radky.value(klic, -1);
            // A card with sales that isn't among the grid's rows is passed over.
            if (r < 0) continue;
            const auto mn = stock::MinimumLimitu(p.obrat, DatA40.pocetDnu, DatA40.minZasDny);
            const auto mx = stock::MaximumLimitu(p.obrat, DatA40.pocetDnu, DatA40.maxZasDny);
            // A limit without a result leaves the card's present value alone. pocet counts cards
            // and not values, so a card with both limits changed adds one.
            if (mn) m->nastav(r, QStringLiteral("MIN_1"), QVariant::fromValue(*mn));
            if (mx) m->nastav(r, QStringLiteral("MAX_1"), QVariant::fromValue(*mx));
            if (mn || mx) ++pocet;
        }
    } catch (const std::exception& e) {
        // Rows filled before the failure aren't taken back here; they stay in the edit like the
        // other computed values.
        chyba = QString::fromUtf8(e.what());
        ZapisLog(chyba);
    }
    // Also after a failure: the settings kept, the grid where it stood.
    ProgressBarLim->hide();
    ulozNastaveniLimitu();
    if (pozice.isValid()) DBGridLimity->setCurrentIndex(pozice);
    DBGridLimity->setUpdatesEnabled(true);
    DBGridLimity->setFocus();
    if (!chyba.isEmpty()) ui::ShowMessage(QStringLiteral("Výpočet limitů se nepodařil !\n") + chyba);
    else
        ui::ShowMessage(QStringLiteral("Byly aktualizovány limity na skladových kartách (") + QString::number(pocet)
                        + QStringLiteral(") podle obratu"));
}

// Clears limits by the same rule of marks as the computation, but walks the grid's rows directly
// because no sales are needed. The zeros stay in the edit as well.
void TFormS12::btnLimVymazClick()
{
    if (!bF9 || !DatLimity || !DatLimity->Active()) return;
    if (f5key.isEmpty()
        && !ui::Question(QStringLiteral("Není označena žádná skladová karta !\nProvést výmaz limitů pro všechny karty ?")))
        return;
    const QModelIndex pozice = DBGridLimity->currentIndex();
    const QSet<QString> oznacene(f5key.cbegin(), f5key.cend());
    DatLimity->FetchAll();
    auto* m = modelLimitu(DBGridLimity);
    while (m->canFetchMore({})) m->fetchMore({});
    const int fs = DatLimity->fieldIndex(QStringLiteral("SKLAD")), fc = DatLimity->fieldIndex(QStringLiteral("CISLO"));
    ProgressBarLim->setRange(0, qMax(1, DatLimity->RecordCount()));
    ProgressBarLim->show();
    for (int r = 0; r < DatLimity->RecordCount(); ++r) {
        ProgressBarLim->setValue(r + 1);
        // The key is built from the row in the form used by the marks; another form of it would
        // match none of them.
        if (!oznacene.isEmpty() && !oznacene.contains(stock::KlicKarty(DatLimity->text(r, fs).toInt(), DatLimity->text(r, fc))))
            continue;
        m->nastav(r, QStringLiteral("MIN_1"), QVariant::fromValue(Currency()));
        m->nastav(r, QStringLiteral("MAX_1"), QVariant::fromValue(Currency()));
    }
    ProgressBarLim->hide();
    if (pozice.isValid()) DBGridLimity->setCurrentIndex(pozice);
    ui::ShowMessage(QStringLiteral("Limity označených karet byly vynulovány !"));
}

void TFormS12::TiskLimitu(int zpus, bool& konecTisk)
{
    // Set at the start, so each early return below leaves the caller with the same answer as a
    // finished print.
    konecTisk = true;
    // The page's settings give the days of the turnover, also before the page was shown.
    if (!nastaveniLimituNactena_) {
        nastaveniLimituNactena_ = true;
        nactiNastaveniLimitu();
    }
    TFormSEX d(this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    stock::VolbyTiskuLimitu v;
    d.volby(v);
    // These three values are added after the dialog's choices, so volby can't overwrite them. The
    // day count comes from DatA40, not from the text now in the edit.
    v.max0 = CheckBoxMax0->isChecked();
    v.pocetDnu = DatA40.pocetDnu;
    v.dnes = programtime::today();
    if (const QString chyba = stock::KontrolaTiskuLimitu(v); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // The set stays empty both without marks and after a "no", and so doesn't limit the printout
    // to marked cards.
    QSet<QString> oznacene;
    if (!f5key.isEmpty() && ui::Question(QStringLiteral("Tisknout jen označené položky ?")))
        oznacene = QSet<QString>(f5key.cbegin(), f5key.cend());
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiTiskLimitu(tr, v, oznacene, DatTiskLimitu);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze připravit tisk limitů !\n") + QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = stock::SablonaLimitu(v);
    uloha.parametry = QStringList{uloha.nazev} + stock::ParametryTiskuLimitu(TH002.Nazev.str(), v);
    // The job keeps only a pointer to the rows, so they are read into a member of the form and not
    // into a local of the try block.
    uloha.radky = &DatTiskLimitu;
    // Without the print dialog or its copies edit, the job keeps its own default number of copies.
    if (TFormTD1* td = VratFormTD1(); td && td->SpinEditKopie) uloha.kopie = td->SpinEditKopie->value();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
