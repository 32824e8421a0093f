// The register's month: the page "Uzávěrka" (the depreciation run, the monthly
// closing, the return to an archived month) and the posting of movement
// documents from the page "Doklady" (F8). The work itself is the month's
// service (uzaverkaim.h), run as one piece of work each.
#include <QDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVector>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "assets/formi01.h"
#include "assets/formi11.h"
#include "assets/rocniuzaverka.h"
#include <memory>
#include "books/formh90.h"
#include "assets/ti001.h"
#include "assets/uzaverkaim.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

namespace {

// Takes the asset register through its depreciation run, monthly closing, return to an earlier
// month, posting of documents and annual closing. The handlers check rights and state and ask the
// user, then describe the work in a TUkonKnihy whose prace lambda ProvedUkon runs. Results leave
// the lambda through shared pointers, and the month, the log and the lists are touched only once
// ProvedUkon has returned true. The monthly closing starts the depreciation run itself when it is
// still due. The annual closing goes through a free function that works with any TFormH90 window
// and ends by opening the next year.
QString txtUz(const char* t) { return QString::fromUtf8(t); }

// Without FormH02 there is nobody to ask and the right counts as granted.
bool pravoI020(const char* kod) { return !FormH02 || FormH02->PravoTab(QStringLiteral("I020"), QLatin1String(kod)); }

// The month of the firm year's first day: the lowest month a return offers.
constexpr int kPrvniMesicRoku = 1;

} // namespace

void TFormI11::postavUzaverku(QWidget* stranka)
{
    auto* l = new QVBoxLayout(stranka);
    LabelObdobi = new QLabel;
    LabelObdobi->setObjectName(QStringLiteral("LabelObdobi"));
    l->addWidget(LabelObdobi);
    auto* g = new QGridLayout;
    l->addLayout(g);
    // The table holds the addresses of the button members, so the loop both creates the buttons
    // and fills the members. It has to run before the connects and setEnabled calls below, which
    // use them.
    const struct { QPushButton** b; const char* jmeno; const char* text; } tlacitka[] = {
        {&btnMesOdpisy, "btnMesOdpisy", "Zaúčtovat odpisy"},
        {&btnMesUzaverka, "btnMesUzaverka", "Měsíční uzávěrka"},
        {&btnNavratArch, "btnNavratArch", "Návrat do archivního období"},
        {&btnRocUzaverka, "btnRocUzaverka", "Roční uzávěrka"}};
    int i = 0;
    for (const auto& t : tlacitka) {
        *t.b = new QPushButton(txtUz(t.text));
        (*t.b)->setObjectName(QLatin1String(t.jmeno));
        // Two buttons to a row: the third (i = 2) lands in row 1, column 0.
        g->addWidget(*t.b, i / 2, i % 2);
        ++i;
    }
    connect(btnMesOdpisy, &QPushButton::clicked, this, [this] { btnMesOdpisyClick(); });
    connect(btnMesUzaverka, &QPushButton::clicked, this, [this] { btnMesUzaverkaClick(); });
    connect(btnNavratArch, &QPushButton::clicked, this, [this] { btnNavratArchClick(); });
    // The return rewrites the register and removes postings: a right of its own,
    // which the administrator always has.
    btnNavratArch->setEnabled(TH002.CU == 0 || pravoI020("NA"));
    // The annual closing carries the register into the next year's database,
    // which exists once the firm works in a later year.
    btnRocUzaverka->setEnabled(FormH02 && FormH02->ArchivniRok(TI001.Rok));
    connect(btnRocUzaverka, &QPushButton::clicked, this, [this] { btnRocUzaverkaClick(); });
    MemoLog = new QPlainTextEdit;
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    l->addWidget(MemoLog);
    // The period label exists only from this method on, so its first text is set here.
    NastavNadpis();
}

// Besides the menu's opening, a change of page on either tab control refreshes the actions, so
// their state also fits the page while the menu is closed.
void TFormI11::postavMenuF8()
{
    mnuF8_21 = MenuF8->addAction(txtUz("Zaúčtovat doklad"));
    mnuF8_21->setObjectName(QStringLiteral("mnuF8_21"));
    mnuF8_22 = MenuF8->addAction(txtUz("Zaúčtovat období"));
    mnuF8_22->setObjectName(QStringLiteral("mnuF8_22"));
    mnuF8_11 = MenuF8->addAction(txtUz("Výmaz karty z evidence"));
    mnuF8_11->setObjectName(QStringLiteral("mnuF8_11"));
    mnuF8_12 = MenuF8->addAction(txtUz("Přerušit daňové odpisy"));
    mnuF8_12->setObjectName(QStringLiteral("mnuF8_12"));
    connect(mnuF8_11, &QAction::triggered, this, [this] {
        // Checked again at the moment of use, since the enabled state dates from the last refresh
        // and editing may have begun or the row gone since.
        if (!upravy() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
            VymazKartu(pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong());
    });
    connect(mnuF8_12, &QAction::triggered, this, [this] { PrerusDOdpisy(VybraneKarty()); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { menuF8Popup(); });
    connect(mnuF8_21, &QAction::triggered, this, [this] { ZauctujDoklady(1); });
    connect(mnuF8_22, &QAction::triggered, this, [this] { ZauctujDoklady(2); });
    connect(MenuF8, &QMenu::aboutToShow, this, [this] { menuF8Popup(); });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] { menuF8Popup(); });
    menuF8Popup();
}

void TFormI11::menuF8Popup()
{
    // A refresh that comes before postavMenuF8 has created the actions does nothing.
    if (!mnuF8_21) return;
    const bool seznam = PageControl1->currentIndex() == 0 && !upravy();
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    mnuF8_11->setEnabled(seznam && radek);
    // The interruption can work from marked cards alone, so it needs either a current row or at
    // least one mark; the removal above always needs the row.
    mnuF8_12->setEnabled(seznam && (radek || !f5key.isEmpty()));
    // Marks take precedence in the caption: with three cards marked it ends in "(3)", even when a
    // row is current. Without marks it names the row's inventory number, or none if there is no
    // row.
    mnuF8_12->setText(txtUz("Přerušit daňové odpisy")
                      + (!f5key.isEmpty() ? txtUz(" u označených karet (%1)").arg(f5key.size())
                                          : txtUz(" karty inv.číslo %1").arg(radek ? pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toString() : QString())));
    const bool doklady = PageControl2->currentWidget() == GridDoklady;
    int obdobi = 0;
    QDate datum;
    // Away from the documents page the number stays 0, which disables both posting actions and
    // strips the number and period from their captions.
    const qint64 doklad = doklady ? vybranyDoklad(obdobi, datum) : 0;
    mnuF8_21->setEnabled(doklady && doklad > 0);
    mnuF8_22->setEnabled(doklady && doklad > 0);
    mnuF8_21->setText(txtUz("Zaúčtovat doklad") + (doklad > 0 ? QLatin1Char(' ') + QString::number(doklad) : QString()));
    mnuF8_22->setText(txtUz("Zaúčtovat období") + (doklad > 0 ? QLatin1Char(' ') + QString::number(obdobi) : QString()));
}

// Returns the document number of the current grid row, or 0 when no row is selected; obdobi and
// datum are then left as the caller set them, so they may be read only after a positive result.
qint64 TFormI11::vybranyDoklad(int& obdobi, QDate& datum) const
{
    const int r = GridDoklady->currentRow();
    if (r < 0 || r >= GridDoklady->rowCount() || !GridDoklady->item(r, 0)) return 0;
    // The period is kept in the user role of the same cell that displays the document number, and
    // the date in the user role of column 3.
    obdobi = GridDoklady->item(r, 0)->data(Qt::UserRole).toInt();
    datum = GridDoklady->item(r, 3)->data(Qt::UserRole).toDate();
    return GridDoklady->item(r, 0)->data(Qt::DisplayRole).toLongLong();
}

void TFormI11::FormActivate(QObject* sender)
{
    // The base class handles the activation first; the title is then rebuilt, so a month changed
    // while another window was active shows here.
    TFormH90::FormActivate(sender);
    NastavNadpis();
}

void TFormI11::NastavNadpis()
{
    setWindowTitle(txtUz("Investiční majetek - ") + QString::number(TI001.Mes) + QLatin1Char('/') + TH002.Rok.str());
    // The title can be set before the closing page is built, hence the test for the label.
    if (LabelObdobi) LabelObdobi->setText(txtUz("Období: %1/%2").arg(TI001.Mes).arg(TI001.Rok));
}

void TFormI11::pridejLog(const QStringList& radky)
{
    for (const QString& r : radky) MemoLog->appendPlainText(r);
}

// ============================================================================ the depreciation run

void TFormI11::btnMesOdpisyClick()
{
    // Both rights are required; lacking either one ends the click before anything is read.
    if (!pravoI020("F2") || !pravoI020("F9")) {
        ui::ShowMessage(txtUz("Nemáte oprávnění pro zápis a opravy IM"));
        return;
    }
    // Periods are written as year times 100 plus month: March 2024 is 202403.
    const int obdobi = TI001.Rok * 100 + TI001.Mes;
    int uplatneno = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        uplatneno = uzaverkaim::PocetUplatnenych(tr, obdobi);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Depreciation already applied in this period blocks another run. MesOdpisy does not test this
    // itself, so a caller has to count first, as the monthly closing does too.
    if (uplatneno > 0) {
        ui::ShowMessage(txtUz("!! Odpisy za období %1 již byly zaúčtovány !!").arg(obdobi));
        ui::ShowMessage(txtUz("!! Zápis odpisů přerušen !!"));
        return;
    }
    if (!ui::Question(txtUz("Opravdu chcete provést výpočet odpisů za období %1 ?").arg(obdobi))) return;
    MesOdpisy(obdobi);
}

// Returns true only when the whole run went through, and the monthly closing relies on that to
// decide whether it may go on. The settings are copied into b beforehand, so the work itself reads
// no global state.
bool TFormI11::MesOdpisy(int obdobi)
{
    BehOdpisu b;
    b.obdobi = obdobi;
    b.kniha = TI001.KnihaDok;
    // Posting to the accounts needs VystupUcta switched on and JU switched off; otherwise
    // b.uctovat is false.
    b.uctovat = TI001.VystupUcta && !TH002.JU;
    b.datumZauct = TI001.DatumZauct;
    b.cu = TH002.CU;
    // The log is shared with the lambda, which captures by value, so the lines written there can
    // be read here afterwards.
    auto log = std::make_shared<QStringList>();
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.MesOdpisy");
    u.tabulkaChyby = QStringLiteral("I020");
    u.kliceChyby = [obdobi] { return QString::number(obdobi); };
    u.zprava = txtUz("Při zápisu měsíčních odpisů došlo k chybě !");
    u.zmena = QStringLiteral("odpisy");
    u.popis = txtUz("Měsíční odpisy ") + QString::number(obdobi);
    u.klice = QString::number(obdobi);
    auto bezPravidla = std::make_shared<QString>();
    u.prace = [b, log, bezPravidla](TTransakceKnihy& t) {
        // Emptied at the start, so that the lines of one attempt remain even if the work is called
        // more than once.
        log->clear();
        *bezPravidla = ZpravaBezPravidla(uzaverkaim::MesOdpisy(t.rok, b, *log).bezPravidla);
    };
    const bool ok = ProvedUkon(u);
    // A failed run leaves the log window and the lists as they were.
    if (!ok) return false;
    pridejLog(*log);
    // The run can change the documents, so they are marked as not loaded before nactiAktualni is
    // called.
    dokladyNacteny_ = false;
    nactiAktualni();
    // Movements no rule covers do not undo the run; they are named first and the success message
    // still follows.
    if (!bezPravidla->isEmpty()) ui::ShowMessage(*bezPravidla);
    ui::ShowMessage(txtUz("Byly zaúčtovány odpisy za období %1 !").arg(obdobi));
    return true;
}

// ============================================================================ the monthly closing

void TFormI11::btnMesUzaverkaClick()
{
    if (!pravoI020("F2") || !pravoI020("F9")) {
        ui::ShowMessage(txtUz("Nemáte oprávnění pro zápis a opravy IM"));
        return;
    }
    // A month past the last one means the year is closed: with PosledniMes 12, month 12 can still
    // be closed and month 13 cannot. The annual closing requires the opposite result.
    if (TI001.PosledniMes < TI001.Mes) {
        ui::ShowMessage(txtUz("Všechny měsíční uzávěrky v tomto roce již byly provedeny !"));
        return;
    }
    const int obdobi = TI001.Rok * 100 + TI001.Mes;
    if (!ui::Question(txtUz("Opravdu chcete provést měsíční uzávěrku za období %1 ?").arg(obdobi))) return;
    MesUzaverka(obdobi);
}

// Depreciation and closing are two separate pieces of work. If the closing fails after a
// successful run, the depreciation stays, and the next attempt goes straight to the closing once
// the count shows it as applied.
void TFormI11::MesUzaverka(int obdobi)
{
    int karet = 0, uplatneno = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // With no card to depreciate, a zero count of applied depreciation is expected and must
        // not start a run.
        karet = uzaverkaim::PocetOdpisovanych(tr);
        uplatneno = uzaverkaim::PocetUplatnenych(tr, obdobi);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The month's depreciation first when it has not been run; a run that
    // failed has told why, and the month stays open.
    if (karet > 0 && uplatneno == 0 && !MesOdpisy(obdobi)) return;
    const int posledni = TI001.PosledniMes;
    auto log = std::make_shared<QStringList>();
    // The service returns the register's new month through this pointer, so TI001 is not changed
    // while the work can still fail.
    auto mes = std::make_shared<int>(0);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.MesOdpisy");
    u.tabulkaChyby = QStringLiteral("I020");
    u.kliceChyby = [obdobi] { return QString::number(obdobi); };
    u.zprava = txtUz("Při měsíční uzávěrce došlo k chybě !");
    u.zmena = txtUz("uzávěrka");
    u.popis = txtUz("Měsíční uzávěrka ") + QString::number(obdobi);
    u.klice = QString::number(obdobi);
    u.prace = [obdobi, posledni, log, mes](TTransakceKnihy& t) {
        log->clear();
        *mes = uzaverkaim::MesUzaverka(t.rok, obdobi, posledni, *log);
    };
    if (!ProvedUkon(u)) return;
    // Month and period are moved together so that they cannot disagree: after March 2024 is closed
    // and 4 comes back, Obdobi becomes 202404. The title is rebuilt afterwards because it reads
    // the month.
    TI001.Mes = static_cast<int16_t>(*mes);
    TI001.Obdobi = TI001.Rok * 100 + TI001.Mes;
    pridejLog(*log);
    NastavNadpis();
    ui::ShowMessage(txtUz("Měsíční uzávěrka za období %1 provedena !").arg(obdobi));
}

// ============================================================================ the return to an archived month

void TFormI11::btnNavratArchClick()
{
    // The button was enabled or disabled once, when the page was built; the same condition is
    // tested again at the click.
    if (TH002.CU != 0 && !pravoI020("NA")) {
        ui::ShowMessage(txtUz("Nemáte oprávnění pro návrat do archivního období IM !"));
        return;
    }
    NavratArchivu();
}

void TFormI11::NavratArchivu()
{
    const int nejnizsi = kPrvniMesicRoku;
    // Offers the month before the current one: 5 suggests 4, while January suggests January
    // because nothing lower is allowed.
    const int mesic0 = TI001.Mes > nejnizsi ? TI001.Mes - 1 : nejnizsi;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("NavratArchivu"));
    d.setWindowTitle(txtUz("Návrat do archivního období"));
    d.setLabelText(txtUz("Zadej měsíc archivu IM ( %1 - %2 )").arg(nejnizsi).arg(TI001.Mes));
    d.setTextValue(QString::number(mesic0));
    if (SpustDialog(d) != QDialog::Accepted) return;
    bool cislo = false;
    int mesic = d.textValue().trimmed().toInt(&cislo);
    // Text that is not a number becomes 0, which lies below the lowest month and so meets the same
    // refusal as a month out of range.
    if (!cislo) mesic = 0;
    // The current month itself is accepted: in May the range is 1 to 5, both ends included.
    if (mesic < nejnizsi || mesic > TI001.Mes) {
        ui::ShowMessage(txtUz("Chybně zadané období (měsíc) archivu !"));
        return;
    }
    const int obdobi = TI001.Rok * 100 + mesic;
    // No is the preset answer, so confirming without reading does not start the return.
    if (!ui::QuestionDefaultNo(txtUz("Opravdu chete provést návrat do archivního období (%1) ?").arg(obdobi))) return;
    // Taken by value before the work starts, so the lambda depends neither on this window nor on
    // the global settings.
    const bool ju = TH002.JU;
    const int kniha = TI001.KnihaDok;
    auto log = std::make_shared<QStringList>();
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.ZapisData");
    u.zprava = txtUz("Při načítání dat z archivu došlo k chybě !");
    u.zmena = txtUz("návrat do archivu");
    u.popis = QString::number(obdobi);
    u.klice = QString::number(obdobi);
    u.prace = [obdobi, ju, kniha, log](TTransakceKnihy& t) {
        log->clear();
        uzaverkaim::NavratArchivu(t.rok, obdobi, ju, kniha, *log);
    };
    if (!ProvedUkon(u)) return;
    pridejLog(*log);
    // TI001 is not set by hand here as it is after a closing; the settings are loaded again
    // through FormI01, ahead of the lists and the title that depend on them.
    if (FormI01) FormI01->NactiI001(true);
    dokladyNacteny_ = false;
    OpenDS1();
    nactiAktualni();
    NastavNadpis();
    ui::ShowMessage(txtUz("Návrat do archivního období IM byl proveden !\rByl proveden výmaz zaúčtování v účetním deníku !\r"
                        "Byla nastavena číselná řada dokladů IM !"));
}

// ============================================================================ posting from the page "Doklady"

void TFormI11::ZauctujDoklady(int mode)
{
    // Mode 1 posts the selected document, any other mode the whole period that document belongs
    // to. Posting is refused during an edit, before rights or selection are looked at.
    if (upravy()) {
        ui::ShowMessage(txtUz("Právě probíhá zápis - oprava dokladu, není možné provést zaúčtování !"));
        return;
    }
    if (!pravoI020("F9")) {
        ui::ShowMessage(txtUz("Nemáte oprávnění k opravám dokladů IM"));
        return;
    }
    int obdobi = 0;
    QDate datum;
    // The period comes from the selected row in both modes, so posting a period also needs a
    // document to be selected.
    const qint64 doklad = vybranyDoklad(obdobi, datum);
    if (doklad <= 0) return;
    // Integer division leaves the year: 202312 / 100 is 2023, refused when the register works in
    // 2024.
    if (obdobi / 100 != TI001.Rok) {
        const QString druha = txtUz("Zaúčtovat je možné pouze doklady z roku %1 !").arg(TI001.Rok);
        ui::ShowMessage(mode == 1 ? txtUz("Doklad je z období %1").arg(obdobi) + QLatin1Char('\r') + druha : druha);
        return;
    }
    const QString otazka = mode == 1 ? txtUz("Bude zaúčtován doklad %1 ze dne %2").arg(doklad).arg(datum.toString(QStringLiteral("dd.MM.yyyy")))
                                     : txtUz("Budou zaúčtovány doklady IM za období %1").arg(obdobi);
    if (!ui::Question(otazka + QLatin1Char('\r') + txtUz("Opravdu chcete zapsat zaúčtování do účetního deníku ?"))) return;
    const int datumZauct = TI001.DatumZauct;
    const int cu = TH002.CU;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.mnuF8_1Click");
    u.tabulkaChyby = QStringLiteral("I020");
    // One text serves as the error key, the description and the change key, for example "Dok: 57"
    // or "Obd: 202403".
    const QString klic = mode == 1 ? QStringLiteral("Dok: %1").arg(doklad) : QStringLiteral("Obd: %1").arg(obdobi);
    u.kliceChyby = [klic] { return klic; };
    u.zprava = txtUz("Při zápisu zaúčtování dokladu IM došlo k chybě !");
    u.zmena = txtUz("zaúčtování");
    u.popis = klic;
    u.klice = klic;
    auto bezPravidla = std::make_shared<QString>();
    auto radku = std::make_shared<int>(0);
    u.prace = [mode, doklad, obdobi, datumZauct, cu, bezPravidla, radku](TTransakceKnihy& t) {
        // Exactly one selector is nonzero: document 57 goes as period 0 and document 57, a whole
        // period as 202403 and document 0. The same pair is used for preparing and for finding
        // uncovered movements, so both cover the same set.
        const int obd = mode == 1 ? 0 : obdobi;
        const qint64 dok = mode == 1 ? doklad : 0;
        std::vector<DokladDeniku> d = uzaverkaim::PripravZauctovani(t.rok, obd, dok, datumZauct, cu);
        *radku = uzaverkaim::ZapisZauctovani(t.rok, d);
        *bezPravidla = ZpravaBezPravidla(uzaverkaim::PohybyBezPravidla(t.rok, obd, dok));
    };
    if (!ProvedUkon(u)) return;
    // what no rule covers is named; nothing posted is no posting to confirm
    if (!bezPravidla->isEmpty()) ui::ShowMessage(*bezPravidla);
    // When nothing was written and a missing rule explains it, the confirmation is left out. If
    // some rows were written, the missing rules are named and the posting is confirmed as well.
    if (*radku == 0 && !bezPravidla->isEmpty()) return;
    ui::ShowMessage(mode == 1 ? txtUz("Doklad %1 byl zaúčtován a zapsán do účetního deníku !").arg(doklad)
                              : txtUz("Doklady za období %1 byly zaúčtovány a zapsány do účetního deníku !").arg(obdobi));
}

// ============================================================================ the annual closing

void TFormI11::btnRocUzaverkaClick()
{
    // Every month has to be closed first: with PosledniMes 12 the register must already stand past
    // 12.
    if (TI001.Mes <= TI001.PosledniMes) {
        ui::ShowMessage(txtUz("Nejsou provedeny všechny měsíční uzávěrky !\rNení možné provést roční uzávěrku !!!"));
        return;
    }
    if (!pravoI020("FX")) {
        ui::ShowMessage(txtUz("Nemáte oprávnění pro provádění uzávěrky !"));
        return;
    }
    if (!ui::QuestionDefaultNo(txtUz("Bude provedena roční uzávěrka evidence IM !\r"))) return;
    // Kept by value because the year switches before this method ends; the work must go on meaning
    // the closed year.
    const int rok = TI001.Rok;
    TRocniUzaverkaRegistru r;
    r.evidence = QStringLiteral("IM");
    r.rutina = QStringLiteral("TFormI11.RocUzaverka");
    r.tabulka = QStringLiteral("I020");
    r.rok = rok;
    r.prace = [rok](TTransakceKnihy& t, QStringList& log, const std::function<bool(int)>& prepsat) {
        // The next year's pointer is dereferenced without a test here, because
        // ProvedRocniUzaverkuRegistru checks it before calling this work.
        uzaverkaim::RocniUzaverka(t.rok, *t.dalsiRok, rok, log, prepsat);
    };
    r.ukazLog = [this](const QStringList& log) { pridejLog(log); };
    // The register (and the whole program) works on in the new year: its
    // database opened, the parameters read from it, the register in January.
    const std::optional<QString> zaznam = ProvedRocniUzaverkuRegistru(*this, *MemoLog, r);
    // No value means the closing did not take place, so nothing in this window needs reloading.
    if (!zaznam) return;
    if (FormI01) FormI01->NactiI001(true);
    // Puts back the protocol captured before the year was switched, replacing whatever the log
    // window holds by now.
    MemoLog->setPlainText(*zaznam);
    // TI001.Rok is read again here, so the button is judged by the year now open and not by the
    // one just closed.
    btnRocUzaverka->setEnabled(FormH02 && FormH02->ArchivniRok(TI001.Rok));
    dokladyNacteny_ = false;
    PageControl1->setCurrentIndex(0);
    OpenDS1();
    nactiAktualni();
    NastavNadpis();
    ui::ShowMessage(txtUz("Byla provedena roční uzávěrka IM \rNastavte si v novém roce číselné řady !"));
}

// The annual closing both asset registers' windows run (assets/rocniuzaverka.h).
std::optional<QString> ProvedRocniUzaverkuRegistru(TFormH90& okno, QPlainTextEdit& memo, const TRocniUzaverkaRegistru& r)
{
    const int rok = r.rok;
    const QString dalsi = QString::fromUtf8("Během otvírání databáze roku %1 došlo k chybě !").arg(rok + 1);
    memo.clear();
    memo.appendPlainText(QString::fromUtf8("Otvírám databázi roku %1").arg(rok + 1));
    try {
        // A connection already open is reused. An exception is only written to the memo and the
        // log; the test below decides, so a failure with or without an exception ends in the same
        // message.
        if (!DataModule1->DBDalsiRok.connected()) DataModule1->OtevriDalsiRok();
    } catch (const std::exception& e) {
        memo.appendPlainText(QString::fromUtf8(e.what()));
        ZapisLog(r.rutina + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    if (!DataModule1->DBDalsiRok.connected()) {
        ui::ShowMessage(dalsi);
        return std::nullopt;
    }
    auto log = std::make_shared<QStringList>();
    TUkonKnihy u;
    u.rutina = r.rutina;
    u.tabulkaChyby = r.tabulka;
    u.kliceChyby = [] { return QString::fromUtf8("Zápis dat"); };
    u.zprava = QString::fromUtf8("Během roční uzávěrky %1 došlo k chybě !").arg(r.evidence);
    u.zmena = QString::fromUtf8("roční uzávěrka");
    u.popis = QString::number(rok);
    u.klice = QString::number(rok);
    // both years in one piece of work: the closed year is only read, the next
    // one replaced; the two commit together or not at all, and the program
    // stays in the closed year until they have
    u.dalsiRok = true;
    // Copied out of r so that the lambda holds its own values and no reference to the caller's
    // structure.
    const QString evidence = r.evidence;
    const auto prace = r.prace;
    u.prace = [rok, log, dalsi, evidence, prace](TTransakceKnihy& t) {
        // Stops the work by exception before prace can use a missing second database.
        if (!t.dalsiRok) throw TChybaKnihy(dalsi, QString());
        log->clear();
        // Handed to the register's work, which calls it if it has to ask; true means the user
        // agreed to overwrite the next year's data. The question is shown while the piece of work
        // is still running, and No is the preset answer.
        prace(t, *log, [evidence](int novyRok) {
            return ui::QuestionDefaultNo(QString::fromUtf8("POZOR ! V roce %1 se již pracovalo v evidenci %2 !\r").arg(novyRok).arg(evidence)
                                         + QString::fromUtf8("Opravdu chete přepsat data počátečním stavem ?"));
        });
    };
    if (!okno.ProvedUkon(u)) return std::nullopt;
    // The log goes into the memo first, so that the text captured on the next line includes it.
    if (r.ukazLog) r.ukazLog(*log);
    const QString zaznam = memo.toPlainText();
    // The other module windows show the year left: closed as the choice of
    // another year closes them, each asking about its entry.
    QVector<QPointer<QWidget>> okna;
    // The list is numbered from 1 up to and including PocetOken. The windows are gathered before
    // any is closed, so changes to the list during closing do not disturb the loop, and the
    // calling window is left out.
    for (int i = 1; i <= PocetOken; ++i)
        if (SeznamOken[i].Okno && SeznamOken[i].Okno != &okno) okna << SeznamOken[i].Okno;
    for (const QPointer<QWidget>& w : std::as_const(okna)) {
        // A window destroyed along with an earlier one reads as null through its QPointer and is
        // passed over.
        if (!w) continue;
        w->close();
        // Closing a widget may only hide it, so the object is deleted too; if the closing has
        // already destroyed it, the pointer is null and delete does nothing.
        delete w.data();
        // Lets waiting events be handled before the next window is closed.
        QCoreApplication::processEvents();
    }
    // The year changes only after the work has succeeded and the windows showing the old one have
    // been dealt with; closing 2024 opens 2025.
    if (FormH02) FormH02->OtevriRokFirmy(rok + 1);
    return zaznam;
}
