/*
 * Keeps one action in a_ and moves it between the database, the detail page and the write. nacti
 * fills a_, ukaz paints it, and prectiAkci with prectiUcastniky bring the typed values back before
 * a picking of persons or a write. upravy() decides whether the page may be typed into. While
 * zobrazuji_ is set, the handlers of the grid and of the centre fields do nothing, so painting is
 * not taken for typing. PripravZapis gives the service a copy of a_, and the number that comes
 * back through zapsana_ tells btnZapsatClick what to print.
 */
#include "books/bunkytabulky.h"
#include "payroll/formm17.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "books/vyber.h"
#include "payroll/formm11.h"
#include "payroll/tm001.h"
#include "payroll/zamestnanecsluzba.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/text/dates.h"

namespace {

QString T17(const char* t) { return QString::fromUtf8(t); }

// The connection is looked up at each call, so DataModule1 must exist before the window is made.
db::Database& firma17() { return DataModule1->pFIBDBData; }

// No date becomes an empty text, which ctiDatum17 reads back as no date, so showing and reading an
// unset date leaves it unset.
QString datum17(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The grid owns the new item, and setItem deletes the one that stood in the cell, so a repeated
// painting does not pile items up. setItem also sends cellChanged, which is why ukaz sets
// zobrazuji_ around its calls.
void bunka17(QTableWidget* g, int r, int c, const QString& t, bool upravitelna)
{
    auto* i = new QTableWidgetItem(t);
    if (!upravitelna) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    g->setItem(r, c, i);
}

// A date field: empty gives no date, a partly typed one is completed from
// today; false with the message when it is no date.
bool ctiDatum17(const QLineEdit* e, QDate& d, const char* chyba, QString& zprava)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) {
        d = {};
        return true;
    }
    // DoplnDatum has to come first: it completes the short form, and only the completed text is
    // read as a date.
    d = CtiZadaneDatum(DoplnDatum(t));
    if (!d.isValid()) zprava = T17(chyba);
    return d.isValid();
}

// An empty field is age 0, which ukaz shows as empty again. toInt clears ok for a text such as "30
// let", while "-5" converts well and is refused only by the test for a negative number. The
// message is set just on refusal.
bool ctiVek17(const QLineEdit* e, int& vek, QString& zprava)
{
    const QString t = e->text().trimmed();
    bool ok = true;
    vek = t.isEmpty() ? 0 : t.toInt(&ok);
    if (!ok || vek < 0) zprava = T17("Chybně zadaný věk osoby !");
    return ok && vek >= 0;
}

}   // namespace

TFormM17::TFormM17(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM17"));
    Tabulka = "M131";
    // The order matters: naplnSeznamy fills the two combo boxes that postavDetail and
    // postavPodminky create.
    postavDetail();
    naplnSeznamy();
}

// The position in this list is the column number, so the list must keep the order of the enum
// Sloupec. The name is compared in upper case: "stred" gives 4, the same as sStred.
int TFormM17::sloupec(const QString& nazev)
{
    static const QStringList sloupce = {QStringLiteral("CPRACOV"), QStringLiteral("PRIJMENI"), QStringLiteral("JMENO"),
                                        QStringLiteral("DATNAR"),  QStringLiteral("STRED"),    QStringLiteral("DATUMP"),
                                        QStringLiteral("UCAST"),   QStringLiteral("POZNAMKA2")};
    return int(sloupce.indexOf(nazev.toUpper()));
}

// Builds the page row by row. The two lambdas hold radek by reference and put their widget in the
// row it has at the call, so each ++radek closes a row. The order of creation is also the order of
// the Tab key.
void TFormM17::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    int radek = 0;
    auto edit = [&](const char* jmeno, int sloupec, int sirka = 1) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(e, radek, sloupec, 1, sirka);
        return e;
    };
    auto popisek = [&](const char* text, int sloupec) { g->addWidget(new QLabel(T17(text), TabList2), radek, sloupec); };
    popisek("Číslo akce", 0);
    EditCisloAkce = edit("DBEditCisloAkce", 1);
    EditCisloAkce->setReadOnly(true);
    // Tab passes over the number, which cannot be typed, but a click still gets into it, for
    // instance to copy it.
    EditCisloAkce->setFocusPolicy(Qt::ClickFocus);
    ++radek;
    popisek("Druh akce", 0);
    ComboBoxA201 = new QComboBox(TabList2);
    ComboBoxA201->setObjectName(QStringLiteral("ComboBoxA201"));
    g->addWidget(ComboBoxA201, radek, 1, 1, 3);
    ++radek;
    popisek("Název akce", 0);
    EditNazev = edit("DBEditNazev", 1, 3);
    ++radek;
    popisek("Datum / rozsah", 0);
    EditDatum = edit("DBEditDatum", 1);
    EditRozsah = edit("DBEditRozsah", 2, 2);
    ++radek;
    popisek("Místo konání", 0);
    EditMisto = edit("DBEditMisto", 1, 3);
    ++radek;
    popisek("Provede - jméno", 0);
    EditProvede = edit("DBEditProvede", 1, 3);
    ++radek;
    popisek("Poznámka", 0);
    MemoPoznamka = new QPlainTextEdit(TabList2);
    MemoPoznamka->setObjectName(QStringLiteral("DBMemoPoznamka"));
    MemoPoznamka->setMaximumHeight(50);
    // Without this Tab would write a tab character into the remark and the keyboard could not
    // leave the field by it.
    MemoPoznamka->setTabChangesFocus(true);
    g->addWidget(MemoPoznamka, radek, 1, 1, 3);
    ++radek;
    // radek goes in by reference, and the conditions continue in the same grid layout below the
    // rows already used.
    postavPodminky(g, radek);
    CRDBGridA21 = new QTableWidget(0, PocetSloupcu, TabList2);
    CRDBGridA21->setObjectName(QStringLiteral("CRDBGridA21"));
    // the captions of the participants' grid as the book's layout holds them
    CRDBGridA21->setHorizontalHeaderLabels({T17("Číslo"), T17("Příjmení"), T17("Jméno"), T17("Narozen"), T17("Středisko"),
                                            T17("Posl. účast"), T17("Účast"), T17("Poznámka")});
    CRDBGridA21->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(CRDBGridA21, 1);
    // cellChanged comes for each setItem too. Without the test of zobrazuji_ the first cell
    // painted by ukaz during editing would start prectiUcastniky, which would copy the texts still
    // standing in the rows from the previous painting over the participants just loaded into a_.
    connect(CRDBGridA21, &QTableWidget::cellChanged, this, [this](int, int) {
        if (!zobrazuji_ && upravy()) prectiUcastniky();
    });
}

// Each condition is a pair of fields, the lower bound in column 1 and the upper one in column 2.
// On return radek points to the first free row, so more rows can follow.
void TFormM17::postavPodminky(QGridLayout* g, int& radek)
{
    auto edit = [&](const char* jmeno, int sloupec) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(e, radek, sloupec);
        return e;
    };
    auto popisek = [&](const char* text, int sloupec) { g->addWidget(new QLabel(T17(text), TabList2), radek, sloupec); };
    g->addWidget(new QLabel(T17("Výběr účastníků"), TabList2), radek++, 0);
    popisek("Datum narození", 0);
    EditDatNar1 = edit("DBEditDatNar1", 1);
    EditDatNar2 = edit("DBEditDatNar2", 2);
    ++radek;
    popisek("Věk osoby", 0);
    EditVek1 = edit("DBEditVek1", 1);
    EditVek2 = edit("DBEditVek2", 2);
    ++radek;
    popisek("Datum posl. účasti", 0);
    EditDatPosl1 = edit("DBEditDatPosl1", 1);
    EditDatPosl2 = edit("DBEditDatPosl2", 2);
    ++radek;
    popisek("Středisko", 0);
    EditStred1 = edit("DBEditStred1", 1);
    EditStred2 = edit("DBEditStred2", 2);
    ++radek;
    popisek("Zařazení", 0);
    ComboBoxA229 = new QComboBox(TabList2);
    ComboBoxA229->setObjectName(QStringLiteral("ComboBoxA229"));
    g->addWidget(ComboBoxA229, radek, 1, 1, 2);
    CheckBoxOzn = new QCheckBox(T17("Označené osoby"), TabList2);
    CheckBoxOzn->setObjectName(QStringLiteral("CheckBoxOzn"));
    g->addWidget(CheckBoxOzn, radek, 3);
    ++radek;
    btnVyber = new QPushButton(T17("Vyber osoby"), TabList2);
    btnVyber->setObjectName(QStringLiteral("btnVyber"));
    g->addWidget(btnVyber, radek++, 3);
    connect(btnVyber, &QPushButton::clicked, this, [this] { btnVyberClick(); });
    // Both centre fields share one handler; the pointer passed to it tells which bound of a_
    // belongs to the field.
    for (QLineEdit* e : {EditStred1, EditStred2})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { strediskoOpusteno(e); });
}

// The text is shown and the code is kept as the item's data; ukaz and StartPorizeni find an item
// by that code and prectiAkci reads it back. Without a connection both boxes stay empty, so the
// code that selects an item must reckon with a count of 0.
void TFormM17::naplnSeznamy()
{
    if (!firma17().connected()) return;
    db::Transaction tr(firma17(), db::Transaction::ReadOnly);
    tr.start();
    for (const Prohlidky::Polozka& p : Prohlidky::DruhyAkci(tr)) ComboBoxA201->addItem(p.text, p.kod);
    for (const Prohlidky::Polozka& p : Prohlidky::Zarazeni(tr)) ComboBoxA229->addItem(p.text, p.kod);
}

// Gives 0 when the list has no record. Callers need no test of their own: nacti turns 0 into an
// empty action and tiskAkce prints nothing for it.
int64_t TFormM17::cisloSeznamu() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("CISLOAKCE")).toLongLong();
}

// Replaces a_ whole, participants included, so nothing of the action shown before can remain.
// Values typed and not yet written are lost by it, which is why DetailSetFocus does not call it
// during editing.
void TFormM17::nacti(int64_t cislo)
{
    if (!firma17().connected() || cislo <= 0) {
        a_ = {};
        return;
    }
    db::Transaction tr(firma17(), db::Transaction::ReadOnly);
    tr.start();
    a_ = Prohlidky::NactiAkci(tr, cislo);
}

// Paints a_ into the fields and the grid and ends with the access rights. ComboBoxA229 and
// CheckBoxOzn are not touched here; StartPorizeni sets them after this call, and a picking by
// btnVyberClick leaves them as the user chose.
void TFormM17::ukaz()
{
    zobrazuji_ = true;
    EditCisloAkce->setText(a_.cisloAkce > 0 ? QString::number(a_.cisloAkce) : QString());
    // The code is looked up in upper case. One that is not on the list selects the first item, and
    // an empty list gives -1, no selection.
    const int druh = ComboBoxA201->findData(a_.druh.toUpper());
    ComboBoxA201->setCurrentIndex(druh >= 0 ? druh : (ComboBoxA201->count() > 0 ? 0 : -1));
    EditNazev->setText(a_.nazev);
    EditDatum->setText(datum17(a_.datum));
    EditRozsah->setText(a_.rozsah);
    EditMisto->setText(a_.misto);
    EditProvede->setText(a_.provede);
    MemoPoznamka->setPlainText(a_.poznamka);
    EditDatNar1->setText(datum17(a_.datNar1));
    EditDatNar2->setText(datum17(a_.datNar2));
    EditVek1->setText(a_.vek1 > 0 ? QString::number(a_.vek1) : QString());
    EditVek2->setText(a_.vek2 > 0 ? QString::number(a_.vek2) : QString());
    EditDatPosl1->setText(datum17(a_.datPosl1));
    EditDatPosl2->setText(datum17(a_.datPosl2));
    EditStred1->setText(a_.stred1);
    EditStred2->setText(a_.stred2);
    // Row r of the grid is participant r of a_. prectiUcastniky relies on it, so the rows must not
    // be sorted or moved in the grid alone.
    CRDBGridA21->setRowCount(int(a_.ucastnici.size()));
    for (int r = 0; r < int(a_.ucastnici.size()); ++r) {
        const Prohlidky::Ucastnik& u = a_.ucastnici[size_t(r)];
        bunka17(CRDBGridA21, r, sCPracov, QString::number(u.cPracov), false);
        bunka17(CRDBGridA21, r, sPrijmeni, u.prijmeni, false);
        bunka17(CRDBGridA21, r, sJmeno, u.jmeno, false);
        bunka17(CRDBGridA21, r, sDatNar, datum17(u.datNar), false);
        bunka17(CRDBGridA21, r, sStred, u.stred, false);
        bunka17(CRDBGridA21, r, sDatumP, datum17(u.datumP), false);
        // Only these two columns can be edited, and just these two are read back by
        // prectiUcastniky. Another editable column would need its line there as well.
        bunka17(CRDBGridA21, r, sUcast, u.ucast, true);
        bunka17(CRDBGridA21, r, sPoznamka2, u.poznamka2, true);
    }
    if (CRDBGridA21->rowCount() > 0) CRDBGridA21->setCurrentCell(0, 0);
    zobrazuji_ = false;
    nastavPristup();
}

// Derives the access of the whole page from upravy(), so it has to run after each change of bF2 or
// bF9. When browsing, a click selects a whole row and no cell opens; when editing, single cells
// are selected and open at once.
void TFormM17::nastavPristup()
{
    const bool u = upravy();
    for (QLineEdit* e : {EditNazev, EditDatum, EditRozsah, EditMisto, EditProvede, EditDatNar1, EditDatNar2, EditVek1, EditVek2,
                         EditDatPosl1, EditDatPosl2, EditStred1, EditStred2})
        e->setReadOnly(!u);
    MemoPoznamka->setReadOnly(!u);
    ComboBoxA201->setEnabled(u);
    ComboBoxA229->setEnabled(u);
    CheckBoxOzn->setEnabled(u);
    btnVyber->setEnabled(u);
    CRDBGridA21->setSelectionBehavior(u ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    CRDBGridA21->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Copies the page into a_ and checks it. The first wrong field ends the reading with its message,
// and by then a_ holds part of the new values. That does no harm to what was typed, because the
// fields keep their text and the next call reads all of them again.
bool TFormM17::prectiAkci(QString& chyba)
{
    Prohlidky::Akce& a = a_;
    a.druh = ComboBoxA201->currentData().toString();
    a.nazev = EditNazev->text().trimmed();
    a.rozsah = EditRozsah->text().trimmed();
    a.misto = EditMisto->text().trimmed();
    a.provede = EditProvede->text().trimmed();
    a.poznamka = MemoPoznamka->toPlainText();
    a.stred1 = EditStred1->text().trimmed().toUpper();
    a.stred2 = EditStred2->text().trimmed().toUpper();
    a.vyberOzn = CheckBoxOzn->isChecked() ? 1 : 0;
    // The first item stands for no condition and is kept as an empty text; from index 1 on the
    // item's code is stored.
    a.tridaISP = ComboBoxA229->currentIndex() > 0 ? ComboBoxA229->currentData().toString() : QString();
    if (!ctiDatum17(EditDatum, a.datum, "Chybně zadané datum akce !", chyba)) return false;
    if (!ctiDatum17(EditDatNar1, a.datNar1, "Chybně zadané datum narození !", chyba)) return false;
    if (!ctiDatum17(EditDatNar2, a.datNar2, "Chybně zadané datum narození !", chyba)) return false;
    if (!ctiDatum17(EditDatPosl1, a.datPosl1, "Chybně zadané datum poslední účasti !", chyba)) return false;
    if (!ctiDatum17(EditDatPosl2, a.datPosl2, "Chybně zadané datum poslední účasti !", chyba)) return false;
    if (!ctiVek17(EditVek1, a.vek1, chyba) || !ctiVek17(EditVek2, a.vek2, chyba)) return false;
    // The service judges the action as a whole after the single fields were read. An empty message
    // means that it is accepted.
    chyba = Prohlidky::Kontrola(a);
    return chyba.isEmpty();
}

// Takes over the attendance and the remark only; the other columns come from the service and stay
// as they are in a_. The double bound keeps the index valid should the grid and the list differ in
// length.
void TFormM17::prectiUcastniky()
{
    for (int r = 0; r < CRDBGridA21->rowCount() && r < int(a_.ucastnici.size()); ++r) {
        a_.ucastnici[size_t(r)].ucast = TextBunky(CRDBGridA21, r, sUcast);
        a_.ucastnici[size_t(r)].poznamka2 = TextBunky(CRDBGridA21, r, sPoznamka2);
    }
}

// Checks a centre when its field is left. a_ serves as the memory of the last checked value, so an
// unchanged field opens no selection.
void TFormM17::strediskoOpusteno(QLineEdit* e)
{
    if (!upravy() || zobrazuji_) return;
    // the centre as it was before the field was changed
    QString& byl = e == EditStred1 ? a_.stred1 : a_.stred2;
    const QString kod = e->text().trimmed().toUpper();
    if (kod == byl) return;
    // Stored before the selection is called. Return and the later loss of focus can both send
    // editingFinished, and the second one then ends at the comparison above.
    byl = kod;
    // a list of centres is not one code; an empty field sets no condition
    if (kod.isEmpty() || kod.contains(QLatin1Char(',')) || !ZamestnanecSluzba::SeznamMaRadky(QStringLiteral("HC51"))) return;
    const TVybranaHodnota v = VyberHodnotu(kod, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), true);
    // A refused selection empties the field and the condition together, so no unconfirmed code
    // stays in either. setText does not send editingFinished, so this does not call the handler
    // again.
    byl = v.prijato ? v.hodnota.trimmed() : QString();
    e->setText(byl);
}

// Picks the participants anew. The conditions must be read into a_ first, since VyberOsoby takes
// them from there, and the list it returns takes the place of the whole former one.
void TFormM17::btnVyberClick()
{
    if (!upravy()) return;
    QString chyba;
    if (!prectiAkci(chyba)) return ui::ShowMessage(chyba);
    // Stays empty when the box is not checked, the personnel book is closed or it has no keys. The
    // keys come as one text: "'12','15'" is split at the comma and stripped of quotes to 12 and
    // 15, and a part that is no number is left out.
    QList<int> oznacene;
    if (CheckBoxOzn->isChecked())
        if (const TFormM11* k = OtevreneOkno<TFormM11>(); k && k->JsouKlice())
            for (const QString& x : k->seznamKlicu(QLatin1Char('\'')).split(QLatin1Char(','))) {
                bool ok = false;
                const int c = x.trimmed().remove(QLatin1Char('\'')).toInt(&ok);
                if (ok) oznacene << c;
            }
    {
        db::Transaction tr(firma17(), db::Transaction::ReadOnly);
        tr.start();
        a_.ucastnici = Prohlidky::VyberOsoby(tr, a_, oznacene, a_.tridaISP);
    }
    // Repaints the conditions too, so completed dates and centres turned to upper case appear as
    // they were used.
    ukaz();
    CRDBGridA21->setFocus();
}

// Reading while editing would overwrite the typed values with those of the database, so the action
// is loaded here only when browsing.
void TFormM17::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) {
        nacti(cisloSeznamu());
        ukaz();
    }
}

// The action is read again on the detail page, so what was typed and not written disappears. On
// the list page ukaz does not run, and nastavPristup has to be called separately to lock the
// fields.
void TFormM17::StartProhlizeni()
{
    if (PageControl1->currentIndex() == 1) {
        nacti(cisloSeznamu());
        ukaz();
    }
    nastavPristup();
}

void TFormM17::StartPorizeni()
{
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    if (bF2) {
        // A new action starts empty, with the next number of the payroll year shown in advance.
        // The number used after the write is the one the service returns in zapsano.
        a_ = {};
        db::Transaction tr(firma17(), db::Transaction::ReadOnly);
        tr.start();
        a_.cisloAkce = Prohlidky::DalsiCisloAkce(tr, TM001.Rok);
    } else {
        nacti(cisloSeznamu());
    }
    // Must precede the settings below, because ukaz chooses an item of ComboBoxA201 itself.
    ukaz();
    if (bF2) {
        ComboBoxA201->setCurrentIndex(ComboBoxA201->count() > 0 ? 0 : -1);
        // The second item is preset when there is one, so a new action starts with this condition
        // set; the first item would mean none.
        ComboBoxA229->setCurrentIndex(ComboBoxA229->count() > 1 ? 1 : (ComboBoxA229->count() > 0 ? 0 : -1));
        CheckBoxOzn->setChecked(false);
        EditNazev->setFocus();
    } else {
        const int i = ComboBoxA229->findData(a_.tridaISP);
        ComboBoxA229->setCurrentIndex(i >= 0 ? i : (ComboBoxA229->count() > 0 ? 0 : -1));
        CheckBoxOzn->setChecked(a_.vyberOzn != 0);
        CRDBGridA21->setFocus();
    }
}

// The participants are read before prectiAkci, because that one ends in the check of the whole
// action. chybaZap stops the write, and the fields keep their text for correction.
void TFormM17::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    QString chyba;
    prectiUcastniky();
    if (!prectiAkci(chyba)) {
        ui::ShowMessage(chyba);
        chybaZap = true;
    }
}

// Replaces the prepared piece of work by the service's own. The service gets a shared copy of a_,
// so later changes on the page do not reach it. The wrapped work writes to dokoncit by reference,
// so the caller's variable must live until the work has run.
void TFormM17::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    zapsana_ = 0;
    auto zapsano = std::make_shared<int64_t>(0);
    TUkonKnihy zapis = Prohlidky::UkonZapisu(std::make_shared<const Prohlidky::Akce>(a_), bF2, TM001.Rok, zapsano);
    // The whole of u is overwritten below, so these three values of the caller are carried over
    // first.
    zapis.zmena = u.zmena;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    // prace is a copy of the service's work; calling u.prace here would call this wrapper itself.
    // If the work throws, the lines after it are skipped, and the key, zapsana_ and dokoncit keep
    // their former values.
    u.prace = [this, prace, zapsano, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(*zapsano);
        zapsana_ = *zapsano;
        dokoncit = true;
    };
}

void TFormM17::btnZapsatClick(QObject* sender)
{
    zapsana_ = 0;
    TFormH90::btnZapsatClick(sender);
    // Editing still on means that the write did not finish, and no number means that nothing was
    // written; neither is printed. zapsana_ is cleared before the printing, so one write is
    // printed once.
    if (upravy() || zapsana_ <= 0) return;
    const int64_t cislo = zapsana_;
    zapsana_ = 0;
    // the action goes out with its participants at once, in preview
    tiskAkce(21, cislo);
}

void TFormM17::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // Other reports are left to the caller. For this one konecTisk is set even when there is
    // nothing to print.
    if (rname.trimmed().toUpper() != QLatin1String("TMZPROH1")) return;
    konecTisk = true;
    tiskAkce(zpus, cisloSeznamu());
}

void TFormM17::tiskAkce(int zpus, int64_t cislo)
{
    if (cislo <= 0) return;
    // The rows are loaded into memory and the transaction ends with its block, so it is not held
    // open while the report is shown. The job keeps only a pointer to this local table, valid
    // until the method returns.
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(firma17(), db::Transaction::ReadOnly);
        tr.start();
        Prohlidky::NactiTisk(tr, cislo, radky);
    }
    if (radky.IsEmpty()) return ui::ShowMessage(T17("Akce %1 nemá žádné účastníky !").arg(cislo));
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZPROH1");
    uloha.parametry = QStringList{uloha.nazev,        TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),
                                  TH002.Misto.str().trimmed(), TH002.PSC.str().trimmed(),   TH002.ICO.str().trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void RegistrujProhlidky()
{
    // Registering makes no window; TFormM17 is opened only when the otevri callback is run.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM17"),
        .tabulka = QStringLiteral("M131"),
        .prikaz = QStringLiteral("mnuProhlidky"),
        .titulek = QString::fromUtf8("Prohlídky, školení"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM17>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
