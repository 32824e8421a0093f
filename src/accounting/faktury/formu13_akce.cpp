// The book's action menu "Akce (Ctrl-F8)": the posting state, the user's mark
// and the posting account of the marked invoices (or of the current one), an
// opening-balance invoice, the receivables ledger's opening balance, the paid
// state carried over from the archive, the marked invoices moved into the next
// year, the delete of invoices with nothing paid, the corrective tax document
// and the tax document of a received payment; the commands whose work comes
// later stand there disabled and say what comes.
#include <QAction>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <optional>
#include "accounting/edocs/ediinvoic.h"
#include "accounting/edocs/edixml.h"
#include "accounting/edocs/exportisdoc.h"
#include "platform/secrets.h"
#include "shared/transfer/ftpprenos.h"
#include "accounting/faktury/akcefv.h"
#include "accounting/fakturyp/akcefp.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/faktury/csvradky.h"
#include "accounting/faktury/moneydata.h"
#include "accounting/faktury/vymenafv.h"
#include "accounting/faktury/zasilkyfv.h"
#include "accounting/faktury/formu13.h"
#include "accounting/saldokonto.h"
#include "accounting/uhrady.h"
#include "stock/polozky/opravypolozky.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/text/sluzby.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "shared/text/systemove.h"
#include "accounting/formu01.h"
#include "platform/programtime.h"

namespace {

// An empty result means the user cancelled, while an accepted empty field comes back as an empty
// string. Callers must keep the two apart, because only the first ends their command here. The
// text is trimmed after the length limit has been applied, so typed spaces count towards delka.
std::optional<QString> zadej(QWidget* rodic, const char* jmeno, const QString& titulek, const QString& vyzva,
                             const QString& text, int delka)
{
    QInputDialog d(rodic);
    d.setObjectName(QLatin1String(jmeno));
    d.setWindowTitle(titulek);
    d.setLabelText(vyzva);
    d.setTextValue(text);
    // The limit belongs to the line edit inside the dialog, so it is looked up by type. It is set
    // after the starting text, which Qt cuts down to the limit when it is longer.
    if (auto* e = d.findChild<QLineEdit*>()) e->setMaxLength(delka);
    if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
    return d.textValue().trimmed();
}

// Names the target of an action for titles and messages, in a form that follows words such as
// "výmaz" or "účtu". Three marked invoices give "označených (3) faktur", the single current
// invoice 1205 gives "faktury 1205". An empty list gives the phrase without a number instead of
// reading front().
QString cilAkce(const std::vector<int64_t>& f, bool oznacene)
{
    if (oznacene) return QStringLiteral("označených (") + QString::number(f.size()) + QStringLiteral(") faktur");
    return QStringLiteral("faktury ") + (f.empty() ? QString() : QString::number(f.front()));
}

} // namespace

// Fills MenuF8 and keeps pointers to the items that MenuF8Popup later relabels, hides or disables.
// MenuF8 must exist beforehand, and the method is meant for one call: a second one would add the
// items again and connect aboutToShow twice.
void TFormU13::postavAkce()
{
    // A QMenu does not show the tooltips of its actions by default. Without this the disabled
    // items could not tell the user why they are off.
    MenuF8->setToolTipsVisible(true);
    // A command whose work comes with a later release stays off and says what comes.
    const auto pozdeji = [this](const char* jmeno, const char* text, const char* coPrijde) {
        QAction* a = MenuF8->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(jmeno));
        a->setEnabled(false);
        a->setToolTip(QString::fromUtf8(coPrijde));
        return a;
    };
    // Adds a working command. Its handler asks porizuje() at the moment of the click, not when the
    // menu is built, and does nothing while that returns true. The work is captured by value,
    // because the action outlives this call.
    const auto akce = [this](const char* jmeno, const QString& text, std::function<void()> prace) {
        QAction* a = MenuF8->addAction(text, this, [this, prace] {
            if (!porizuje()) prace();
        });
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    // The caption given here is provisional: MenuF8Popup replaces it with the state that the
    // command would set.
    mnuF8A1 = akce("mnuF8A1", QStringLiteral("Nastavit zaúčtování"), [this] { mnuF8A1Click(); });
    akce("mnuF8A2", QStringLiteral("Naplnit znak"), [this] { mnuF8A2Click(); });
    akce("mnuF8A3", QStringLiteral("Zápis počátečního stavu"), [this] {
        // The right to add records is tested in the menu handler itself, so ZapisPocatecnihoStavu
        // is not entered from here without it.
        if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
            ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
            return;
        }
        ZapisPocatecnihoStavu();
    });
    mnuF8A4 = akce("mnuF8A4", QStringLiteral("Vytvořit poč.stav saldokonta (311)"), [this] { mnuF8A4Click(); });
    mnuF8A5 = akce("mnuF8A5", QStringLiteral("Nastavit účet zaúčtování faktury (311)"), [this] { mnuF8A5Click(); });
    mnuF8A51 = akce("mnuF8A51", QStringLiteral("Opravit poč.stav úhrad podle archivu"), [this] { OpravaPSuhradKnihy(*this); });
    mnuF8A52 = akce("mnuF8A52", QStringLiteral("Převod označených faktur do dalšího roku"), [this] { mnuF8A52Click(); });
    mnuF8A6 = akce("mnuF8A6", QStringLiteral("Zrušit (vymazat) fakturu"), [this] { mnuF8A6Click(); });
    MenuF8->addSeparator();
    akce("mnuF8_PripojDok", QStringLiteral("Připojit dokument"), [this] { PripojDokumentFaktur(); });
    akce("mnuF8_2", QStringLiteral("Export pohledávek - CKM"), [this] { ExportPohledavekCKM(); });
    // Both transfer items share one method, and the flag selects between them: false for the
    // invoices, true for their payments.
    akce("mnuF8_31", QStringLiteral("Přenos označených faktur"), [this] { PrenosOznacenych(false); });
    akce("mnuF8_32", QStringLiteral("Přenos úhrad označených faktur"), [this] { PrenosOznacenych(true); });
    mnuF8_33 = akce("mnuF8_33", QStringLiteral("Dodatečné odeslání dokladu úhrady do EET"), [this] { DodatecneOdeslaniEET(); });
    akce("mnuF8_ExportQX1", QStringLiteral("Export označených faktur pro Korvantis"), [this] { ExportFaktur1(); });
    akce("mnuF8_ImportQX1", QStringLiteral("Import faktur z Korvantis"), [this] { ImportFaktur1(); });
    // the carriers' own programs read their parcels from these files
    akce("mnuF8_41", QStringLiteral("Export pro zásilky PPL"), [this] { ExportZasilek(fv::DopravceZasilek::PPL); });
    akce("mnuF8_41D", QStringLiteral("Export pro zásilky DHL"), [this] { ExportZasilek(fv::DopravceZasilek::DHL); });
    akce("mnuF8_45", QStringLiteral("Export pro zásilky WE|DO"), [this] { ExportZasilek(fv::DopravceZasilek::WEDO); });
    akce("mnuF8_46", QStringLiteral("Export pro Zásilkovnu"), [this] { ExportZasilek(fv::DopravceZasilek::Zasilkovna); });
    // DPD's layout as its batch number says; the second item asks for the 2021 one
    akce("mnuF8_44", QStringLiteral("Export pro zásilky DPD"), [this] { ExportZasilek(fv::DopravceZasilek::DPD); });
    akce("mnuF8_44a", QStringLiteral("Export pro zásilky DPD 2021"), [this] {
        ExportZasilek(fv::DopravceZasilek::DPD, fv::kDPD2021);
    })->setCheckable(true);
    akce("mnuF8_42", QStringLiteral("Export pro zásilky Geis"), [this] { ExportZasilek(fv::DopravceZasilek::Geis); });
    akce("mnuF8_43", QStringLiteral("Export pro zásilky Česká pošta"), [this] { ExportZasilek(fv::DopravceZasilek::Posta); });
    pozdeji("mnuF8_41a", "Import zásilek PPL", "Import zásilek PPL přijde s dalším vydáním");
    pozdeji("mnuF8_43a", "Import zásilek České pošty", "Import zásilek České pošty přijde s dalším vydáním");
    akce("mnuF8_5", QStringLiteral("Export faktur pro EDI"), [this] { ExportEdi(); });
    akce("mnuF8_5a", QStringLiteral("Export faktur pro EDI - soubor INVOIC"), [this] { ExportEdiInvoic(); });
    // the variant of the accounting parameters chooses the format: the file for
    // the Money program is built, the general XML export comes later
    mnuF8_XML = akce("mnuF8_XML", QStringLiteral("Export faktur do XML"), [this] {
        // MenuF8Popup disables the item for other variants, but it does so just when the menu is
        // opened. The variant is therefore tested again when the command runs.
        if (TU001.FVExportXML == 11) ExportMoneyData();
    });
    akce("mnuF8_isdoc", QStringLiteral("Export faktur do ISDOC"), [this] { ExportIsdoc(); });
    // The doubled ampersand shows as a single one. A lone "&" would be taken as the mark of a
    // keyboard mnemonic.
    akce("mnuF8_TrackAndTrace", QStringLiteral("Export dat pro Track && Trace"), [this] { ExportTrackAndTrace(); });
    akce("mnuF8_PDF", QStringLiteral("Archivace faktur do PDF"), [this] { ArchivujFakturyPDF(); });
    // A corrective tax document to the current invoice: its lines negated,
    // its original named in the text, its section of the control statement
    // that of the original.
    mnuF8_6 = akce("mnuF8_6", QStringLiteral("Vytvořit opravný daňový doklad"), [this] {
        // The corrective document needs an original, so an empty FAKTURA in the current row ends
        // the command without a message.
        if (!pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).isEmpty()) VytvoritOpravnyDD();
    });
    akce("mnuF8_6A", QStringLiteral("Vytvořit daňový doklad k přijaté platbě"), [this] { VytvoritDanDokladPP(); });
    mnuF8_6B = pozdeji("mnuF8_6B", "Vytvořit výdejku k faktuře", "Výdejka k faktuře přijde s dalším vydáním");
    akce("mnuF8_7", QStringLiteral("Poslat doklad partnerské firmě"), [this] { mnuF8_7Click(); });
    // The marked invoices' overpayments go to a payment order as refunds.
    mnuF8_9 = MenuF8->addAction(QStringLiteral("Zapsat označené do příkazu k úhradě"));
    mnuF8_9->setObjectName(QStringLiteral("mnuF8_9"));
    connect(mnuF8_9, &QAction::triggered, this, [this] { PredejDoPrikazu(*this, false, menaZn); });
    akce("mnuF8_RozdilObdobiKH", QStringLiteral("Označit faktury s rozdílným obdobím KH"), [this] { mnuF8_RozdilObdobiKHClick(); });
    akce("mnuF8_OpravaObdobiKH", QStringLiteral("Opravit období KH podle období DPH"), [this] { mnuF8_OpravaObdobiKHClick(); });
    // Captions and visibility depend on the current row, the marks and the global settings, which
    // change while the book is open. They are worked out anew each time the menu is about to show.
    connect(MenuF8, &QMenu::aboutToShow, this, [this] { MenuF8Popup(); });
    // This first call gives the items their proper state before the menu has ever been opened. It
    // has to stay at the end, since it dereferences the item pointers assigned above.
    MenuF8Popup();
}

// Brings the menu into line with three sources: the current row of pFIBDataSet1, the marked keys
// in f5key, and the settings in TH002 and TU001. It changes only the items, never the data, so it
// may be called at any time after postavAkce has created them.
void TFormU13::MenuF8Popup()
{
    // Fields are read only when the data set is open and has a current row. Otherwise the posting
    // caption falls back to "zaúčtováno" and the delete caption ends without a number.
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    const bool zauct = radek && pFIBDataSet1->FieldText(QStringLiteral("ZAUCT")).trimmed() == QLatin1String("A");
    // The caption names the new state, not the present one: a row with ZAUCT "A" offers
    // "nezaúčtováno", any other value offers "zaúčtováno".
    mnuF8A1->setText(zauct ? QStringLiteral("Nastavit \"nezaúčtováno\"") : QStringLiteral("Nastavit \"zaúčtováno\""));
    mnuF8A4->setVisible(!TH002.JU);
    mnuF8A5->setVisible(!TH002.JU);
    mnuF8A51->setVisible(TH002.Kod < 2);
    // The move to the next year needs marked invoices, a Kod below 2 and a filled TH002.Archiv. An
    // Archiv of spaces counts as empty, so the item stays hidden.
    mnuF8A52->setVisible(!f5key.isEmpty() && TH002.Kod < 2 && !TH002.Archiv.str().trimmed().isEmpty());
    mnuF8A6->setVisible(TH002.Kod == 0);
    // Marks take precedence in the caption just as they do in cilAkceFV, so the text tells what
    // the delete will act on. With four marks it reads "Zrušit (vymazat) označené (4) faktury",
    // with none it names the current invoice.
    mnuF8A6->setText(!f5key.isEmpty()
                         ? QStringLiteral("Zrušit (vymazat) označené (") + QString::number(f5key.size()) + QStringLiteral(") faktury")
                         : QStringLiteral("Zrušit (vymazat) fakturu č. ") +
                               (radek ? pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed() : QString()));
    mnuF8_6B->setVisible(TH002.Kod == 0);
    const bool money = TU001.FVExportXML == 11;
    // The tooltip is set together with the enabled state, and cleared when the variant is 11, so
    // that an old explanation does not stay on a working item.
    mnuF8_XML->setEnabled(money);
    mnuF8_XML->setToolTip(money ? QString()
                                : QStringLiteral("Obecný export faktur do XML přijde s dalším vydáním; soubor pro program Money "
                                                 "vytvoří varianta exportu 11 v parametrech účetnictví"));
}

// Decides what an action works on. If anything is marked, the result is exactly the marked
// invoices and the current row is not added; with no marks it is the current row alone. With marks
// 101 and 103 and the cursor on 102, the result is 101 and 103. It is empty when there is neither
// a mark nor a row, so callers test for that before they use front().
std::vector<int64_t> TFormU13::cilAkceFV() const
{
    std::vector<int64_t> v;
    if (!f5key.isEmpty()) {
        // The marks are kept as text keys and turned into numbers here. A text that is no number
        // would become 0, so f5key has to hold plain invoice numbers.
        for (const QString& k : std::as_const(f5key)) v.push_back(k.toLongLong());
    } else if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        v.push_back(pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong());
    }
    return v;
}

// Common frame of the actions that change invoices: it wraps the work in a TUkonKnihy, runs it
// through ProvedUkon and refreshes the book after success. The list must not be empty, because its
// first number becomes the key of the operation. A false result means that ProvedUkon did not
// succeed; the book is then not refreshed and the caller leaves out its own success message.
bool TFormU13::provedAkciFV(const std::vector<int64_t>& faktury, const char* rutina, const QString& zprava,
                            std::function<void(TTransakceKnihy&)> prace, bool dalsiRok)
{
    TUkonKnihy u;
    u.klice = QString::number(faktury.front());
    u.rutina = QLatin1String(rutina);
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = zprava;
    u.dalsiRok = dalsiRok;
    // The callers' lambdas capture their local variables by reference and some write a result into
    // them. That holds because the work is run by ProvedUkon before this method returns; it must
    // not be stored for later.
    u.prace = std::move(prace);
    if (!ProvedUkon(u)) return false;
    btnObnovitClick(nullptr);
    return true;
}

// Switches the posting state. One new state is worked out from a single invoice and written to the
// whole target, so invoices with mixed states end up the same instead of each being flipped.
void TFormU13::mnuF8A1Click()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    const bool oznacene = !f5key.isEmpty();
    const QString cil = oznacene ? QStringLiteral("označených faktur (") + QString::number(f.size()) + QLatin1Char(')')
                                 : QStringLiteral("faktury č. ") + QString::number(f.front());
    if (!ui::Question(QStringLiteral("Opravdu změnit stav zaúčtování ") + cil + QStringLiteral(" ?"))) return;
    // the state of the first marked invoice when the current one is not marked
    if (oznacene && !JeOznacena(klic1v())) pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {f5key.first()});
    // The trimmed value "A" turns into "N" and anything else, an empty field included, turns into
    // "A". If the current invoice is marked and has "A" while another marked one has "N", both are
    // written as "N".
    const QString stav = pFIBDataSet1->FieldText(QStringLiteral("ZAUCT")).trimmed() == QLatin1String("A") ? QStringLiteral("N")
                                                                                                         : QStringLiteral("A");
    provedAkciFV(f, "TFormU13.mnuF8A1Click", QStringLiteral("Nepodařilo se změnit stav zaúčtování faktury -> ") + stav + QStringLiteral(" !"),
                 [&](TTransakceKnihy& t) { fv::ZapisStavZauctovaniFV(t, f, stav, TH002.CU); });
}

// Writes a short mark of up to three characters to the target invoices. The edit starts with the
// mark of the current row, even when the target is a set of marked invoices.
void TFormU13::mnuF8A2Click()
{
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    const QString titulek = f5key.isEmpty() ? QStringLiteral("Nastavit ZNAK na faktuře ") + QString::number(f.front())
                                            : QStringLiteral("Nastavit ZNAK označeným fakturám");
    const std::optional<QString> znak = zadej(this, "ZnakFaktur", titulek, QStringLiteral("Zadej ZNAK (max 3 znaky)"),
                                              pFIBDataSet1->FieldText(QStringLiteral("ZNAK")).trimmed(), 3);
    // Only a cancelled dialog stops here. An empty entry goes on and is passed to ZapisZnakFV as
    // an empty mark.
    if (!znak) return;
    if (provedAkciFV(f, "TFormU13.mnuF8_1Click", QStringLiteral("Znak se nepovedlo zapsat !"),
                     [&](TTransakceKnihy& t) { fv::ZapisZnakFV(t, f, *znak); }))
        ui::ShowMessage(QStringLiteral("Znak byl nastaven !"));
}

// Works on account 311 for the whole year TU001.Rok, regardless of the marks and the current row.
// It therefore bypasses cilAkceFV and provedAkciFV and hands the database connection straight to
// the saldokonto module.
void TFormU13::mnuF8A4Click()
{
    // The same condition hides the item in MenuF8Popup; here it also holds for a call that does
    // not come through the visible menu.
    if (TH002.JU) return;
    // The right is asked for table H052 and not for the table of this book, because the message
    // and the work concern the accounting journal.
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("FX"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis do účetního deníku !"));
        return;
    }
    // The existing opening balance gets overwritten, so the question is put with "no" as the
    // default answer.
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu chcete přepsat poč.stav saldokonta ?"))) return;
    const int rok = TU001.Rok;
    // The opening date is 1 January of the accounting year. The rule that turns a date into an
    // accounting period is passed in as a function, with its result narrowed to int.
    const TVysledekUkonu v = saldokonto::PocatecniStav(DataModule1->pFIBDBData, QStringLiteral("311"), rok, QDate(rok, 1, 1),
                                                       [](const QDate& d) { return int(VratObdobiUc(d)); });
    // Three outcomes are told apart: success, a failure that brings its own text, and a failure
    // without one, for which the general sentence is used.
    ui::ShowMessage(v.hotovo() ? QStringLiteral("Byl vytvořen počáteční stav saldokonta pohledávek !")
                    : v.zprava.isEmpty() ? QStringLiteral("Poč.stav saldokonta se nepodařilo zapsat !") : v.zprava);
}

// Sets the posting account of the target invoices. The target phrase is built once before the
// dialog, so that the title, the error and the final message all speak of the same invoices.
void TFormU13::mnuF8A5Click()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    const QString cil = cilAkce(f, !f5key.isEmpty());
    const std::optional<QString> ucet = zadej(this, "UcetZauctovani", QStringLiteral("Nastavení účtu ") + cil,
                                              QStringLiteral("Zadej účet:"), QString(), 6);
    if (!ucet) return;
    // The entry is checked before any operation starts, so a wrong account leaves the invoices
    // untouched. An accepted empty field goes through the same check as any other text.
    if (!fv::JeUcetZauctovaniFV(*ucet)) {
        ui::ShowMessage(QStringLiteral("Chybné zadání účtu !"));
        return;
    }
    if (provedAkciFV(f, "TFormU13.mnuF8A5Click", QStringLiteral("Nepodařilo se zapsat ucet ") + cil + QStringLiteral(" !"),
                     [&](TTransakceKnihy& t) { fv::ZapisUcetZauctovaniFV(t, f, *ucet, TH002.CU); }))
        ui::ShowMessage(QStringLiteral("Účet zaúčtování ") + cil + QStringLiteral(" byl nastaven na ") + *ucet + QStringLiteral(" !"));
}

void TFormU13::mnuF8A52Click()
{
    const std::vector<int64_t> f = cilAkceFV();
    // Unlike the other actions, this one does not fall back to the current row: without marks it
    // ends, in agreement with the visibility rule in MenuF8Popup.
    if (f5key.isEmpty() || f.empty()) return;
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu provést převod označených faktur (") + QString::number(f.size()) +
                               QStringLiteral(")\rdo dalšího roku ?")))
        return;
    int pocet = 0;
    // The final argument sets dalsiRok on the operation, which the other callers leave false. The
    // number of moved invoices comes back through pocet and is shown only after success, so the
    // message gives what PrevodDoDalsihoRoku reported rather than how many were marked.
    if (provedAkciFV(f, "TFormU13.mnuF8A52Click", QStringLiteral("Při převodu faktur do dalšího roku došlo k chybě !"),
                     [&](TTransakceKnihy& t) { pocet = fv::PrevodDoDalsihoRoku(t, f); }, true))
        ui::ShowMessage(QStringLiteral("Označené faktury (") + QString::number(pocet) + QStringLiteral(") byly převedeny do dalšího roku !"));
}

// Deletes the target invoices. It fills TUkonKnihy itself instead of using provedAkciFV, because
// it also supplies the change name, its description and the full list of numbers, and because the
// marks have to be dropped before the refresh.
void TFormU13::mnuF8A6Click()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("FX"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro výmaz faktur !"));
        return;
    }
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    const QString cil = cilAkce(f, !f5key.isEmpty());
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu chcete provést výmaz ") + cil +
                               QStringLiteral(" ?\rTato akce je nevratná ! Vymazané faktury nelze obnovit !")))
        return;
    QStringList cisla;
    for (int64_t c : f) cisla << QString::number(c);
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormU13.mnuF8A6Click");
    u.popis = QStringLiteral("Výmaz faktur");
    // The list holds every number, for example "101,102,105", while klice just below takes the
    // first one, here "101".
    u.seznam = cisla.join(QLatin1Char(','));
    u.klice = cisla.value(0);
    u.rutina = QStringLiteral("TFormU13.mnuF8A6Click");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = QStringLiteral("Nepodařilo se provést výmaz ") + cil + QStringLiteral(" !");
    u.prace = [&](TTransakceKnihy& t) { fv::VymazFakturyFV(t, f); };
    if (!ProvedUkon(u)) return;
    // After the delete the marks would point at invoices that are gone, and cilAkceFV would offer
    // them to the next action. They are cleared before the refresh; a failed delete returns
    // earlier and leaves them in place.
    f5key.clear();
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Výmaz ") + cil + QStringLiteral(" byl proveden !"));
}

// Adds lines from a CSV file to the invoice being edited. The file is read and parsed completely
// first, so an unreadable or faulty file ends the import before U223 or U224 is touched. After
// that the header takes the currency and rate, and the lines follow.
void TFormU13::ImportPolozekCSV()
{
    // The condition is the reverse of the one in the action menu: lines can be imported only while
    // porizuje() returns true.
    if (!porizuje()) return;
    const QString kod = QStringLiteral("FVIMPOLDIR");
    QString slozka;
    try {
        // The folder of the last import is a convenience, so a failure to read it is just logged.
        // The choice then starts in the program folder, as it does when nothing has been stored
        // yet.
        slozka = VratParam(TH002.LanCisloPC, kod);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (slozka.trimmed().isEmpty() && FormH02) slozka = FormH02->programDir;
    const QString soubor = ui::ChooseFile(QStringLiteral("Import položek faktury"), slozka,
                                          QStringLiteral("CSV soubory (*.csv)|*.csv|Všechny soubory (*.*)|*.*"));
    if (soubor.isEmpty()) return;
    // The folder is remembered as soon as a file is chosen, so it is kept even if the file then
    // turns out to be unreadable or wrong.
    ZapisParam(TH002.LanCisloPC, kod, QFileInfo(soubor).absolutePath());
    QFile f(soubor);
    // a text of lines is far below this; anything larger is no such file
    constexpr qint64 MaxVelikost = 16 * 1024 * 1024;
    // The limit is 16 * 1024 * 1024 = 16777216 bytes, and a file of exactly that size still
    // passes. The size is checked before readAll, which would otherwise load a file of any length
    // into memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxVelikost) {
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze načíst !"));
        return;
    }
    const fv::ImportCSV imp = fv::CtiRadkyCSV(fv::RadkySouboruCSV(f.readAll()));
    if (!imp.chyba.isEmpty()) {
        ui::ShowMessage(imp.chyba + QStringLiteral("\rPoložky faktury nebyly načteny."));
        return;
    }
    // A line the user still has open is posted first, so that its edits are settled before Append
    // moves on to a new record.
    if (U224.state() == MemTable::State::Edit || U224.state() == MemTable::State::Insert) U224.Post();
    // the invoice's currency and rate first: the lines are computed in them
    if ((!imp.mena.isEmpty() || imp.kurz) && U223.isActive() && !U223.IsEmpty()) {
        U223.Edit();
        if (!imp.mena.isEmpty()) U223.FieldByName(QStringLiteral("MENA")).setAsString(imp.mena);
        if (imp.kurz) U223.FieldByName(QStringLiteral("KURZ")).setAsCurrency(*imp.kurz);
        U223.Post();
    }
    int pridano = 0;
    for (const fv::RadekCSV& r : imp.radky) {
        U224.Append();
        // Both helpers write just the values the file contains. A missing text or amount leaves
        // the field as Append set it, instead of overwriting it with an empty string or a zero.
        const auto text = [this](const char* pole, const QString& v) {
            if (!v.isEmpty()) U224.FieldByName(QLatin1String(pole)).setAsString(v);
        };
        const auto castka = [this](const char* pole, const std::optional<Currency>& v) {
            if (v) U224.FieldByName(QLatin1String(pole)).setAsCurrency(*v);
        };
        text("CISLO", r.cislo);
        text("NAZEV", r.nazev);
        // a line named only keeps its name as its description
        text("POPIS", r.popis.isEmpty() ? r.nazev : r.popis);
        text("MJ", r.mj);
        text("TYPDPH", r.typDPH);
        // A zero rate is treated like a missing one, so the field keeps whatever value it already
        // has. KCBD below follows the same rule, whereas a zero quantity or unit price is written.
        if (r.sazba && !r.sazba->isZero()) castka("SAZBADPH", r.sazba);
        castka("MNOZ", r.mnoz);
        castka("PCENA", r.cena);
        if (r.kcbd && !r.kcbd->isZero()) castka("KCBD", r.kcbd);
        // A line that cannot be posted is cancelled, so that it does not stay open when the next
        // Append comes, and it is not counted. Of five lines with one refused, the message reports
        // 4.
        if (U224.Post()) ++pridano;
        else U224.Cancel();
    }
    U224.First();
    ui::ShowMessage(QStringLiteral("Byly načteny položky faktury (") + QString::number(pridano) + QLatin1Char(')'));
}

// Marks the invoices whose control statement period differs, for a VAT period entered by the user.
// It prepares the ground for mnuF8_OpravaObdobiKHClick, which works on these marks and on the
// period remembered here.
void TFormU13::mnuF8_RozdilObdobiKHClick()
{
    const std::optional<int> obdobi = ZadejObdobiRozdiluKH(this);
    if (!obdobi) return;
    // The period is stored before the search, so it is kept even when the search fails or finds
    // nothing, and the correction will use it from then on.
    rozdilyObdobiDPH_ = *obdobi;
    QStringList klice;
    try {
        klice = fv::FakturyRozdilnehoObdobiKHFV(DataModule1->pFIBDBData, *obdobi);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Výběr faktur se nepodařilo provést !"));
        return;
    }
    // Reached only after a successful search, so a database error leaves the existing marks and
    // the view as they were. The view is switched to 0 before the new marks are set, and to 1
    // further down only if there is something marked.
    RadioGroup1Click(0);
    OznacKlice(klice);
    AfterOznac(false);
    if (klice.isEmpty()) {
        DBGrid1->viewport()->update();
        ui::ShowMessage(QStringLiteral("Nebyla nalezena žádná faktura s rozdílným obdobím KH !"));
        return;
    }
    RadioGroup1Click(1);
    ui::ShowMessage(QStringLiteral("Byly označeny faktury (") + QString::number(klice.size()) + QStringLiteral(") s rozdílným obdobím KH !"));
}

// Corrects the control statement period of the marked invoices. The current row alone is not
// enough: marks are required, so cilAkceFV below returns the marked invoices and its list cannot
// be empty.
void TFormU13::mnuF8_OpravaObdobiKHClick()
{
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné faktury !"));
        return;
    }
    // The VAT period of the last selection; without one, the current period.
    const int obdobi = rozdilyObdobiDPH_ > 0 ? rozdilyObdobiDPH_ : TU001.Obdobi;
    if (!ui::Question(QStringLiteral("Opravit období KH označených faktur\rpodle období DPH (") + QString::number(obdobi) +
                      QStringLiteral(") !")))
        return;
    const std::vector<int64_t> faktury = cilAkceFV();
    if (provedAkciFV(faktury, "TFormU13.mnu_OpravaObdobiKHClick", QStringLiteral("Při opravě období KH došlo k chybě !"),
                     [&](TTransakceKnihy& t) { fv::OpravObdobiKHFV(t, obdobi, faktury); }))
        ui::ShowMessage(QStringLiteral("Bylo opraveno období KH označených faktur !"));
}

// Exports the target invoices as two XML packages, headers and lines. The data is read before the
// file is chosen, so a database error shows up before the user is asked for a name.
void TFormU13::ExportFaktur1()
{
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    fv::PaketFV hlavy, radky;
    try {
        // A read-only transaction is enough, since the export changes nothing, and both packages
        // come from the same one. Its scope ends with the try block, so it is not held open while
        // the file dialog waits.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        fv::NactiKExportu(tr, f, hlavy, radky);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    const QString slozka = FormH02 ? QDir(FormH02->programDir).filePath(QStringLiteral("work")) : QString();
    const QString soubor = ui::ChooseFile(QStringLiteral("Export dat vystavených faktur"), QDir(slozka).filePath(QStringLiteral("faktury.xml")),
                                          QStringLiteral("XML datové soubory (*.xml)|*.xml"), true);
    if (soubor.isEmpty()) return;
    QString chyba;
    // On failure chyba carries the name of the file that could not be written, which is why the
    // message shows it and not the chosen name.
    if (!fv::ZapisSouboryVymeny(soubor, hlavy, radky, chyba)) {
        ui::ShowMessage(QStringLiteral("Soubor ") + chyba + QStringLiteral(" nelze zapsat !"));
        return;
    }
    const QFileInfo i(soubor);
    // The chosen name is only the base for a pair of files. For "faktury.xml" the message reads
    // "faktury_1(2).xml", short for numbers 1 and 2. Inner dots stay in the base name and a name
    // without a suffix gets none.
    ui::ShowMessage(QStringLiteral("Data vybraných vystavených faktur byly uloženy do souborů\r") +
                    QDir(i.absolutePath()).filePath(i.completeBaseName()) + QStringLiteral("_1(2)") +
                    (i.suffix().isEmpty() ? QString() : QLatin1Char('.') + i.suffix()));
}

// Builds the XML for export variant 11 completely in memory and opens the target file only
// afterwards. A failure while reading the invoices thus leaves an existing file of that name
// unchanged.
void TFormU13::ExportMoneyData()
{
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    const QString soubor = ui::ChooseFile(QStringLiteral("Export faktur do XML souboru"),
                                          QDir(VratSlozkuDokumentu()).filePath(QStringLiteral("export_faktur.XML")),
                                          QStringLiteral("XML soubory (*.xml)|*.xml|Všechny soubory (*.*)|*.*"), true);
    if (soubor.isEmpty()) return;
    // The values are assigned by position, so their order must match the members of
    // moneydata::Firma. Most are strings, and two of them swapped would still compile.
    moneydata::Firma firma{TH002.Nazev.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(), TH002.Telefon1.str(),
                           TH002.Telefon2.str(), TH002.Telefax.str(), TH002.AdresaEmail.str(), TH002.AdresaWWW.str(),
                           TH002.ICO.str(), TH002.DIC.str(), TS001.Datum0101, TS001.Datum3112};
    QByteArray xml;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        // The identifiers are supplied by a callback that removes the enclosing braces, turning
        // "{...}" into the bare text. The g inside it is a local string and has nothing to do with
        // the transaction guard.
        xml = moneydata::ExportFaktur(tr, f, firma, programtime::now(), [] {
            QString g = VratGUID();
            return g.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    QFile out(soubor);
    // A partial write counts as a failure, hence the comparison with the full size. The explicit
    // flush brings out errors of buffered data while they can still be reported, instead of losing
    // them at close.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(xml) != xml.size() || !out.flush()) {
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !"));
        return;
    }
    out.close();
    QStringList cisla;
    for (int64_t c : f) cisla << QString::number(c);
    // The journal entry comes last, so an export that failed to read or write leaves none. It
    // lists every exported number on its own line.
    ZapisDenikQry(nullptr, QStringLiteral("H023"), QString(), QStringLiteral("Export faktur do XML"),
                  QStringLiteral("označené faktury (") + QString::number(f.size()) + QLatin1Char(')'), cisla.join(QLatin1Char('\n')));
}

// A document chosen by the user attached to the marked invoices or the current one.
void TFormU13::PripojDokumentFaktur()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravám údajů !"));
        return;
    }
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    QStringList klice;
    for (int64_t c : f) klice << QString::number(c);
    const QString komu = f5key.isEmpty() ? QStringLiteral("faktuře číslo ") + klice.front()
                                         : QStringLiteral("označeným fakturám (") + QString::number(f.size()) + QLatin1Char(')');
    // The helper works for any records, so it gets the table, the key column and the keys as text,
    // plus wording for one or more invoices. The book is reloaded only when it returns true.
    if (stock::polozky::PripojDokumentZaznamum(this, QStringLiteral("H049"), QStringLiteral("FAKTURA"), klice, komu,
                                               QStringLiteral("fakturám"), Tabulka))
        btnObnovitClick(nullptr);
}

// The marked invoices (or the current one) as the partner's EDI messages,
// where its exchange definition sends them.
void TFormU13::ExportEdi()
{
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    if (!ui::Question(QStringLiteral("Bude proveden export pro EDI - ") + (f5key.isEmpty()
            ? QStringLiteral("faktura č. ") + QString::number(f.front())
            : QStringLiteral("označené faktury (") + QString::number(f.size()) + QLatin1Char(')'))))
        return;
    // The values go in by position and must follow the order of edocs::FirmaEdi. The two
    // identification numbers are trimmed, while the name and address are passed as stored.
    edocs::FirmaEdi firma{TH002.Nazev.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(), TH002.ICO.str().trimmed(),
                          TH002.DIC.str().trimmed(), TH002.ZapisOR1.str(), TH002.CU};
    // The export receives the sending as a function and needs no knowledge of FTP or of how
    // passwords are kept. The result is true when the file was sent.
    const auto ftp = [](const QString& host, const QString& user, const QString& heslo, const QString& slozka, const QString& soubor) {
        // the definition keeps the password sealed
        bool otevreno = true;
        const QString h = secrets::open(heslo, &otevreno);
        // The flag starts as an error and only PosliNaFtp can clear it. If the password cannot be
        // opened, no connection is tried and the callback reports failure.
        bool chyba = true;
        if (otevreno) PosliNaFtp(host, user, h, slozka, QString(), soubor, QString(), chyba);
        return !chyba;
    };
    const edocs::VysledekEdi v = edocs::ExportujEdiXml(DataModule1->pFIBDBData, f, firma, programtime::now(), ftp);
    ui::ShowMessage(v.zprava);
    if (v.hotovo) btnObnovitClick(nullptr);
}

// The marked invoices (or the current one) as the fixed-width INVOIC files
// of the EDI client, one a file: the chosen name's "#" is each one's order.
void TFormU13::ExportEdiInvoic()
{
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    // The last chosen file pattern is stored, but just its folder is reused. The name is proposed
    // afresh with the current date and time, so successive exports do not suggest the same files.
    const QString posledni = VratParam(0, QStringLiteral("EDIINVOIC1"));
    const QString slozka = posledni.isEmpty() ? VratSlozkuDokumentu() : QFileInfo(posledni).absolutePath();
    const QString navrh = QDir(slozka).filePath(QStringLiteral("invoic_") +
                                                programtime::now().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                                                QStringLiteral("_#.txt"));
    const QString vzor = ui::ChooseFile(QStringLiteral("Export dat vybraných faktur pro odeslání pomocí EDI"), navrh,
                                        QStringLiteral("TXT soubory (*.txt)|*.txt"), true);
    if (vzor.isEmpty()) return;
    ZapisParam(0, QStringLiteral("EDIINVOIC1"), vzor);
    edocs::NastaveniInvoic n;
    n.glnDodavatele = VratParam(0, QStringLiteral("EDI_GLN_DOD")).trimmed();
    n.druhDL2 = VratParam(0, QStringLiteral("EDI_DP_DIC2")).trimmed();
    n.dic2 = VratParam(0, QStringLiteral("EDI_DIC2")).trimmed();
    n.prefixyAdresy = VratParam(0, QStringLiteral("EDI_ADR_PREFIX"));
    // "group=code;group=code"
    for (const QString& par : VratParam(0, QStringLiteral("EDI_STAT1_KODY")).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        n.kodySkupin.insert(par.section(QLatin1Char('='), 0, 0).trimmed(), par.section(QLatin1Char('='), 1).trimmed());
    const edocs::FirmaInvoic firma{TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(),
                                   TH002.ICO.str().trimmed(), TH002.DIC.str().trimmed(), TH002.CU};
    const edocs::VysledekInvoic v = edocs::ExportujInvoic(DataModule1->pFIBDBData, f, firma, n, vzor);
    // The message and the result are independent here: an empty message is not shown, yet the book
    // is still refreshed if the export was done.
    if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
    if (v.hotovo) btnObnovitClick(nullptr);
}

// The marked invoices (or the current one) as ISDOC files, or as packages
// with their attached documents, in the folder "isdoc" of the program.
void TFormU13::ExportIsdoc()
{
    const std::vector<int64_t> f = cilAkceFV();
    if (f.empty()) return;
    const bool balit = ui::Question(QStringLiteral("Uložit ve formátu ISDOCX (včetně příloh) ?"));
    // The folder name is appended to programDir as plain text, so programDir has to end with a
    // path separator.
    const QString slozka = (FormH02 ? FormH02->programDir : QString()) + QStringLiteral("isdoc");
    QStringList soubory;
    try {
        soubory = edocs::Exportuj(DataModule1->pFIBDBData, f, edocs::FirmaPrihlaseni(), edocs::VolbyDnes(slozka, balit));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Written only after the export has returned without an exception. Unlike the other XML
    // export, the entry lists the created files and not the invoice numbers.
    ZapisDenikQry(nullptr, QStringLiteral("H023"), QString(), QStringLiteral("Export faktur do ISDOC"),
                  QStringLiteral("faktury (") + QString::number(f.size()) + QLatin1Char(')'), soubory.join(QLatin1Char('\n')));
    ui::ShowMessage(QStringLiteral("Vybrané faktury byly uloženy do ") + slozka + QStringLiteral(" !"));
}

// Imports a pair of files in stages: read both, find out which invoices are new, ask, and only
// then write. Every return before ProvedUkon leaves the database unchanged.
void TFormU13::ImportFaktur1()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    const QString slozka = FormH02 ? QDir(FormH02->programDir).filePath(QStringLiteral("work")) : QString();
    const QString soubor = ui::ChooseFile(QStringLiteral("Import dat vystavených faktur"), QDir(slozka).filePath(QStringLiteral("faktury_1.xml")),
                                          QStringLiteral("XML datové soubory (*.xml)|*.xml"));
    if (soubor.isEmpty()) return;
    // both files read whole before anything is written
    fv::PaketFV hlavy, radky;
    // The user picks the file with the headers and SouborRadek derives the name of the one with
    // the lines. Comparing s with the chosen name decides which package the content goes into.
    for (const QString& s : {soubor, fv::SouborRadek(soubor)}) {
        QFile in(s);
        constexpr qint64 MaxVelikost = 256 * 1024 * 1024;
        QString chyba;
        // Three ways through: an unreadable or oversized file sets its own text, a failed CtiPaket
        // leaves its text in chyba, and both fall through to the message. A good file takes the
        // continue. The limit is 256 * 1024 * 1024 = 268435456 bytes for each file.
        if (!in.open(QIODevice::ReadOnly) || in.size() > MaxVelikost) chyba = QStringLiteral("soubor nelze načíst");
        else if (!fv::CtiPaket(in.readAll(), s == soubor ? hlavy : radky, chyba)) {}
        else continue;
        ui::ShowMessage(QStringLiteral("Import dat vystavených faktur nebyl proveden:\r") + s + QStringLiteral("\r") + chyba);
        return;
    }
    std::vector<int64_t> nove;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        // This reading serves the question and the early end when nothing is new. Its transaction
        // closes before the question is asked, so none stays open while the user decides.
        nove = fv::NoveFaktury(tr, hlavy);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (nove.empty()) {
        ui::ShowMessage(QStringLiteral("Při importu dat nebyla do knihy faktur zapsána žádná faktura !"));
        return;
    }
    // what goes in is said before it goes
    if (!ui::Question(QStringLiteral("Import dat vystavených faktur: nových faktur ") + QString::number(nove.size()) +
                      QStringLiteral(", v knize již jsou ") + QString::number(int(hlavy.radky.size() - nove.size())) +
                      QStringLiteral(".\rZapsat nové faktury do knihy ?")))
        return;
    int pocet = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormU13.ImportFaktur1");
    u.popis = QStringLiteral("Import faktur ze souboru ") + QFileInfo(soubor).fileName();
    u.klice = QString::number(nove.front());
    u.rutina = QStringLiteral("TFormU13.ImportFaktur1");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = QStringLiteral("Import dat vystavených faktur se nepodařilo zapsat !");
    // ZapisImport gets the complete packages and not the list of new invoices found earlier. The
    // count it returns is the one reported, and it may be zero, for which the last message has its
    // own wording.
    u.prace = [&](TTransakceKnihy& t) { pocet = fv::ZapisImport(t, hlavy, radky, TH002.CU); };
    if (!ProvedUkon(u)) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(pocet > 0 ? QStringLiteral("Byl proveden import dat vystavených faktur (") + QString::number(pocet) + QStringLiteral(") !")
                              : QStringLiteral("Při importu dat nebyla do knihy faktur zapsána žádná faktura !"));
}

// Prints each marked invoice into its own PDF file through FormU01. Marks are required, the
// current row is not used in their place, and the target folder is remembered under TH002.CU for
// the next run.
void TFormU13::ArchivujFakturyPDF()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F6"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro tisk !"));
        return;
    }
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné faktury pro archivaci !"));
        return;
    }
    if (!FormU01) return;
    const QString kod = QStringLiteral("FVARCHPDF1");
    QString slozka;
    try {
        slozka = VratParam(TH002.CU, kod);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (slozka.trimmed().isEmpty()) slozka = VratSlozkuDokumentu();
    const QString soubor = ui::ChooseFile(QStringLiteral("Archivace faktur do PDF - zadání cílové složky"),
                                          QDir(slozka).filePath(QStringLiteral("Faktura_xxx.pdf")),
                                          QStringLiteral("PDF soubory (*.PDF)|*.pdf"), true);
    if (soubor.isEmpty()) return;
    // Only the folder of the chosen name matters; the proposed "Faktura_xxx.pdf" merely shows the
    // pattern. Invoice 1205 is saved as "Faktura_1205.pdf" there, whatever name was typed.
    const QString cil = QFileInfo(soubor).absolutePath();
    ZapisParam(TH002.CU, kod, cil);
    const std::vector<int64_t> f = cilAkceFV();
    for (int64_t c : f) {
        // The target path travels to the print through the shared field mailPredmet, with "#" in
        // front of it. It has to be set anew before each TiskFakt, or the next invoice would be
        // printed with the previous one's path.
        FormU01->mailPredmet = QStringLiteral("#") + QDir(cil).filePath(QStringLiteral("Faktura_") + QString::number(c) + QStringLiteral(".pdf"));
        try {
            FormU01->TiskFakt(QString::number(c), 44, QString(), 1);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("Archivace faktury ") + QString::number(c) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            ui::ShowMessage(QString::fromUtf8(e.what()));
            break;
        }
    }
    // FormU01 is shared with other printing, so the path must not remain in the field. The
    // clearing stands after the loop and is reached also when an exception has ended it early.
    FormU01->mailPredmet.clear();
    ui::ShowMessage(QStringLiteral("Označené faktury (") + QString::number(f.size()) + QStringLiteral(") byly uloženy do složky:\r") + cil);
}
