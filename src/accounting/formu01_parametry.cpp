// The accounting parameter window: its tabs and edits built from the field
// table, their filling from the rows, the edits that take the entry colour,
// what an edit does when left (account completion, the tax offices), the next
// numbers of the general-document series, the EET controls, and the save,
// cancel and close.
#include "accounting/formu01_parametry.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>
#include "accounting/formu01.h"
#include "books/formc01.h"
#include "books/formh90.h"
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "books/vyber.h"
#include "documents/obchod/eet.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "shared/records/tu001.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

using namespace parametryu;

namespace {

// The code typed into the edit checked against its list by the value picker:
// a known code stays, any other opens the list for the user to choose from.
// True when a row was found or chosen; the picker's list then stands on it
// and the edit holds its code. False when the list is empty (`prazdny`) or
// left without a choice: the edit keeps what was typed.
bool vyberKod(QLineEdit* edit, const QString& klic, const QString& seznam, const QString& dotaz, bool& prazdny)
{
    // A one-row memory table stands in for a record: the typed code goes in under `klic`, and
    // after the picker has run the resulting code is read back from the same field.
    MemTable t;
    t.addField(klic, MemFieldType::String, 10);
    t.Open();
    t.Append();
    t.FieldByName(klic).setAsString(edit->text().trimmed());
    // Starts at 9, which counts neither as success nor as an empty list, so a picker that leaves
    // it alone makes the function return false. 0 and 1 are the two successes, 3 is the empty
    // list.
    uint8_t stav = 9;
    VyberZCiselniku(t, klic, klic, seznam, dotaz, false, stav);
    prazdny = stav == 3;
    if (stav != 0 && stav != 1) return false;
    edit->setText(t.FieldByName(klic).AsString().trimmed());
    return true;
}

// A column of the row the picker's list stands on.
QString zVyberu(const char* sloupec)
{
    // The list belongs to the shared FormC01, so a column has to be read straight after vyberKod
    // returned true, before another pick moves or replaces it. A column the list doesn't have
    // reads as empty text.
    MemTable& l = FormC01().pFIBDataSetC;
    return l.hasField(QLatin1String(sloupec)) ? l.FieldByName(QLatin1String(sloupec)).AsString().trimmed() : QString();
}

// Entered edits of these tabs and groups are trimmed and coloured.
bool barevnaPole(const PoleParametru& p)
{
    // Tabs, groups and columns are matched byte for byte with the field table. A tab or group
    // renamed there must be renamed here too, or its edits lose the trimming and the colour.
    static const char* const zalozky[] = {"Závazky", "Pohledávky", "Banky", "Roční závěrka"};
    static const char* const skupiny[] = {"Číselné řady obecných dokladů", "Účetní výkazy"};
    static const char* const sloupce[] = {"KODFU", "KODUZPRAC", "OZNACMISTA", "UPOMSPLAT", "UPOMTEXTPRVNI", "UZNANIDEN"};
    // Tested before the lists, so a memo is refused even when it sits on one of the coloured tabs.
    if (p.druh == DruhPole::Memo) return false;
    for (const char* z : zalozky)
        if (qstrcmp(z, p.zalozka) == 0) return true;
    for (const char* g : skupiny)
        if (qstrcmp(g, p.skupina) == 0) return true;
    // Single fields from other tabs, matched by column name alone, whichever of the two tables
    // they belong to.
    for (const char* s : sloupce)
        if (qstrcmp(s, p.sloupec) == 0) return true;
    return false;
}

// The position is both the radio button's id and the number stored in WEB_PROHLIZEC: 0 is the
// preset browser, 2 is Google Chrome. A new browser goes at the end, since inserting one earlier
// would change the meaning of rows already saved.
const char* const prohlizece[] = {"Přednastavený", "Microsoft Edge", "Google Chrome", "Mozilla Firefox", "Opera",
                                  "Internet Explorer"};

// The windows that apply the accounting settings again when told (the cash
// book, the stock movement and its cash-sale and correction variants).
constexpr const char* oknaParametru[] = {"FormU14", "FormS21", "FormS22", "FormS23", "FormS24"};

} // namespace

// Builds the window without values. Nacti has to be called before it is shown, with the rows of
// FormU01 already read, as EditU001 does.
TNastaveniUcetnictvi::TNastaveniUcetnictvi(QWidget* parent)
    : TDialogNastaveni(parent, QStringLiteral("FormU01"), QStringLiteral("Účetnictví - nastavení parametrů"))
{
    postavOkno(Zalozky(), Pole().size(), Tlacitka::Nahore);
}

// Goes through the whole field table, takes the fields of this tab and starts a new form whenever
// the group name changes. The fields of one group must therefore stand together in the table; a
// group interrupted by another would appear twice.
QWidget* TNastaveniUcetnictvi::vytvorZalozku(const char* zalozka)
{
    auto* obsah = new QWidget;
    auto* sloupec = new QVBoxLayout(obsah);
    const QString tab = QString::fromUtf8(zalozka);
    // Stays null on a plain tab, where each group becomes a framed box; on a tab with inner tabs
    // each group becomes a page instead.
    QTabWidget* vnitrni = nullptr;
    if (VnitrniZalozky(tab)) {
        vnitrni = new QTabWidget(obsah);
        vnitrni->setObjectName(QStringLiteral("PageControl2"));
        sloupec->addWidget(vnitrni);
    }
    QString skupina;
    QFormLayout* form = nullptr;
    for (const PoleParametru& p : Pole()) {
        if (tab != QString::fromUtf8(p.zalozka)) continue;
        const QString g = QString::fromUtf8(p.skupina);
        // The test for a missing form matters when the first field has an empty group: its name
        // equals the initial `skupina`, and no form would be made for it.
        if (!form || skupina != g) {
            skupina = g;
            if (vnitrni) {
                auto* stranka = new QWidget;
                form = new QFormLayout(stranka);
                vnitrni->addTab(stranka, g);
            } else {
                auto* box = new QGroupBox(g, obsah);
                form = new QFormLayout(box);
                sloupec->addWidget(box);
            }
        }
        QWidget* w = vytvorEdit(p, QStringLiteral("DBEdit_U00"));
        // The cast is used unchecked, so the Heslo flag belongs only on a field whose editor is a
        // QLineEdit.
        if (p.priznaky & Heslo) qobject_cast<QLineEdit*>(w)->setEchoMode(QLineEdit::Password);
        auto* popis = new QLabel(QString::fromUtf8(p.popis), w->parentWidget());
        popis->setBuddy(w);
        const QString sl = QString::fromLatin1(p.sloupec);
        if (p.tabulka == '1' && sl.startsWith(QLatin1String("KNIHAU"))) {
            // the book with the next number of its series beside it
            auto* radek = new QHBoxLayout;
            radek->addWidget(w);
            radek->addWidget(new QLabel(QStringLiteral("Aktuální číslo")));
            auto* cislo = new QLineEdit;
            cislo->setReadOnly(true);
            cislo->setFocusPolicy(Qt::NoFocus);
            // The last digit of the column is the series number, counted from 1: KNIHAU2 gives i =
            // 2, the object name EditCislo2 and the slot cisla_[1].
            const int i = sl.right(1).toInt();
            cislo->setObjectName(QStringLiteral("EditCislo") + QString::number(i));
            cisla_[size_t(i - 1)] = cislo;
            radek->addWidget(cislo);
            form->addRow(popis, radek);
        } else {
            form->addRow(popis, w);
        }
        if (p.priznaky & Reality) {
            // the real-estate books only with their database
            const bool ukaz = DataModule1 && DataModule1->DBReal.connected();
            // The label is hidden with its edit, otherwise it would be left alone in the form.
            w->setVisible(ukaz);
            popis->setVisible(ukaz);
        }
    }
    if (tab == QStringLiteral("DPH")) {
        auto* box = new QGroupBox(QStringLiteral("Web prohlížeč"), obsah);
        box->setObjectName(QStringLiteral("RadioGroupWeb"));
        auto* l = new QVBoxLayout(box);
        // Created only with the DPH tab, yet naplnEdity and Uloz use it without a null check, so
        // that tab has to be built before either of them runs.
        RadioGroupWeb = new QButtonGroup(this);
        int i = 0;
        for (const char* n : prohlizece) {
            auto* b = new QRadioButton(QString::fromUtf8(n), box);
            RadioGroupWeb->addButton(b, i++);
            l->addWidget(b);
        }
        // idClicked comes from the user's click and not from setChecked, so filling the window
        // does not report the browser as changed.
        connect(RadioGroupWeb, &QButtonGroup::idClicked, this, [this](int) { zmena(nullptr); });
        sloupec->addWidget(box);
    }
    // Comes after the loop over the fields, because the EET controls look up edits of this tab by
    // column and disable some of them at once.
    if (tab == QStringLiteral("EET")) pridejOvladaniEET(sloupec, obsah);
    sloupec->addStretch(1);
    return svitek(obsah);
}

void TNastaveniUcetnictvi::pridejOvladaniEET(QVBoxLayout* sloupec, QWidget* obsah)
{
    auto* box = new QGroupBox(QStringLiteral("Nastavení EET"), obsah);
    auto* l = new QHBoxLayout(box);
    btnBezneNastaveniEET = new QPushButton(QStringLiteral("Běžné nastavení"), box);
    btnNactiCU1 = new QPushButton(QStringLiteral("Načíst z PC1"), box);
    btnTestEET = new QPushButton(QStringLiteral("Test nastavení EET"), box);
    btnBezneNastaveniEET->setObjectName(QStringLiteral("btnBezneNastaveniEET"));
    btnNactiCU1->setObjectName(QStringLiteral("btnNactiCU1"));
    btnTestEET->setObjectName(QStringLiteral("btnTestEET"));
    // The standard settings and the test belong to the EET client, which is not
    // part of this program yet: shown, not offered.
    btnBezneNastaveniEET->setEnabled(false);
    btnTestEET->setEnabled(false);
    CheckBoxHeslo = new QCheckBox(QStringLiteral("Ukázat heslo"), box);
    CheckBoxHeslo->setObjectName(QStringLiteral("CheckBoxHeslo"));
    for (QWidget* w : {static_cast<QWidget*>(btnBezneNastaveniEET), static_cast<QWidget*>(btnNactiCU1),
                       static_cast<QWidget*>(btnTestEET), static_cast<QWidget*>(CheckBoxHeslo)})
        l->addWidget(w);
    static const char* const certifikaty[] = {"Kořenový certifikát ...", "Certifikát poplatníka ...",
                                             "Certifikát GFŘ ..."};
    // The button's index is all that vyberCertifikat gets; the captions here must keep the order
    // of its column, suffix and filter tables.
    for (int i = 0; i < 3; ++i) {
        btnCertifikat[size_t(i)] = new QPushButton(QString::fromUtf8(certifikaty[i]), box);
        btnCertifikat[size_t(i)]->setObjectName(QStringLiteral("btnCert") + QString::number(i + 1));
        l->addWidget(btnCertifikat[size_t(i)]);
        connect(btnCertifikat[size_t(i)], &QPushButton::clicked, this, [this, i] { vyberCertifikat(i); });
    }
    l->addStretch(1);
    sloupec->addWidget(box);
    // Decided by the year of the firm's record when the tab is built. The notice goes in at
    // position 0, above all groups of the page, and the remaining EET fields stay editable.
    if (EETZrusenaVRoce(TU001.Rok)) {
        // The registration ended by law before this year: said on the page,
        // and its start date and mode, which switch it on, are not offered.
        auto* zruseno = new QLabel(TextZruseniEET(), obsah);
        zruseno->setObjectName(QStringLiteral("LabelZruseniEET"));
        zruseno->setWordWrap(true);
        zruseno->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
        sloupec->insertWidget(0, zruseno);
        for (const char* s : {"EET_DATUMOD", "EET_REZIM"})
            if (QWidget* w = editSloupce('2', QLatin1String(s))) {
                w->setEnabled(false);
                w->setToolTip(TextZruseniEET());
            }
    }
    connect(btnNactiCU1, &QPushButton::clicked, this, [this] { nactiZPC1(); });
    // Only the way the text is displayed changes, not the text itself, so showing the password
    // does not make it differ from the loaded one and Uloz does not write it.
    connect(CheckBoxHeslo, &QCheckBox::toggled, this, [this](bool ukaz) {
        if (auto* e = qobject_cast<QLineEdit*>(editSloupce('2', QStringLiteral("EET_HESLO"))))
            e->setEchoMode(ukaz ? QLineEdit::Normal : QLineEdit::Password);
    });
}

// The edits are filled first and the buttons set afterwards, so the window starts as unchanged.
// Closing is enabled explicitly, whatever zmenaTlacitek did with that button.
void TNastaveniUcetnictvi::Nacti()
{
    naplnEdity();
    zmenaTlacitek(false);
    btnZavrit->setEnabled(true);
    if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
}

// Shows the rows held by FormU01 and keeps each shown text in `nacteno`, the baseline by which
// odchod and Uloz recognise a change. It reads nothing from the parameter tables itself; NactiU001
// and NactiU002 must have run before. `nacitam_` is set for as long as texts are being put in.
void TNastaveniUcetnictvi::naplnEdity(bool jenPracoviste)
{
    nacitam_ = true;
    for (Edit& e : edity_) {
        // Skipped edits keep both the typed text and the old baseline, so unsaved changes of the
        // firm's fields survive and are still recognised as changes.
        if (jenPracoviste && e.pole->tabulka != '2') continue;
        const ParamRow& r = e.pole->tabulka == '1' ? FormU01->DatU001() : FormU01->DatU002();
        // The password does not come from the row like the other values but is fetched by the
        // workstation's number.
        e.nacteno = (e.pole->priznaky & Heslo) ? VratHesloEET(TH002.LanCisloPC) : TextHodnoty(*e.pole, r);
        nastavTextEditu(e.widget, e.nacteno);
    }
    const ParamRow& u002 = FormU01->DatU002();
    // A NULL browser counts as 0, the preset one. A stored number without a button, such as 9,
    // checks nothing, and `webNacteno_` still remembers it for the comparison in Uloz.
    webNacteno_ = u002.isNull(QStringLiteral("WEB_PROHLIZEC")) ? 0 : int(u002.integer(QStringLiteral("WEB_PROHLIZEC")));
    if (QAbstractButton* b = RadioGroupWeb->button(webNacteno_)) b->setChecked(true);
    nacitam_ = false;
}

// Only the first tab needs anything on arrival: its three next numbers are read again each time,
// since the series may have moved on meanwhile, and the focus goes to the MES field.
void TNastaveniUcetnictvi::zmenaZalozky(int index)
{
    if (index != 0) return;
    for (int i = 1; i <= 3; ++i) obnovCislo(i);
    if (QWidget* mes = editSloupce('1', QStringLiteral("MES"))) mes->setFocus(Qt::TabFocusReason);
}

// Works with the book number as typed, not as saved, so the user sees the next number of a book
// before saving. Text that is no number asks for book 0. A database error only empties the box and
// goes to the log.
void TNastaveniUcetnictvi::obnovCislo(int i)
{
    QLineEdit* cislo = aktualniCislo(i);
    auto* kniha = qobject_cast<QLineEdit*>(editSloupce('1', QStringLiteral("KNIHAU") + QString::number(i)));
    if (!cislo || !kniha || !DataModule1) return;
    try {
        const int64_t n = DalsiCisloSerie(DataModule1->pFIBDBData, QStringLiteral("U") + QString::number(i),
                                          kniha->text().trimmed().toInt());
        // Zero or less means there is no number to show, and the box stays blank.
        cislo->setText(n > 0 ? QString::number(n) : QString());
    } catch (const std::exception& e) {
        cislo->clear();
        ZapisLog(QStringLiteral("TFormU01.AktualniCislo: ") + QString::fromUtf8(e.what()));
    }
}

bool TNastaveniUcetnictvi::barevnyVstup(const PoleParametru& p) const { return barevnaPole(p); }

// The steps depend on their order: the account is completed first, then the series number is
// refreshed, then unchanged edits drop out, and only a changed code of valid form reaches the
// pickers.
void TNastaveniUcetnictvi::odchod(QLineEdit* edit, const PoleParametru& p)
{
    // a locked edit is locked again as it is left
    if ((p.priznaky & Zamcene) || edit->isReadOnly()) return;
    const QString sloupec = QString::fromLatin1(p.sloupec);
    // An edit that is not registered gets -1 and is treated as unchanged.
    const int index = indexEditu_.value(edit, -1);
    const bool zmeneno = index >= 0 && edit->text() != edity_[size_t(index)].nacteno;
    // Only a changed account is completed, so merely passing through a field never rewrites a
    // stored value.
    if ((p.priznaky & Ucet) && zmeneno) {
        const QString u = UcetPoOpusteni(edit->text());
        if (u != edit->text()) edit->setText(u);
    }
    // Stands before the exit for unchanged edits on purpose. With book 5 loaded, typing 7 and then
    // 5 again ends as unchanged, but the number beside it still belongs to book 7 and has to be
    // read again.
    if (p.tabulka == '1' && sloupec.startsWith(QLatin1String("KNIHAU"))) obnovCislo(sloupec.right(1).toInt());
    if (!zmeneno || !DataModule1) return;
    // A code of digits is told at its field as it is left, before any list is offered for it.
    const QString cislice = ChybaCislic(p, edit->text());
    if (!cislice.isEmpty()) {
        ui::ShowMessage(cislice);
        ukazEdit(edit);
        return;
    }
    // Fills a related edit of the firm's table; a column without a line edit is passed over
    // silently.
    auto nastav = [this](const char* sl, const QString& text) {
        if (auto* e = qobject_cast<QLineEdit*>(editSloupce('1', QLatin1String(sl)))) e->setText(text);
    };
    // A failed lookup is only logged, so the user can leave the field and go on working.
    try {
        bool prazdny = false;
        if (sloupec == QLatin1String("KODFU") && !edit->text().trimmed().isEmpty()) {
            // Three outcomes: a found or chosen office also fills KRAJFU, an empty list is
            // reported, and a list left without a choice says nothing and changes nothing.
            if (vyberKod(edit, QStringLiteral("KODFU"), QStringLiteral("HS11"), DotazFinancnichUradu(), prazdny))
                nastav("KRAJFU", zVyberu("NAZEV2"));
            else if (prazdny)
                ui::ShowMessage(QStringLiteral("Finanční úřad s kódem ") + edit->text().trimmed()
                                + QStringLiteral(" není v číselníku finančních úřadů !"));
        } else if (sloupec == QLatin1String("KODUZPRAC") && !edit->text().trimmed().isEmpty()) {
            // The office is read before the picker opens, because it goes into the list's query
            // and later decides what may be filled in. An empty or non-numeric office gives 0.
            auto* kodFU = qobject_cast<QLineEdit*>(editSloupce('1', QStringLiteral("KODFU")));
            const int fu = kodFU ? kodFU->text().trimmed().toInt() : 0;
            // The key is KODUZP, the column of the list, while the edit itself belongs to
            // KODUZPRAC.
            if (!vyberKod(edit, QStringLiteral("KODUZP"), QStringLiteral("HS13"), DotazUzemnichPracovist(fu), prazdny)) {
                if (prazdny)
                    ui::ShowMessage(QStringLiteral("Územní pracoviště s kódem ") + edit->text().trimmed()
                                    + QStringLiteral(" není v číselníku územních pracovišť !"));
                return;
            }
            nastav("MESTOFU", zVyberu("NAZEVUZP"));
            // Without an office, the chosen workplace supplies it together with its region; an
            // office already entered, say 12, is left alone and only MESTOFU changes.
            if (fu <= 0) {
                nastav("KODFU", zVyberu("KODFU"));
                nastav("KRAJFU", zVyberu("NAZEV2"));
            }
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormU01.FinancniUrad: ") + QString::fromUtf8(e.what()));
    }
}

// Collects the changed edits, checks and converts them into working rows, writes both rows and the
// password in one call, then reads the records back. It returns true only when everything was
// written; otherwise the typed texts stay in the window for correction.
bool TNastaveniUcetnictvi::Uloz()
{
    // The right to edit is needed for both tables, even if only one of them has changes.
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("U001"), QStringLiteral("F9"))
                    || !FormH02->PravoTab(QStringLiteral("U002"), QStringLiteral("F9")))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    // The changes go into these local rows, so a value refused below leaves the records held by
    // FormU01 as they were.
    ParamRow u001 = FormU01->DatU001(), u002 = FormU01->DatU002();
    // MES is itself editable in this window, so its loaded value is taken before the changes are
    // applied and handed to UlozRadky separately from the changed row.
    const QVariant mes = u001.value(QStringLiteral("MES"));
    QList<Zmena> zmeny;
    // Null means the password was not touched; a pointer to a text, even an emptied one, means the
    // user changed it. It travels apart from the other changes because it isn't handled as a
    // column value.
    const QString* heslo = nullptr;
    QString noveHeslo;
    for (const Edit& e : edity_) {
        const QString t = textEditu(e.widget);
        if (t == e.nacteno) continue;
        if (e.pole->priznaky & Heslo) {
            noveHeslo = t;
            heslo = &noveHeslo;
            continue;
        }
        zmeny.push_back({e.pole, t});
    }
    // Checked before the transaction is opened, so a wrong value costs no database work; the field
    // at fault is brought up before the message appears.
    const ChybaHodnoty chyba = PrevezmiZmeny(zmeny, u001, u002);
    if (chyba) {
        if (QWidget* w = editSloupce(chyba.pole->tabulka, QString::fromLatin1(chyba.pole->sloupec))) ukazEdit(w);
        ui::ShowMessage(chyba.zprava);
        return false;
    }
    // -1 when no button is checked, as after loading an unknown number; the stored value is then
    // left alone.
    const int web = RadioGroupWeb->checkedId();
    if (web >= 0 && web != webNacteno_ && u002.has(QStringLiteral("WEB_PROHLIZEC")))
        u002.set(QStringLiteral("WEB_PROHLIZEC"), qlonglong(web));
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = UlozRadky(provadec, mes, u001, TH002.LanCisloPC, u002, heslo);
    // the records take what the database holds, written or not
    FormU01->NactiU001(true);
    FormU01->NactiU002(true);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    // Reached only after a successful write: the saved texts become the new baseline. After a
    // failure the old one stays, so the next save finds the same changes again.
    naplnEdity();
    zmenaTlacitek(false);
    return true;
}

// Resetting the buttons does not lose the workstation's edits: Uloz compares texts with their
// baseline and does not look at the button state.
void TNastaveniUcetnictvi::Zrus()
{
    // the firm's edits as loaded; this workstation's stay as typed and are saved with the next save
    vratNactene('1');
    zmenaTlacitek(false);
}

void TNastaveniUcetnictvi::nactiZPC1()
{
    // Asked first because the copied settings are written to the database at once, not upon the
    // next save.
    if (!ui::Question(QStringLiteral("Opravdu načíst nastavení z hlavního PC ?"))) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = NactiEETzPC1(provadec, TH002.LanCisloPC);
    FormU01->NactiU002(true);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // Remembered before the refill: the firm's fields may hold unsaved changes, and saving must
    // stay offered for them afterwards.
    const bool zmeneno = btnUlozit->isEnabled();
    naplnEdity(true);
    zmenaTlacitek(zmeneno);
}

// Only puts the chosen path into the edit; it reaches the database with the next save. `i` is 0 to
// 2 and indexes the three tables together.
void TNastaveniUcetnictvi::vyberCertifikat(int i)
{
    static const char* const sloupce[] = {"EET_CERTROOT", "EET_CERTPOPL", "EET_CERTGFR"};
    static const char* const pripony[] = {"cer", "p12", "der"};
    // Positions in `filtr`, whose order differs from that of the buttons: button 1, the taxpayer's
    // certificate, takes filter 2 (p12, pfx), and button 2 takes filter 1 (der).
    static const int filtry[] = {0, 2, 1};
    const QStringList filtr = {QStringLiteral("Kořenové certifikáty (cer,pem) (*.cer *.pem)"),
                               QStringLiteral("Důvěryhodné certifikáty (der,cer) (*.der)"),
                               QStringLiteral("Kvalifikované certifikáty (p12,pfx) (*.p12 *.pfx)"),
                               QStringLiteral("Všechny soubory (*.*) (*)")};
    QFileDialog d(this, QStringLiteral("Nastavení certifikátu"), programFolder() + QStringLiteral("cert"));
    d.setNameFilters(filtr);
    d.selectNameFilter(filtr.at(filtry[i]));
    d.setDefaultSuffix(QLatin1String(pripony[i]));
    d.setFileMode(QFileDialog::ExistingFile);
    if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    if (auto* e = qobject_cast<QLineEdit*>(editSloupce('2', QLatin1String(sloupce[i]))))
        e->setText(d.selectedFiles().constFirst());
}

// Runs the window from start to end: fresh rows, default texts, the modal dialog, fresh rows
// again, and finally the notice to open windows. If either row can't be read, the window does not
// open.
void EditU001()
{
    if (!FormU01) return;
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    if (!FormU01->NactiU001(true) || !FormU01->NactiU002(true)) return;
    if (DataModule1) {
        // the correspondence texts still empty take their defaults
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        int nacteno = 0;
        // A failure here is reported but does not keep the window from opening.
        const TVysledekUkonu v = DoplnTextyKorespondence(provadec, FormU01->DatU001().value(QStringLiteral("MES")),
                                                         FormU01->DatU001(), programFolder() + QStringLiteral("updatedb"), nacteno);
        if (!v.hotovo()) ui::ShowMessage(v.zprava);
        // The defaults were written to the database, so the row is read again for the window to
        // show them; with nothing added the first reading still holds.
        if (nacteno > 0 && !FormU01->NactiU001(true)) return;
    }
    {
        // The inner block destroys the dialog before the records are read again and the other
        // windows are told.
        TNastaveniUcetnictvi d(hlavni);
        d.Nacti();
        if (hlavni) {
            const QRect h = hlavni->geometry();
            d.move(h.left() + (h.width() - d.width()) / 2, h.top() + (h.height() - d.height()) / 2);
        }
        SpustDialog(d);
    }
    // The records hold what the database holds; the windows that keep settings apply them again.
    FormU01->NactiU001(true);
    FormU01->NactiU002(true);
    // The list of windows is numbered from 1 to PocetOken inclusive, and a slot may hold no
    // window.
    for (int i = 1; i <= PocetOken; ++i) {
        QWidget* okno = SeznamOken[i].Okno;
        if (!okno) continue;
        // The event is posted, not sent: Qt takes ownership of it and delivers it from the event
        // loop, so a window handles it after this function has finished reading the rows.
        for (const char* n : oknaParametru)
            if (SeznamOken[i].Nazev == QLatin1String(n))
                QCoreApplication::postEvent(okno, new ZpravaOkna(ZpravaZmenaParametru));
    }
}

void RegistrujOknoParametruUcetnictvi()
{
    // Ties the menu item to EditU001, which creates a new dialog at each call, so no window is
    // kept between openings.
    RegistrujOknoBezKlicu(QStringLiteral("TFormU01"), QStringLiteral("mnuParamU"), QStringLiteral("Účetnictví - nastavení parametrů"),
                          [] { EditU001(); });
}

// Opens the book for one invoice, the invoice number being passed on as text. Only "FP" leads to
// the received invoices; any other type goes to the issued ones.
void UkazFakturu(const QString& typFa, int64_t faktura)
{
    const bool prijata = typFa == QLatin1String("FP");
    const TPopisKnihy* popis = PopisKnihyPrikazu(prijata ? QStringLiteral("mnuZav") : QStringLiteral("mnuPoh"));
    if (!popis || !popis->otevri) return;
    for (int i = 1; i <= PocetOken; ++i) {
        auto* kniha = qobject_cast<TFormH90*>(SeznamOken[i].Okno.data());
        // Both books may be open as TFormH90 windows, so the actual class name is compared with
        // the one in the book's description; a write running in the other book does not block this
        // one.
        if (!kniha || QString::fromLatin1(kniha->metaObject()->className()) != popis->trida) continue;
        // While a record is being added or edited the book is left as it is, and the user is told
        // why the invoice did not open.
        if (kniha->bF2 || kniha->bF9) {
            ui::ShowMessage(prijata ? QStringLiteral("V knize přijatých faktur probíhá zápis !")
                                    : QStringLiteral("V knize vystavených faktur probíhá zápis !"));
            return;
        }
    }
    popis->otevri(popis->titulek, QString::number(faktura), QString(), QString());
}
