// The stock-movement window's commands on the document as a whole: cancel,
// close with the save question, save and load an unfinished document, the
// firm of the phone link, the print of a written document, and the copies
// the window keeps by itself ("doklad8" on losing the focus, "doklad9" when
// it goes). The files are the saved documents' set (stock/doklady/koncept.h)
// in the user's own folder.
#include <QDate>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/startup/formh02.h"
#include "stock/doklady/koncept.h"
#include "stock/pohyb/forms21.h"
#include "stock/forms01.h"
#include "stock/tisk/ramec.h"
#include "stock/tisk/tiskdokl.h"
#include "platform/programtime.h"

using namespace stock::pohyb;
namespace koncept = stock::doklady;

namespace {

QString txtK(const char* t) { return QString::fromUtf8(t); }

// Answers an empty string for a closed head table, an empty one or a missing field, so callers can
// test the result with isEmpty() and need no checks of their own.
QString textHlavy(MemTable& h, const char* pole)
{
    if (!h.isActive() || h.IsEmpty() || !h.hasField(QLatin1String(pole))) return {};
    return h.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

// Opens an edit only from Browse, so a head already being typed in keeps its values. The code
// below calls it before writing a head field and again after a save or a load.
void doEditace(MemTable& h)
{
    if (h.isActive() && !h.IsEmpty() && h.state() == MemTable::State::Browse) h.Edit();
}

} // namespace

// To be called once for a window: the slots are lambdas, which Qt cannot recognise as duplicates,
// so a second call would make one click run its command twice.
void TFormS21::PostavPrikazyDokladu()
{
    for (QPushButton* b : {btnZrusit, btnUlozit, btnNacist, btnTisk}) {
        b->setEnabled(true);
        b->setToolTip(QString());
    }
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(); });
    connect(btnUlozit, &QPushButton::clicked, this, [this] { btnUlozitClick(true); });
    connect(btnNacist, &QPushButton::clicked, this, [this] { btnNacistClick(); });
    connect(btnTisk, &QPushButton::clicked, this, [this] { btnTiskDokClick(); });
    // This button is looked up by its object name and may be absent; then nothing is connected and
    // the other commands work as before.
    if (auto* prevzit = findChild<QPushButton*>(QStringLiteral("btnPrevzitFirmu")))
        connect(prevzit, &QPushButton::clicked, this, [this] { btnNaplnFirmuClick(); });
}

// An empty string means there is no folder. Code that writes a file must test for it first, as
// UlozDokladDoSouboru() and FormDeactivate() do, or the path would be built without a folder.
QString TFormS21::SlozkaDokladu() const
{
    // Without the program's start (the window alone) there is no work folder to keep them in.
    if (!FormH02) return {};
    return koncept::SlozkaKonceptu(VratPracovniSlozku(), TH002.CU);
}

// ============================================================================ cancel and close

void TFormS21::btnZrusitClick()
{
    if (stav.zapis) {
        if (!dotazy.Otazka(txtK("Opravdu zrušit doklad ?"), false)) {
            PageControl1->setCurrentIndex(0);
            if (DBGrid2 && DBGrid2->isVisible()) DBGrid2->setFocus();
            return;
        }
        // An open edit of the head is given up before the document is emptied, so half-typed
        // values are not carried into the next step.
        if (pamet.S091.isActive() && pamet.S091.state() != MemTable::State::Browse) pamet.S091.Cancel();
        VyprazdniDoklad();
        UkazInfo1(2, txtK("Doklad zrušen"));
        // RezimZapis goes straight on to the next document in the same window; any other mode
        // reached here ends in Uvolni().
        if (stav.DruhZap == RezimZapis) StartPorizeni(false);
        else Uvolni();
        return;
    }
    // A correction: the written document stays as it was written.
    if (stav.DruhZap == RezimOprava && dotazy.Otazka(txtK("Ponechat původní doklad ?"), true)) {
        VyprazdniDoklad();
        Uvolni();
    }
}

// Tells whether the window may go: true lets it, false keeps it. The first question is about
// ending at all, the second, about saving, comes only when there are lines. A document with just
// NAZEVDO filled in gets the first question and nothing more.
bool TFormS21::PustitRozpracovany()
{
    // A window already being destroyed or let go agrees at once, without a question and without
    // reading its tables.
    if (zniceno_ || uvolneno_) return true;
    MemTable& radky = pamet.S092;
    // A new line the user has not yet given an item is nothing to lose.
    const bool rozepsany = radky.isActive() && radky.state() != MemTable::State::Browse
                           && !radky.FieldByName(QStringLiteral("CISLO")).AsString().trimmed().isEmpty();
    // With RecordCount() at 0, an open line with a blank CISLO gives false here, and the same line
    // with an item number typed in gives true.
    const bool maRadky = radky.isActive() && (radky.RecordCount() > 0 || rozepsany);
    // In the head only NAZEVDO counts as the user's work; without it and without lines the window
    // closes unasked.
    if (!maRadky && textHlavy(pamet.S091, "NAZEVDO").isEmpty()) return true;
    const QString co = stav.pprodej ? txtK("pokladní prodej") : txtK("pohyb zásob");
    if (!dotazy.Otazka(txtK("Opravdu ukončit ") + co + QStringLiteral(" ?"), false)) return false;
    if (!maRadky) return true;
    // Yes passes on the result of the save, No empties the document and lets the window go, and
    // anything else keeps the window with the document as it is.
    switch (ui::QuestionCancel(txtK("Uložit rozpracovaný doklad ?"))) {
    case ui::Yes:
        // Without a saved copy the window stays, so that nothing is lost.
        return UlozDokladDoSouboru(QString());
    case ui::No:
        VyprazdniDoklad();
        return true;
    default: return false;
    }
}

// ============================================================================ save and load

bool TFormS21::UlozDokladDoSouboru(const QString& soubor)
{
    QString cil = soubor;
    if (cil.isEmpty()) {
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("DialogUlozeni"));
        d.setWindowTitle(txtK("Uložení dokladu"));
        d.setLabelText(txtK("Zadejte název: "));
        // The offered name is made from the document number: DOKLAD 125 gives "doklad-125".
        // Without a number "doklad-" is left for the user to complete.
        d.setTextValue(QStringLiteral("doklad-") + textHlavy(pamet.S091, "DOKLAD"));
        if (SpustDialog(d) != QDialog::Accepted) return false;
        const QString nazev = d.textValue().trimmed();
        // The name is checked before it becomes part of a path. A refused name ends the save; the
        // dialog does not come back by itself.
        if (!koncept::PlatnyNazevKonceptu(nazev)) {
            dotazy.Oznameni(txtK("Název „") + nazev
                            + txtK("“ nelze použít: bez složek, nejvýše 60 znaků a jen znaky, které název souboru připouští !"));
            return false;
        }
        const QString slozka = SlozkaDokladu();
        if (slozka.isEmpty()) {
            dotazy.Oznameni(txtK("Doklad se nepodařilo uložit !"));
            return false;
        }
        cil = koncept::SouborKonceptu(slozka, nazev);
    }
    QString chyba;
    if (!koncept::UlozKoncept(pamet, cil, chyba)) {
        HlasChybu(QStringLiteral("S021"), QString(), QStringLiteral("TFormS21.btnUlozitClick"),
                  txtK("Doklad se nepodařilo uložit !"), chyba);
        // A failed save also has to leave the head open for editing, so the user can go on with
        // the document.
        doEditace(pamet.S091);
        return false;
    }
    doEditace(pamet.S091);
    ZobrazHlavu();
    return true;
}

// The result of the save decides only about the status message; the head's edit and the first page
// come back either way. Only a real click, zTlacitka true, moves the focus to DBGrid2.
void TFormS21::btnUlozitClick(bool zTlacitka)
{
    if (UlozDokladDoSouboru(QString())) UkazInfo1(2, txtK("Doklad uložen"));
    doEditace(pamet.S091);
    PageControl1->setCurrentIndex(0);
    if (zTlacitka && DBGrid2 && DBGrid2->isVisible()) DBGrid2->setFocus();
}

// Replaces the document with the one in the file and then brings the window in line with it: the
// tables first, then the terms of the movement type, then the head from its copy. False means the
// load failed and the user has already been told.
bool TFormS21::NactiDokladZeSouboru(const QString& soubor)
{
    QString chyba;
    // Each place here that calls DBEditExit() from code clears value1 beforehand; keep the two
    // together.
    value1.clear();
    if (!koncept::NactiKoncept(pamet, soubor, chyba)) {
        HlasChybu(QStringLiteral("S021"), QString(), QStringLiteral("TFormS21.btnNacistClick"), chyba, chyba);
        return false;
    }
    // The movement type's terms as if its edit were left; the head keeps the
    // values the file holds.
    const QByteArray hlava = pamet.S091.saveData();
    doEditace(pamet.S091);
    DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    stav.nactenTypDP = stav.S003.Typ.str().trimmed();
    // The edit is left before loadData() replaces the table's content, so no pending record is in
    // the way.
    if (pamet.S091.state() != MemTable::State::Browse) pamet.S091.Cancel();
    pamet.S091.loadData(hlava);
    pamet.S091.First();
    doEditace(pamet.S091);
    if (pamet.S096.RecordCount() > 0) DBGrid4->setFixedHeight(dbg4);
    // The handler of a posted line is run once by hand for the whole loaded set, as
    // mnuS092_1Click() does after its bulk fill.
    S092AfterPost();
    ZobrazHlavu();
    if (stav.pprodej) DBGrid1->setFocus();
    else if (QLineEdit* e = pole.value(QStringLiteral("DP"))) e->setFocus();
    AktualizujProdavajiciho(false);
    return true;
}

// The head is finished even when no file was chosen or the load failed; the renumbering and the
// date question come only with nacteno true. All of this needs stav.zapis and a head record.
void TFormS21::btnNacistClick()
{
    const QString soubor = ui::ChooseFile(txtK("Načíst doklad ze souboru"), SlozkaDokladu() + QLatin1Char('/'),
                                          txtK("Doklady (*.091)"));
    bool nacteno = false;
    if (!soubor.isEmpty()) nacteno = NactiDokladZeSouboru(soubor);
    try {
        MemTable& h = pamet.S091;
        if (stav.zapis && h.isActive() && !h.IsEmpty()) {
            if (nacteno) sluzba->PrecislujNacteny();
            const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
            const QDate dnes = programtime::today();
            // An empty date is not asked about. A file dated 3 May and loaded on 5 May brings the
            // question, one dated 5 May does not.
            if (nacteno && datum.isValid() && datum != dnes
                && dotazy.Otazka(txtK("POZOR ! Načtený doklad je staršího data (") + datum.toString(QStringLiteral("dd.MM.yyyy"))
                                     + txtK(") !\rNastavit v dokladu aktuální datum ?"),
                                 true)) {
                doEditace(h);
                h.FieldByName(QStringLiteral("DATUM")).setAsDate(dnes);
                value1.clear();
                // Setting the date from code does not leave its field, so the exit is called by
                // hand and its steps run as after typing.
                DBEditExit(QStringLiteral("DATUM"), QStringLiteral("DBEdit3"));
            }
            doEditace(h);
            ZobrazHlavu();
        }
    } catch (const std::exception& x) {
        // The error is reported here because an exception must not leave a slot and pass into Qt's
        // event loop.
        HlasChybu(QStringLiteral("S021"), QString(), QStringLiteral("TFormS21.btnNacistClick"),
                  txtK("Doklad se nepodařilo načíst !"), QString::fromUtf8(x.what()));
    }
}

// ============================================================================ firm, print, copies

void TFormS21::btnNaplnFirmuClick()
{
    auto* firmy = findChild<QListWidget*>(QStringLiteral("ListBoxTelU"));
    if (!firmy || !firmy->currentItem() || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    doEditace(pamet.S091);
    pamet.S091.FieldByName(QStringLiteral("NAZEVDO")).setAsString(firmy->currentItem()->text().trimmed());
    // The new name is shown before the exit of NAZEVDO runs, so the field and the table agree by
    // then.
    ZobrazHlavu();
    value1.clear();
    DBEditExit(QStringLiteral("NAZEVDO"), QStringLiteral("DBEdit5"));
}

// In a till sale the button leads to VkladVyber() instead of a print. Otherwise the print needs
// the frame of FormS01, and without that window nothing happens.
void TFormS21::btnTiskDokClick()
{
    if (stav.pprodej) {
        VkladVyber();
        return;
    }
    if (!FormS01) return;
    bool cislo = false;
    const int64_t dalsi = textHlavy(pamet.S091, "DOKLAD").toLongLong(&cislo);
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogTiskuDokladu"));
    d.setWindowTitle(txtK("Tisk skladového dokladu"));
    d.setLabelText(txtK("Zadej číslo dokladu"));
    // The number offered is the one before the document being entered: DOKLAD 125 offers 124. Text
    // that is no positive number counts as 1 and offers 0.
    d.setTextValue(QString::number((cislo && dalsi > 0 ? dalsi : 1) - 1));
    if (SpustDialog(d) == QDialog::Accepted) {
        // The print reads the number bound and refuses anything but one.
        const QString c = d.textValue().trimmed();
        stock::TiskDokl(FormS01->Ramec(), c, c, 21, 1, false);
    }
    if (DBGrid2 && DBGrid2->isVisible() && DBGrid2->isEnabled()) DBGrid2->setFocus();
}

// Each loss of focus writes over the same "doklad8", so it holds only the latest state. A failure
// goes to the log alone, since a message here would come up whenever the user switches windows.
void TFormS21::FormDeactivate()
{
    if (zniceno_ || uvolneno_ || !pamet.S091.isActive()) return;
    const QString slozka = SlozkaDokladu();
    if (slozka.isEmpty()) return;
    QString chyba;
    if (!koncept::UlozKopiiKonceptu(pamet, koncept::SouborKonceptu(slozka, QStringLiteral("doklad8")), chyba))
        ZapisLog(QStringLiteral("TFormS21.FormDeactivate: ") + chyba);
}
