/*
 * Runs the events page, where the list of events sits in DatH034 and the event shown or edited is
 * a one-row copy in P034, with its documents in P039. OtevriUdalosti fills the list, NactiUdalost
 * copies its current row and loads the documents, and zobrazUdalost puts the copy into the input
 * fields, so they have to run in that order. Choosing a firm or a contact changes only P034, and
 * the document buttons change only P039 and raise dokumentyZmeneny. The ID2 keys of marked events
 * are kept in H034key, apart from the list, so reloading it does not lose them.
 */
#include "addresses/formh32.h"
#include <QGuiApplication>
#include "addresses/formh32_p.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include "platform/procesy.h"
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"

// The events page: the events of all firms, the event edited there, marks.

// ============================================================================ the events page

void TFormH32::NastavFiltrUdalosti(int polozka)
{
    // The page is prepared before its widgets are touched. A filter outside 0 to 3 then leaves the
    // filter, the button and the list as they were.
    pripravDetail();
    if (polozka < 0 || polozka > 3) return;
    filtrUdalosti = polozka;
    if (QAbstractButton* b = RadioGroupUdalosti->button(polozka)) b->setChecked(true);
    OtevriUdalosti();
}

// idH034 is a request for one reload: a value above 0 names the event to stand on, and 0 means the
// current one. With the list on ID 57, 57 is noted, the rows are replaced, 57 is located and
// idH034 returns to 0. First() gives the position to fall back on when the filter no longer shows
// that event.
void TFormH32::OtevriUdalosti()
{
    pripravDetail();
    // The list stands on the same event afterwards (or on the one just written).
    if (idH034 == 0 && !DatH034.IsEmpty() && DatH034.hasField(QStringLiteral("ID")))
        idH034 = DatH034.FieldByName(QStringLiteral("ID")).AsInt64();
    try {
        DatH034.DisableControls();
        sluzba.NactiUdalosti(DatH034, filtrUdalosti, poradiUdalosti);
        DatH034.First();
        if (idH034 > 0) DatH034.Locate(QStringLiteral("ID"), idH034);
        idH034 = 0;
        DatH034.EnableControls();
    } catch (const db::DbError& e) {
        // A load that failed skipped the lines above, so the controls are released here. idH034
        // keeps its value, and the next reload still looks for that event.
        if (DatH034.ControlsDisabled()) DatH034.EnableControls();
        ui::ErrorBox(e.text());
    }
}

// A click on NAZEV orders by NAZEV, and a Shift click on DATUM then gives NAZEV, DATUM. A Shift
// click on a column already in the order makes it the only one. During editing the click is
// ignored, because it would reload the list.
void TFormH32::TitulekUdalostiClick(int sloupec)
{
    auto* m = qobject_cast<MemTableModel*>(GridUdalosti->model());
    if (!m || sloupec < 0 || upravy()) return;
    const QString pole = m->fieldName(sloupec).toUpper();
    if (pole.isEmpty()) return;
    // With Shift the column follows those the order holds; else it alone orders.
    if ((QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) && !poradiUdalosti.contains(pole)) poradiUdalosti << pole;
    else poradiUdalosti = QStringList{pole};
    OtevriUdalosti();
}

void TFormH32::UdalostDvojklik()
{
    if (upravy() || DatH034.IsEmpty() || !DatH034.isActive()) return;
    const QString nazev = DatH034.FieldByName(QStringLiteral("NAZEV")).AsString();
    if (nazev.trimmed().isEmpty() || !pFIBDataSet1->Active()) return;
    // The firm is searched by its name in the firms currently opened. If it is not among them, the
    // page does not change.
    if (!pFIBDataSet1->Locate(QStringLiteral("NAZEV"), {nazev})) return;
    PageControl1->setCurrentIndex(1);
}

void TFormH32::NactiUdalost()
{
    pripravDetail();
    // The fields are defined once, on first use: the columns of H034 and then the names shown
    // beside its codes. Later calls only empty the rows.
    if (P034.fieldCount() == 0) {
        if (!NaplnFieldDefs(P034, QStringLiteral("H034"))) return;
        P034.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
        P034.addField(QStringLiteral("NazevCKP"), MemFieldType::String, 40);
        for (const char* n : {"NAZEVTYP", "NAZEVODP", "NAZEVOZ", "UZIVATEL"})
            P034.addField(QString::fromLatin1(n), MemFieldType::String, 30);
    }
    if (!P034.isActive()) P034.Open();
    // An edit left open is cancelled before the table is emptied.
    if (P034.state() != MemTable::State::Browse) P034.Cancel();
    P034.EmptyTable();
    if (!DatH034.IsEmpty() && DatH034.isActive()) {
        P034.Append();
        KopirujVetu(P034, DatH034);
        P034.Post();
    }
    // The documents are about to be read again, so earlier changes to them no longer count.
    dokumentyZmeneny = false;
    try {
        // With no event the key is 0. A failed read is reported, and the event itself is still
        // shown.
        sluzba.NactiDokumenty(P034.IsEmpty() ? 0 : P034.FieldByName(QStringLiteral("ID2")).AsInt64(), P039);
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
    }
    zobrazUdalost();
}

void TFormH32::zobrazUdalost()
{
    // The Insert state is tested apart from the row count, so that the preset values of a new
    // event show before its row is posted.
    for (auto it = poleUdalosti.constBegin(); it != poleUdalosti.constEnd(); ++it)
        it.value()->setText((P034.isActive() && !P034.IsEmpty()) || P034.state() == MemTable::State::Insert
                                ? P034.FieldByName(it.key()).AsString() : QString());
}

void TFormH32::VyberFirmuUdalosti()
{
    pripravDetail();
    if (P034.state() == MemTable::State::Browse) P034.Edit();
    // The search text gets a leading sign by its length: "NO" becomes "$NO", "NOV" becomes "#NOV",
    // and a text starting with + goes unchanged.
    QString text = P034.FieldByName(QStringLiteral("NAZEV")).AsString().toUpper();
    if (text.isEmpty()) return;
    // Two letters search names starting with them, more names containing them.
    if (!text.startsWith(QLatin1Char('+'))) text.prepend(text.size() < 3 ? QLatin1Char('$') : QLatin1Char('#'));
    // 9 is the starting value, and only a result below 2 is taken as a chosen row. A look-up that
    // throws before setting it therefore changes no firm number.
    uint8_t stav = 9;
    try {
        VyberZCiselniku(P034, QStringLiteral("NAZEV"), QStringLiteral("NAZEV"), QStringLiteral("H031"), text, false, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    MemTable& c = FormC01().pFIBDataSetC;
    if (stav < 2 && c.hasField(QStringLiteral("CISLO"))) {
        const int cislo = c.FieldByName(QStringLiteral("CISLO")).AsInteger();
        P034.FieldByName(QStringLiteral("CISLO")).setAsInteger(cislo);
        vyberKontaktUdalosti(cislo);
    }
    zobrazUdalost();
}

// A firm with contacts: the event's contact is chosen among them.
void TFormH32::vyberKontaktUdalosti(int cislo)
{
    pripravDetail();
    int pocet = 0;
    try {
        pocet = sluzba.PocetKontaktu(cislo);
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
        return;
    }
    // Without contacts there is nothing to choose from, and no list is opened.
    if (pocet == 0) return;
    uint8_t stav = 9;
    try {
        VyberZCiselniku(P034, QStringLiteral("CKP"), QStringLiteral("CKP"), QStringLiteral("H033"),
                        TSluzbaAdresare::DotazKontaktu(), true, stav,
                        QVariantMap{{QStringLiteral("CISLO"), cislo}});
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    MemTable& k = FormC01().pFIBDataSetC;
    if (stav < 2 && k.hasField(QStringLiteral("JMENO")))
        P034.FieldByName(QStringLiteral("NazevCKP")).setAsString(k.FieldByName(QStringLiteral("JMENO")).AsString());
}

// Marks the current event, or unmarks it when its ID2 is already in H034key. The list then moves
// one row on, so repeated calls mark a run of events; on the last row it stays.
void TFormH32::OznacUdalost()
{
    pripravDetail();
    if (DatH034.IsEmpty()) return;
    const QString id2 = DatH034.FieldByName(QStringLiteral("ID2")).AsString();
    if (H034key.contains(id2)) H034key.removeAll(id2);
    else {
        H034key << id2;
        H034key.sort();
    }
    if (DatH034.RecNo() < DatH034.RecordCount()) DatH034.Next();
}

void TFormH32::UkazUkoly()
{
    pripravDetail();
    // Changing the filter reloads the list, so it is refused while something is being edited.
    if (upravy()) return;
    PageControl1->setCurrentIndex(2);
    NastavFiltrUdalosti(0);
}

// ---- the documents of an event

void TFormH32::postavDokumenty(QVBoxLayout* l)
{
    auto* g = new QGroupBox(S("Dokumenty"), strUdalosti_);
    auto* gl = new QHBoxLayout(g);
    if (P039.fieldCount() == 0) NaplnFieldDefs(P039, QStringLiteral("H039"));
    if (!P039.isActive()) P039.Open();
    GridP039 = new QTableView(g);
    GridP039->setObjectName(QStringLiteral("GridP039"));
    GridP039->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* m = new MemTableModel(&P039, GridP039);
    // The grid only shows the documents. Changes go through the buttons, which also raise
    // dokumentyZmeneny.
    m->setReadOnly(true);
    m->setColumns({QStringLiteral("TEXT"), QStringLiteral("SOUBOR")});
    GridP039->setModel(m);
    gl->addWidget(GridP039, 1);
    auto* b = new QVBoxLayout;
    btnDokPridej = new QPushButton(S("Přidej"), g);
    btnDokOprav = new QPushButton(S("Oprav"), g);
    btnDokZrus = new QPushButton(S("Zruš"), g);
    for (auto [t, j] : {std::pair{btnDokPridej, "btnDokPridej"}, std::pair{btnDokOprav, "btnDokOprav"},
                        std::pair{btnDokZrus, "btnDokZrus"}}) {
        t->setObjectName(QString::fromLatin1(j));
        b->addWidget(t);
    }
    b->addStretch();
    gl->addLayout(b);
    l->addWidget(g);
    connect(btnDokPridej, &QPushButton::clicked, this, [this] { btnDokPridejClick(); });
    connect(btnDokOprav, &QPushButton::clicked, this, [this] { btnDokOpravClick(); });
    connect(btnDokZrus, &QPushButton::clicked, this, [this] { btnDokZrusClick(); });
    connect(GridP039, &QTableView::doubleClicked, this, [this] {
        if (!P039.IsEmpty()) procesy::OtevriDokument(P039.FieldByName(QStringLiteral("SOUBOR")).AsString());
    });
}

namespace {

// The description of a document asked in the input box.
bool zadejPopis(QWidget* rodic, const QString& titulek, QString& popis)
{
    // popis is both the offered text and the result, and it is changed only when the dialog is
    // accepted.
    QInputDialog d(rodic);
    d.setObjectName(QStringLiteral("PopisDokumentu"));
    d.setWindowTitle(titulek);
    d.setLabelText(S("Zadej popis"));
    d.setTextValue(popis);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    popis = d.textValue();
    return true;
}

} // namespace

void TFormH32::btnDokPridejClick()
{
    if (!upravy() || P034.IsEmpty()) return;
    const QString soubor = ui::ChooseFile(S("Přidat dokument k události"), QDir::homePath(), S("Všechny soubory (*)"));
    if (soubor.isEmpty()) return;
    // The offered description is the file name without its last suffix: "smlouva.v2.pdf" gives
    // "smlouva.v2".
    QString popis = QFileInfo(soubor).completeBaseName();
    if (!zadejPopis(this, S("Popis dokumentu"), popis)) return;
    P039.Append();
    // The copy brings over the event's values, its own TEXT among them, so the description and the
    // path must be set after it.
    KopirujVetu(P039, P034);
    // The description is cut to the column's width; with a width of 50, a text of 60 characters
    // keeps the first 50. A size of 0 means no limit.
    P039.FieldByName(QStringLiteral("TEXT")).setAsString(popis.left(P039.FieldByName(QStringLiteral("TEXT")).def().size > 0
                                                                       ? P039.FieldByName(QStringLiteral("TEXT")).def().size
                                                                       : popis.size()));
    P039.FieldByName(QStringLiteral("SOUBOR")).setAsString(soubor);
    P039.Post();
    // Without this flag PripravZapis hands over a null pointer instead of P039, and the change
    // would not be written with the event.
    dokumentyZmeneny = true;
}

void TFormH32::btnDokOpravClick()
{
    if (!upravy() || P039.IsEmpty()) return;
    QString popis = P039.FieldByName(QStringLiteral("TEXT")).AsString();
    if (!zadejPopis(this, S("Oprava popisu dokumentu"), popis)) return;
    P039.Edit();
    P039.FieldByName(QStringLiteral("TEXT")).setAsString(popis);
    P039.Post();
    dokumentyZmeneny = true;
}

void TFormH32::btnDokZrusClick()
{
    if (!upravy() || P039.IsEmpty()) return;
    if (!ui::Question(S("Opravdu zrušit odkaz na dokument ?"))) return;
    // Only the row in P039 goes; the file on the disk is not touched here.
    P039.Delete();
    dokumentyZmeneny = true;
}
