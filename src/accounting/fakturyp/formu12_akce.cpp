// The book's action menu "Akce (Ctrl-F8)": the entry of an opening-balance
// invoice (the number of the old invoice typed, written as posted), the posting state, the user's
// mark and the posting account of the marked invoices (or of the current
// one), the paid state carried over from the archive, the approval
// selections, the invoices whose control-statement period differs from
// their VAT period marked and corrected; the commands whose work comes later
// stand there disabled and say what comes.
#include <QTableView>
#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <optional>
#include "accounting/fakturyp/akcefp.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/formudd.h"
#include "accounting/fakturyp/frameuf2.h"
#include "platform/memtable/memtable.h"
#include "accounting/saldokonto.h"
#include "accounting/uhrady.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "stock/polozky/opravypolozky.h"

namespace {

// An input dialog of the menu: its title and prompt, empty, its text no
// longer than `delka`; the text typed, or nothing when cancelled.
std::optional<QString> zadej(QWidget* rodic, const char* jmeno, const QString& titulek, const QString& vyzva, int delka)
{
    QInputDialog d(rodic);
    d.setObjectName(QLatin1String(jmeno));
    d.setWindowTitle(titulek);
    d.setLabelText(vyzva);
    d.setTextValue(QString());
    // QInputDialog has no length limit of its own, so the limit goes to the line edit it builds
    // inside. Setting the text value first puts the dialog into text mode, which is why the field
    // can be found at this point; moved higher up, the search would find nothing and the length
    // would stay unlimited.
    if (auto* e = d.findChild<QLineEdit*>()) e->setMaxLength(delka);
    if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
    // Only cancelling gives nullopt. An accepted dialog holding nothing but spaces gives an empty
    // string, so the caller has to decide whether an empty text is acceptable.
    return d.textValue().trimmed();
}

} // namespace

// Gives the period only when fp::ObdobiVyberuKH can read the typed text. Cancelling and a bad
// entry both return nullopt, but the bad entry has already been reported here, so the caller
// simply stops without a message of its own.
std::optional<int> ZadejObdobiRozdiluKH(QWidget* rodic)
{
    QInputDialog d(rodic);
    d.setObjectName(QStringLiteral("VyberRozdilnehoObdobiKH"));
    d.setWindowTitle(QStringLiteral("Výběr faktur s rozdílným obdobím KH"));
    d.setLabelText(QStringLiteral("Zadej období DPH"));
    // The current period is offered, so confirming the dialog untouched selects by it.
    d.setTextValue(QString::number(TU001.Obdobi));
    if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
    const std::optional<int> obdobi = fp::ObdobiVyberuKH(d.textValue());
    if (!obdobi) ui::ShowMessage(fp::textChybneObdobiKH);
    return obdobi;
}

// Builds the menu and ties each entry to its handler. MenuF8Popup uses the pointers mnuF8A1,
// mnuF8A4, mnuF8A5 and mnuF8A6 without testing them, so these entries must exist before its first
// call at the end.
void TFormU12::postavAkce()
{
    MenuF8->setToolTipsVisible(true);
    // Adds one entry whose handler is a member function without parameters. The member pointer is
    // captured by value because the action outlives this method, and the form as context ends the
    // connection when the form is destroyed.
    auto akce = [this](const char* jmeno, const QString& text, void (TFormU12::*prace)()) {
        QAction* a = MenuF8->addAction(text, this, [this, prace] { (this->*prace)(); });
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    mnuF8A1 = akce("mnuF8A1", fp::TextPolozkyZauctovani(QString()), &TFormU12::mnuF8A1Click);
    mnuF8A2 = akce("mnuF8A2", QStringLiteral("Nastavit znak"), &TFormU12::mnuF8A2Click);
    akce("mnuF8A3", QStringLiteral("Zápis počátečního stavu"), &TFormU12::mnuF8A3Click);
    mnuF8A4 = akce("mnuF8A4", QStringLiteral("Vytvořit poč.stav saldokonta (321)"), &TFormU12::mnuF8A4Click);
    mnuF8A5 = akce("mnuF8A5", QStringLiteral("Oprava účtu (321) zaúčtování faktury"), &TFormU12::mnuF8A5Click);
    // The work is a free function taking the form, so it does not fit the helper above. The lambda
    // also asks porizuje(), a test the member handlers make for themselves.
    QAction* ps = MenuF8->addAction(QStringLiteral("Opravit poč.stav úhrad podle archivu"), this, [this] {
        if (!porizuje()) OpravaPSuhradKnihy(*this);
    });
    ps->setObjectName(QStringLiteral("mnuF8_A51"));
    mnuF8A6 = akce("mnuF8A6", QStringLiteral("Zrušit (vymazat) fakturu"), &TFormU12::mnuF8A6Click);
    akce("mnuF8_PripojDok", QStringLiteral("Připojit dokument"), &TFormU12::mnuF8_PripojDokClick);
    akce("mnuF8_Bonusy", QStringLiteral("Vytvořit opravné faktury - bonusy"), &TFormU12::mnuF8_BonusyClick);
    mnuF8_Kontrola = akce("mnuF8_Kontrola", QStringLiteral("Vybrat faktury ke kontrole"), &TFormU12::mnuF8_KontrolaClick);
    mnuF8_Schvaleni = akce("mnuF8_Schvaleni", QStringLiteral("Vybrat faktury ke schválení"), &TFormU12::mnuF8_SchvaleniClick);
    akce("mnuF8_EDI", QStringLiteral("Import faktur z EDI"), &TFormU12::ImportFakturEDI);
    akce("mnuF8_RozdilObdobiKH", QStringLiteral("Označit faktury s rozdílným období KH"), &TFormU12::mnuF8_RozdilObdobiKHClick);
    akce("mnuF8_OpravaObdobiKH", QStringLiteral("Opravit období KH podle období DPH"), &TFormU12::mnuF8_OpravaObdobiKHClick);
    // Marks and the current row change between two openings, so texts and visibility are worked
    // out again just before the menu is shown.
    connect(MenuF8, &QMenu::aboutToShow, this, [this] { MenuF8Popup(); });
    MenuF8Popup();
}

void TFormU12::MenuF8Popup()
{
    // False for a closed list as well as for one without a current row; the fields are then not
    // read and the texts are made from an empty string.
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    mnuF8A1->setText(fp::TextPolozkyZauctovani(radek ? pFIBDataSet1->FieldText(QStringLiteral("ZAUCT")) : QString()));
    // The supplier ledger's commands belong to double-entry books.
    mnuF8A4->setVisible(!TH002.JU);
    mnuF8A5->setVisible(!TH002.JU);
    mnuF8A6->setVisible(TH002.Kod == 0);
    // Marks win over the current row, as in cilAkce. Three marked invoices give "označené (3)
    // faktury"; with no mark and the list standing on 125 the text ends "č. 125".
    mnuF8A6->setText(!f5key.isEmpty()
                         ? QStringLiteral("Zrušit (vymazat) označené (") + QString::number(f5key.size()) + QStringLiteral(") faktury")
                         : QStringLiteral("Zrušit (vymazat) fakturu č. ")
                               + (radek ? pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed() : QString()));
}

// The invoices a command works on: the marked ones in the order of f5key, and the current one only
// when nothing is marked. An empty result means there is nothing to do, and callers must stop on
// it, since provedAkci reads the first element.
std::vector<int64_t> TFormU12::cilAkce() const
{
    std::vector<int64_t> v;
    if (!f5key.isEmpty()) {
        for (const QString& k : std::as_const(f5key)) v.push_back(k.toLongLong());
    } else if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        v.push_back(pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong());
    }
    return v;
}

// Runs one change over the given invoices through ProvedUkon and reloads the list only when it
// succeeded. `faktury` must not be empty. On false the caller leaves out its success message; the
// text for a failure travels in `zprava`.
bool TFormU12::provedAkci(const std::vector<int64_t>& faktury, const char* rutina, const QString& zprava,
                          std::function<void(TTransakceKnihy&)> prace)
{
    TUkonKnihy u;
    // Just the first number serves as the key: for 101, 102 and 103 it is "101". The whole list
    // reaches the work through the lambda's own copy.
    u.klice = QString::number(faktury.front());
    u.rutina = QLatin1String(rutina);
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = zprava;
    u.prace = std::move(prace);
    if (!ProvedUkon(u)) return false;
    // The list again, on the invoice that was current.
    btnObnovitClick(nullptr);
    return true;
}

void TFormU12::mnuF8A1Click()
{
    if (porizuje()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    const std::vector<int64_t> faktury = cilAkce();
    if (faktury.empty()) return;
    const QString cil = fp::TextCileZauctovani(faktury, !f5key.isEmpty());
    if (!ui::Question(QStringLiteral("Opravdu změnit stav zaúčtování ") + cil + QStringLiteral(" ?"))) return;
    // The state opposite to the first marked invoice's, or to the current one's.
    if (!f5key.isEmpty() && !f5key.contains(pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed()))
        pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {QString::number(faktury.front())});
    // One row decides for all the invoices. With 101 in state "A" and 102 in "N" marked, standing
    // on 102 turns both to "A"; standing on an unmarked row moves the list to 101 first and turns
    // both to "N". Anything other than "A", an empty state included, counts as not posted.
    const QString stav = pFIBDataSet1->FieldText(QStringLiteral("ZAUCT")).trimmed() == QLatin1String("A") ? QStringLiteral("N")
                                                                                                        : QStringLiteral("A");
    const int cu = TH002.CU;
    provedAkci(faktury, "TFormU12.mnuF8A1Click",
               QStringLiteral("Nepodařilo se změnit stav zaúčtování faktury -> ") + stav + QStringLiteral(" !"),
               [faktury, stav, cu](TTransakceKnihy& t) { fp::ZapisStavZauctovani(t, faktury, stav, cu); });
}

// Shows the refusal itself, so callers just return on false. Without FormH02 no right is looked up
// and the answer is true.
bool TFormU12::pravoOprav() const
{
    if (!FormH02 || FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) return true;
    ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
    return false;
}

void TFormU12::mnuF8A2Click()
{
    // porizuje() comes first because pravoOprav() shows a message when it refuses; in the other
    // order that message could appear where the command would have stopped silently.
    if (porizuje() || !pravoOprav()) return;
    const std::vector<int64_t> faktury = cilAkce();
    if (faktury.empty()) return;
    const QString cil = fp::TextCileAkce(faktury, !f5key.isEmpty());
    const std::optional<QString> znak =
        zadej(this, "NastaveniZnaku", QStringLiteral("Nastavení znaku ") + cil, QStringLiteral("Zadej znak:"), 3);
    // Only cancelling stops here. An empty mark goes on to fp::ZapisZnak, unlike the account in
    // mnuF8A5Click, which has to pass a check.
    if (!znak) return;
    if (!provedAkci(faktury, "TFormU12.mnuF8A2Click", QStringLiteral("Nepodařilo se zapsat znak ") + cil + QStringLiteral(" !"),
                    [faktury, z = *znak](TTransakceKnihy& t) { fp::ZapisZnak(t, faktury, z); }))
        return;
    // `cil` was put together before provedAkci reloaded the list, so the message still speaks of
    // the invoices that were changed.
    ui::ShowMessage(QStringLiteral("Znak ") + cil + QStringLiteral(" byl nastaven !"));
}

void TFormU12::mnuF8A5Click()
{
    if (porizuje()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    const std::vector<int64_t> faktury = cilAkce();
    if (faktury.empty()) return;
    const QString cil = fp::TextCileAkce(faktury, !f5key.isEmpty());
    const std::optional<QString> ucet =
        zadej(this, "NastaveniUctu", QStringLiteral("Nastavení účtu ") + cil, QStringLiteral("Zadej účet:"), 6);
    if (!ucet) return;
    // Tested before provedAkci, so a wrong account ends the command with no work started.
    if (!fp::JeUcetZauctovaniFP(*ucet)) {
        ui::ShowMessage(fp::textChybnyUcetFP);
        return;
    }
    const int cu = TH002.CU;
    if (!provedAkci(faktury, "TFormU12.mnuF8A5Click", QStringLiteral("Nepodařilo se zapsat ucet ") + cil + QStringLiteral(" !"),
                    [faktury, u = *ucet, cu](TTransakceKnihy& t) { fp::ZapisUcetZauctovani(t, faktury, u, cu); }))
        return;
    ui::ShowMessage(QStringLiteral("Účet zaúčtování ") + cil + QStringLiteral(" byl nastaven na ") + *ucet + QStringLiteral(" !"));
}

void TFormU12::mnuF8_RozdilObdobiKHClick()
{
    if (porizuje()) return;
    const std::optional<int> obdobi = ZadejObdobiRozdiluKH(this);
    if (!obdobi) return;
    // Remembered for mnuF8_OpravaObdobiKHClick, which then corrects to this period instead of the
    // current one.
    rozdilyObdobiDPH_ = *obdobi;
    QStringList klice;
    try {
        klice = fp::FakturyRozdilnehoObdobiKH(DataModule1->pFIBDBData, *obdobi);
    } catch (const std::exception& e) {
        // The return below skips oznacFaktury, so a failed query does not touch the marks.
        HlasChybu(QStringLiteral("H021"), klic123(), QStringLiteral("TFormU12.mnuF8_RozdilObdobiKHClick"),
                  QStringLiteral("Výběr faktur se nepodařilo provést !"), QString::fromUtf8(e.what()));
        return;
    }
    oznacFaktury(klice);
    if (klice.isEmpty()) {
        DBGrid1->viewport()->update();
        ui::ShowMessage(QStringLiteral("Nebyla nalezena žádná faktura s rozdílným obdobím KH !"));
    } else {
        ui::ShowMessage(QStringLiteral("Byly označeny faktury (") + QString::number(klice.size())
                        + QStringLiteral(") s rozdílným obdobím KH !"));
    }
}

void TFormU12::mnuF8_OpravaObdobiKHClick()
{
    if (porizuje() || !pravoOprav()) return;
    // This command works on marks alone and does not fall back to the current row. After this test
    // cilAkce returns exactly the marked invoices, so the list passed to provedAkci cannot be
    // empty.
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné faktury !"));
        return;
    }
    // The VAT period of the last selection; without one, the current period.
    const int obdobi = rozdilyObdobiDPH_ > 0 ? rozdilyObdobiDPH_ : TU001.Obdobi;
    if (!ui::Question(QStringLiteral("Opravit období KH označených faktur\rpodle období DPH (") + QString::number(obdobi)
                      + QStringLiteral(") !")))
        return;
    const std::vector<int64_t> faktury = cilAkce();
    if (!provedAkci(faktury, "TFormU12.mnu_OpravaObdobiKHClick", QStringLiteral("Při opravě období KH došlo k chybě !"),
                    [faktury, obdobi](TTransakceKnihy& t) { fp::OpravObdobiKH(t, obdobi, faktury); }))
        return;
    ui::ShowMessage(QStringLiteral("Bylo opraveno období KH označených faktur !"));
}

// Starts an ordinary new invoice and then turns that entry into an opening-balance one: flags, tab
// title, emptied fields and unlocked number. KonecZapisuPS takes the flags, the title and the look
// back.
void TFormU12::mnuF8A3Click()
{
    if (porizuje()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    btnNovaClick(nullptr);
    // btnNovaClick returns no result, so its success is read from the state it leaves. If no entry
    // was started, the method ends before any flag or colour is changed.
    if (!bF2 || !FrameUF2 || U221.IsEmpty()) return;
    // The invoice of an earlier year keeps its own number and date: both typed.
    zapisPS = true;
    TFrameUF2* f = FrameUF2;
    f->zapisPSFa = true;
    PageControl1->setTabText(1, QStringLiteral("Zápis PS"));
    // Edit is called only from Browse; a row already being inserted or edited can take the changes
    // as it is.
    if (U221.state() == MemTable::State::Browse) U221.Edit();
    U221.FieldByName(QStringLiteral("FAKTURA")).Clear();
    U221.FieldByName(QStringLiteral("DATVYST")).Clear();
    U221.Post();
    f->ObnovEditHlavicky();
    f->UkazHlavicku();
    // The original palettes are saved once, on the first use. Saving them at each entry could
    // store the red ones as the originals if the previous entry had not been closed by
    // KonecZapisuPS.
    if (!paletyPS_) {
        paletyPS_ = true;
        paletaCislaPS_ = f->DBEditA01B->palette();
        paletaUctuPS_ = f->DBEditUcetUc->palette();
    }
    QPalette cervene = f->DBEditA01B->palette();
    cervene.setColor(QPalette::Base, Qt::white);
    cervene.setColor(QPalette::Text, Qt::red);
    f->DBEditA01B->setPalette(cervene);
    // The number is otherwise read-only and out of the focus order, so both settings have to
    // change before it can be typed.
    f->DBEditA01B->setReadOnly(false);
    f->DBEditA01B->setFocusPolicy(Qt::StrongFocus);
    QPalette ucet = f->DBEditUcetUc->palette();
    ucet.setColor(QPalette::Text, Qt::red);
    f->DBEditUcetUc->setPalette(ucet);
    f->DBEditUcetUc->setFocusPolicy(Qt::StrongFocus);
    f->DBEditA01B->setFocus();
}

// Can be called even when no opening-balance entry took place: the flags are simply cleared, and
// the fields are left alone when the frame does not exist or no palettes were saved.
void TFormU12::KonecZapisuPS()
{
    zapisPS = false;
    if (PageControl1) PageControl1->setTabText(1, QStringLiteral("Detail"));
    if (!FrameUF2) return;
    FrameUF2->zapisPSFa = false;
    // The number and the account look as the frame made them.
    if (!paletyPS_) return;
    FrameUF2->DBEditA01B->setPalette(paletaCislaPS_);
    FrameUF2->DBEditA01B->setReadOnly(true);
    FrameUF2->DBEditA01B->setFocusPolicy(Qt::NoFocus);
    FrameUF2->DBEditUcetUc->setPalette(paletaUctuPS_);
}

// Fills its own TUkonKnihy instead of using provedAkci, because the deletion also passes a change
// name, a description and the list of numbers, and the marks have to go between the write and the
// reload.
void TFormU12::mnuF8A6Click()
{
    if (porizuje()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("FX"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro výmaz faktur !"));
        return;
    }
    const std::vector<int64_t> faktury = cilAkce();
    if (faktury.empty()) return;
    const QString cil = fp::TextCileAkce(faktury, !f5key.isEmpty());
    if (!ui::QuestionDefaultNo(fp::OtazkaVymazu(cil))) return;
    // Where the list stands afterwards: the row after the last invoice
    // deleted, or the one before the first when that was the list's end.
    QString naRadek;
    // The search below needs every row in the list, including those not loaded yet; otherwise the
    // last deleted invoice or the row after it could be missed.
    pFIBDataSet1->FetchAll();
    const QSet<QString> mazane = [&] {
        QSet<QString> m;
        for (const int64_t f : faktury) m.insert(QString::number(f));
        return m;
    }();
    int posledni = -1, prvni = -1;
    QStringList cisla;
    for (int i = 0; i < pFIBDataSet1->RecordCount(); ++i) {
        pFIBDataSet1->setCurrent(i);
        cisla << pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed();
        if (mazane.contains(cisla.last())) {
            if (prvni < 0) prvni = i;
            posledni = i;
        }
    }
    // From 10, 11, 12, 13, 14 with 11 and 13 deleted, `posledni` is 3 and the search finds 14. If
    // none of the deleted invoices is in the list, `posledni` stays -1 and the first row is taken.
    for (int i = posledni + 1; i < cisla.size() && naRadek.isEmpty(); ++i)
        if (!mazane.contains(cisla.at(i))) naRadek = cisla.at(i);
    // Used when nothing remains below: with 13 and 14 deleted, `prvni` is 3 and the search goes up
    // from 12. When the whole list is deleted, `naRadek` stays empty and no row is looked up
    // later.
    for (int i = prvni - 1; i >= 0 && naRadek.isEmpty(); --i)
        if (!mazane.contains(cisla.at(i))) naRadek = cisla.at(i);
    QStringList seznam;
    for (const int64_t f : faktury) seznam << QString::number(f);
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormU12.mnuF8A6Click");
    u.popis = QStringLiteral("Výmaz faktur");
    u.seznam = seznam.join(QLatin1Char(','));
    u.rutina = QStringLiteral("TFormU12.mnuF8A6Click");
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = QStringLiteral("Nepodařilo se provést výmaz ") + cil + QStringLiteral(" !");
    u.prace = [faktury](TTransakceKnihy& t) { fp::VymazFaktury(t, faktury); };
    if (!ProvedUkon(u)) return;
    // The marks would otherwise name invoices that are gone, and cilAkce would hand them to the
    // next command.
    OznacKlice({});
    AfterOznac(false);
    btnObnovitClick(nullptr);
    if (!naRadek.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {naRadek});
    ui::ShowMessage(QStringLiteral("Výmaz ") + cil + QStringLiteral(" byl proveden !"));
}

// Works for the whole year in TU001.Rok, regardless of marks and the current row. The right asked
// for is the one to the journal H052, not to the invoice table.
void TFormU12::mnuF8A4Click()
{
    if (porizuje() || TH002.JU) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("FX"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis do účetního deníku !"));
        return;
    }
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu chcete přepsat poč.stav saldokonta ?"))) return;
    // The supplier ledger's rows of earlier years made anew from the invoices
    // not settled on 1 January, as the journal's ledger page makes them.
    const int rok = TU001.Rok;
    // The balance is taken at 1 January of the year, so 2024 gives 1.1.2024. The lambda supplies
    // the conversion of a date to its accounting period.
    const TVysledekUkonu v = saldokonto::PocatecniStav(DataModule1->pFIBDBData, QStringLiteral("321"), rok, QDate(rok, 1, 1),
                                                       [](const QDate& d) { return int(VratObdobiUc(d)); });
    // A failure shows the message that came with the result; the general sentence is used only
    // when that one is empty.
    ui::ShowMessage(v.hotovo() ? QStringLiteral("Byl vytvořen počáteční stav saldokonta závazků !")
                    : v.zprava.isEmpty() ? QStringLiteral("Poč.stav saldokonta se nepodařilo zapsat !") : v.zprava);
}

void TFormU12::mnuF8_BonusyClick()
{
    if (porizuje()) return;
    // new invoices and their postings: the rights of both
    if (FormH02 && (!FormH02->PravoTab(Tabulka, QStringLiteral("F9")) || !FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("FX")))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis opravných faktur a jejich zaúčtování !"));
        return;
    }
    const std::vector<int64_t> c = cilAkce();
    if (c.empty()) return;
    QList<qint64> faktury;
    for (int64_t f : c) faktury << f;
    // The dialog gets ProvedUkon as a callback, so the work it hands over runs the same way as the
    // form's other commands. The captured form outlives the dialog, which is local to this call.
    TFormUDD d(faktury, [this](const TUkonKnihy& u) { return ProvedUkon(u); }, this);
    if (SpustDialog(d) == QDialog::Accepted) btnObnovitClick(nullptr);
}

void TFormU12::mnuF8_PripojDokClick()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravám údajů !"));
        return;
    }
    // The keys stay text here because the attaching function takes strings. cilAkce would give
    // numbers, and a row without an invoice number could not be told apart and stopped as it is
    // below.
    QStringList klice = f5key;
    QString komu;
    if (klice.isEmpty()) {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        const QString n = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed();
        if (n.isEmpty()) return;
        klice << n;
        komu = QStringLiteral("faktuře číslo ") + n;
    } else {
        komu = QStringLiteral("označeným fakturám (") + QString::number(klice.size()) + QLatin1Char(')');
    }
    // The list is opened again only when the function returns true.
    if (stock::polozky::PripojDokumentZaznamum(this, QStringLiteral("H048"), QStringLiteral("FAKTURA"), klice, komu,
                                               QStringLiteral("fakturám"), Tabulka))
        OtevriVariantu();
}
