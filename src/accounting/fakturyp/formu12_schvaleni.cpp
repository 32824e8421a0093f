// Control and approval from the list: "Zkontrolováno" / "Schváleno" and
// "Zamítnuto" on the current or marked invoices, the F8 selections of the
// invoices waiting for control or approval, the steps of the detail's page
// "Schvalovatelé", and the mail to the controllers of a new invoice.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/fakturyp/schvalovanifp.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "books/vyber.h"
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/posta.h"

namespace {

// Marks invoices as approved or rejected and edits the approval steps held in H046. SchvalitZav
// serves both buttons: it collects the marked or current invoices, asks, and writes them all in
// one book action. The F8 selections run a query and hand its keys to oznacFaktury, which turns
// them into marks that SchvalitZav can then use. The step grid and PridejSchvalovatele share one
// picker, and prevezmiUzivatele carries the picked user into the step. The users come from H011 of
// FormH02, and without that form the list is empty.
std::vector<fp::UzivatelFP> uzivateleSchvalovani()
{
    if (!FormH02 || !FormH02->H011) return {};
    return fp::UzivateleZTabulky(*FormH02->H011);
}

} // namespace

void TFormU12::postavSchvalovani()
{
    const bool rezim = TU001.FPSchvalZp > 0;
    btnSchvalit->setEnabled(rezim);
    btnSchvalit->setToolTip(QStringLiteral("Nastaví u faktury příznak \"schváleno\""));
    // In mode 1 only an approver rejects.
    btnZamitnout->setText(QStringLiteral("Zamítnuto"));
    // With FPSchvalZp 0 both buttons are off. In mode 1 a user of level "1" can press only the
    // approval and one of level "2" both; in another positive mode the level does not matter here.
    btnZamitnout->setEnabled(rezim && (TU001.FPSchvalZp != 1 || TH002.Stupen.str() == QLatin1String("2")));
    btnZamitnout->setToolTip(QStringLiteral("Nastaví u faktury příznak \"zamítnuto\""));
    connect(btnSchvalit, &QPushButton::clicked, this, [this] { SchvalitZav(1); });
    connect(btnZamitnout, &QPushButton::clicked, this, [this] { ZamitnoutZav(2); });
    // The selections of the invoices waiting for control or approval stand in the action menu (formu12_akce.cpp).
}

QList<int64_t> TFormU12::vybraneFaktury(QString& cil)
{
    QList<int64_t> v;
    // Marks win over the current row, which counts only when nothing is marked. cil receives the
    // words for the question, so three marks give "označených (3) faktur". With neither marks nor
    // a current row the list comes back empty and cil stays as it was.
    if (!f5key.isEmpty()) {
        for (const QString& k : std::as_const(f5key)) v << k.toLongLong();
        cil = QStringLiteral("označených (") + QString::number(v.size()) + QStringLiteral(") faktur");
    } else if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        const int64_t f = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong();
        v << f;
        cil = QStringLiteral("faktury ") + QString::number(f);
    }
    return v;
}

void TFormU12::SchvalitZav(int stav)
{
    // An invoice being entered or edited blocks the whole action, as the refresh at the end
    // reloads the list.
    if (porizuje()) return;
    QString cil;
    const QList<int64_t> faktury = vybraneFaktury(cil);
    if (faktury.isEmpty()) return;
    if (!ui::Question(fp::OtazkaSchvaleni(stav, cil))) return;
    fp::ZadaniSchvaleni z;
    z.faktury.assign(faktury.begin(), faktury.end());
    z.stav = stav;
    z.cu = TH002.CU;
    z.rezim = TU001.FPSchvalZp;
    z.stupen = TH002.Stupen.str();
    z.pravoF9 = !FormH02 || FormH02->PravoTab(Tabulka, QStringLiteral("F9"));
    // The value 2 is the rejection: it alone asks for a reason and switches the texts and the
    // routine name below. Other values take the approval texts.
    if (stav == 2) {
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("ZamitnutiFaktury"));
        d.setWindowTitle(QStringLiteral("Zamítnutí faktury"));
        d.setLabelText(QStringLiteral("Důvod zamítnutí"));
        d.setTextValue(QString());
        // Without a reason the rejection still goes on.
        if (SpustDialog(d) == QDialog::Accepted) z.poznamka = d.textValue().trimmed();
    }
    TUkonKnihy u;
    u.zmena = stav == 2 ? QStringLiteral("Zamítnutí faktury") : QStringLiteral("Schválení faktury");
    // The action is keyed by the first invoice only; the whole selection travels in z.
    u.klice = QString::number(faktury.first());
    u.rutina = stav == 2 ? QStringLiteral("TFormU12.ZamitnoutZav") : QStringLiteral("TFormU12.SchvalitZav");
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = stav == 2 ? QStringLiteral("Nepodařilo se zapsat příznak \"zamítnuto\" !")
                         : QStringLiteral("Nepodařilo se zapsat příznak \"schváleno\" !");
    // z is captured by value, so the work has its own copy of the invoices, the user and the
    // reason and depends on no local of this method.
    u.prace = [z](TTransakceKnihy& t) { fp::ZapisSchvaleni(t, z); };
    // A failure keeps the marks for another attempt.
    if (!ProvedUkon(u)) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(stav == 2 ? QStringLiteral("Byl nastaven příznak \"zamítnuto\" !")
                              : QStringLiteral("Příznak \"schváleno\" byl nastaven !"));
    // The marks are dropped only here, after the write went through, and the viewport is repainted
    // so that the marked rows lose their look.
    OznacKlice({});
    AfterOznac(false);
    DBGrid1->viewport()->update();
}

void TFormU12::ZamitnoutZav(int stav) { SchvalitZav(stav); }

void TFormU12::PridejSchvalovatele(int stupen)
{
    // The detail is prepared before H046 is touched, for both branches below.
    PripravDetail();
    // The value 9 is no level but asks for the default approvers, and it works outside entry too.
    // Other values are the level offered in the picker and need an invoice in entry.
    if (stupen == 9) {
        H046.DisableControls();
        fp::PridejVychoziSchvalovatele(H046, uzivateleSchvalovani(), TU001.FPSchvalV1, TU001.FPSchvalV2);
        H046.EnableControls();
        return;
    }
    if (!porizuje()) return;
    // A step already open is filled instead of a new one being appended.
    if (H046.state() == MemTable::State::Browse) H046.Append();
    uint8_t stav = 0;
    VyberZCiselniku(H046, QStringLiteral("JMENO"), QStringLiteral("UZIVATEL"), QStringLiteral("H011"),
                    fp::DotazUzivatelu(QString::number(stupen)), true, stav);
    // stav starts at 0, and both 0 and 1 take over the user; another value leaves the step as the
    // picker left it.
    if (stav == 1 || stav == 0) prevezmiUzivatele();
    try {
        H046.Post();
    } catch (const std::exception&) {
        // A step without a name simply disappears.
        if (H046.state() != MemTable::State::Browse) H046.Cancel();
    }
}

// The user the picker stands on as the edited step's user, level and number.
void TFormU12::prevezmiUzivatele()
{
    // The picker's dataset is shared by the whole program, so this has to run straight after
    // VyberZCiselniku, while it still stands on the picked row. Only the name comes from H046; the
    // user number and the level come from the picker.
    const MemTable& q = FormC01().pFIBDataSetC;
    if (q.IsEmpty()) return;
    fp::UzivatelFP u;
    u.jmeno = H046.TextPole(QStringLiteral("JMENO")).trimmed();
    u.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
    u.stupen = q.FieldByName(QStringLiteral("STUPEN")).AsString().trimmed();
    fp::NastavKrok(H046, u);
}

bool TFormU12::vMrizceKroku() const
{
    if (!FrameUF2) return false;
    QWidget* f = QApplication::focusWidget();
    // While a cell is being edited the focus sits in the editor, a child widget of the grid, so
    // the grid's descendants count as well.
    return f && (f == FrameUF2->DBGridSchval || FrameUF2->DBGridSchval->isAncestorOf(f));
}

// Offers the user picker when the name column is left. The index is that of the cell left, because
// the grid's current cell may already be elsewhere; leaving another column does nothing.
void TFormU12::DBGridSchvalColExit(const QModelIndex& opusteny)
{
    if (!porizuje() || !modelH046_ || H046.ControlsDisabled() || !opusteny.isValid()) return;
    if (H046.IsEmpty() && H046.state() == MemTable::State::Browse) return;
    if (modelH046_->fieldName(opusteny.column()).toUpper() != QLatin1String("JMENO")) return;
    // The step of the cell left: a step being entered on another row is stored first.
    try {
        if (H046.state() != MemTable::State::Browse && H046.shownEditRow() != opusteny.row()) H046.Post();
    } catch (const MemTableError&) {
    }
    if (H046.state() == MemTable::State::Browse) {
        // Storing the other row may have dropped it. With three steps and row 1 dropped, a left
        // row 2 no longer exists, as only rows 0 and 1 remain.
        if (opusteny.row() >= modelH046_->rowCount()) return;
        H046.moveToShownRow(opusteny.row());
    }
    // A row the grid stored at once is opened again for its user, and stored again.
    const bool otevreno = H046.state() == MemTable::State::Browse;
    // Only a row opened here is posted at the end. A step the user was already entering stays open
    // for its other columns.
    if (otevreno) H046.Edit();
    // The step's own level narrows the picker: "2" offers level 2 only, while an empty value or
    // "0" offers "1,2".
    const QString typ = H046.FieldByName(QStringLiteral("TYP")).isNull() ? QString()
                                                                          : H046.FieldByName(QStringLiteral("TYP")).AsString().trimmed();
    uint8_t stav = 0;
    VyberZCiselniku(H046, QStringLiteral("JMENO"), QStringLiteral("UZIVATEL"), QStringLiteral("H011"),
                    fp::DotazUzivatelu(typ.isEmpty() || typ == QLatin1String("0") ? QStringLiteral("1,2") : typ), true, stav);
    if (stav == 1 || stav == 0) prevezmiUzivatele();
    if (!otevreno) return;
    try {
        H046.Post();
    } catch (const MemTableError&) {
        // a step left without a user is dropped by its own check
    }
}

// Moves to the next visible cell, from the last column to the next row, and from the last row to a
// new step. With the current cell in column 1 and column 2 hidden, the search starts at 2 and
// stops at 3.
void TFormU12::DBGridSchvalEnter()
{
    if (!FrameUF2 || !modelH046_) return;
    QTableView* g = FrameUF2->DBGridSchval;
    const QModelIndex i = g->currentIndex();
    const int sloupcu = modelH046_->columnCount();
    const int r = i.isValid() ? i.row() : 0;
    // Without a current cell the search starts at row 0 and column 0 itself, not one past it.
    int c = i.isValid() ? i.column() + 1 : 0;
    while (c < sloupcu && g->isColumnHidden(c)) ++c;
    if (c < sloupcu) {
        g->setCurrentIndex(modelH046_->index(r, c));
        return;
    }
    int prvni = 0;
    while (prvni < sloupcu && g->isColumnHidden(prvni)) ++prvni;
    // Leaving the last column is leaving it: the user's column handled
    // first, the step stored before the next row (one without a user is
    // dropped by its own check).
    DBGridSchvalColExit(i);
    try {
        if (H046.state() != MemTable::State::Browse) H046.Post();
    } catch (const MemTableError&) {
    }
    // The row count is read again after the post, since a dropped step makes the grid shorter.
    if (r + 1 < modelH046_->rowCount()) {
        g->setCurrentIndex(modelH046_->index(r + 1, prvni));
        return;
    }
    // Outside entry the cursor stays on the last row; no step is added to an invoice that is only
    // viewed.
    if (!porizuje()) return;
    H046.Append();
    g->setCurrentIndex(modelH046_->index(modelH046_->rowCount() - 1, prvni));
}

// The list is switched with 0 before the new keys are marked, and with 1 only if there are some.
// An empty result therefore leaves the list as 0 shows it, with the earlier marks replaced by
// none.
void TFormU12::oznacFaktury(const QStringList& klice)
{
    RadioGroup1Click(0);
    OznacKlice(klice);
    AfterOznac(false);
    if (!klice.isEmpty()) RadioGroup1Click(1);
}

void TFormU12::mnuF8_KontrolaClick()
{
    if (porizuje()) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("VyberKeKontrole"));
    d.setWindowTitle(QStringLiteral("Výběr faktur ke kontrole"));
    d.setLabelText(QStringLiteral("Zadej znak"));
    // The dialog is preset with the current invoice's ZNAK. Cancelling it leaves the marks alone,
    // while a confirmed empty text still goes to the query.
    d.setTextValue(pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0 ? pFIBDataSet1->FieldText(QStringLiteral("ZNAK")).trimmed()
                                                                          : QString());
    if (SpustDialog(d) != QDialog::Accepted) return;
    QStringList klice;
    try {
        klice = fp::FakturyKeKontrole(DataModule1->pFIBDBData, d.textValue());
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H021"), klic123(), QStringLiteral("TFormU12.mnuF8_KontrolaClick"),
                  QStringLiteral("Výběr faktur se nepodařilo provést !"), QString::fromUtf8(e.what()));
        // A failed query returns before oznacFaktury, so the earlier marks survive it.
        return;
    }
    oznacFaktury(klice);
    if (klice.isEmpty()) ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné faktury ke kontrole !"));
}

void TFormU12::mnuF8_SchvaleniClick()
{
    if (porizuje()) return;
    QStringList klice;
    try {
        klice = fp::FakturyKeSchvaleni(DataModule1->pFIBDBData);
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H021"), klic123(), QStringLiteral("TFormU12.mnuF8_SchvaleniClick"),
                  QStringLiteral("Výběr faktur se nepodařilo provést !"), QString::fromUtf8(e.what()));
        return;
    }
    // Called for an empty result too, so old marks are not taken for the outcome of this
    // selection.
    oznacFaktury(klice);
    if (klice.isEmpty()) ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné faktury ke schválení !"));
}

void TFormU12::PosliMailSchvalovatelum(const QString& dodavatel, int64_t faktura)
{
    fp::PodpisMailu p;
    const std::vector<fp::UzivatelFP> u = uzivateleSchvalovani();
    // The signature comes from the logged-in user's own row in H011; if no row matches, podpis
    // keeps its initial value.
    for (const fp::UzivatelFP& x : u)
        if (x.cu == TH002.CU) p.podpis = x.podpis;
    p.uzivatel = TH002.Uzivatel.str().trimmed();
    p.firma = TH002.Nazev.str().trimmed();
    p.telefon = TH002.Telefon1.str().trimmed();
    p.email = TH002.AdresaEmail.str().trimmed();
    // The sending itself is passed in as a function, and only the state Odeslano counts as
    // delivered. Mails that did not go out are logged and shown together in one message, after all
    // attempts.
    const QStringList nedoslo = fp::PosliMailSchvalovatelum(
        H046, u, faktura, dodavatel, p, [](const QString& adresa, const QString& predmet, const QString& zprava) {
            return OdesliMail(adresa, QString(), QString(), predmet, QString(), zprava, 0, QString()) == StavMailu::Odeslano;
        });
    if (!nedoslo.isEmpty()) {
        ZapisLog(fp::TextNeodeslanychMailu(nedoslo));
        ui::ShowMessage(fp::TextNeodeslanychMailu(nedoslo));
    }
}
