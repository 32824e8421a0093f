/*
 * Shows, edits and writes one bank account at a time through a working copy, the in-memory table
 * ucet. While browsing, a move in the list reloads the copy through the service and zobraz puts it
 * into the edits. While an account is being added or corrected (bF2 or bF9) the data runs the
 * other way: typed text goes through polePrevzato into the copy, and leaving a field runs
 * KontrolaPole. Code that changes a value itself uses nastavText, which keeps the copy and the
 * edit alike. On saving, KontrolaPredZap checks and completes the copy and PripravZapis hands over
 * the write as a step of a transaction. The flag zobrazuji_ keeps the two directions apart, so
 * that filling the edits is not taken for typing.
 */
#include "admin/formh06.h"
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/text/filtryklaves.h"

namespace {

QString txtH06(const char* t) { return QString::fromUtf8(t); }

const QString kBarvaVstupuH06 = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

// The export formats that write a named file instead of a file in a folder.
bool prikazDoSouboruH06(const QString& zpusso)
{
    // A code that is not a number counts as 1, which means a folder. So " 21 " gives true, while
    // "2", "abc" and an empty text give false.
    bool ok = false;
    int z = zpusso.trimmed().toInt(&ok);
    if (!ok) z = 1;
    return z == 18 || z == 21;
}

} // namespace

void OtevriBankovniUcty(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormH06>(aText, aKlic1, aKlic2, aKlic3);
}

TFormH06::TFormH06(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormH06"));
    setWindowTitle(txtH06("Bankovní účty"));
    Tabulka = "HC03";
    // The copy must have its columns before the page is built: pridejPole asks it for each
    // column's size to limit the length of the edit.
    TSluzbaBankovnichUctu::PripravKopii(ucet);
    postavDetail();
    // The window starts in browsing, where the folder buttons must not change anything.
    // StartPorizeni enables them and StartProhlizeni disables them again.
    btnSlozkaVypisu->setEnabled(false);
    btnSlozkaPrikazu->setEnabled(false);
    // The detail follows the list's current account while browsing.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        // During an edit the copy holds unsaved changes, so a move in the list must not load
        // another account over them.
        if (!upravy()) nactiAktualni();
    });
}

TFormH06::~TFormH06() = default;

// ============================================================================ the detail page

QLineEdit* TFormH06::pridejPole(QGridLayout* l, int radek, int sloupec, const char* nazevPole, const QString& popis,
                                int sirka)
{
    // Makes one edit bound to a column and puts its label in the given grid column and the edit in
    // the next one. Two fields side by side therefore need columns 0 and 2. The column name is the
    // object name, the key in pole and the property poleUctu, so one name links the edit, the copy
    // and the event filter.
    auto* e = new QLineEdit;
    const QString n = QString::fromLatin1(nazevPole);
    e->setObjectName(n);
    e->setReadOnly(true);
    // An explicit width goes before the column's own size. With neither of them the edit keeps
    // Qt's default limit.
    if (sirka > 0) e->setMaxLength(sirka);
    else if (ucet.hasField(n) && ucet.FieldByName(n).def().size > 0) e->setMaxLength(ucet.FieldByName(n).def().size);
    if (!popis.isEmpty()) l->addWidget(new QLabel(popis), radek, sloupec);
    l->addWidget(e, radek, sloupec + 1);
    pole.insert(n, e);
    // The event filter recognises the account's edits by this property and leaves other widgets to
    // the base class.
    e->setProperty("poleUctu", n);
    e->installEventFilter(this);
    // textChanged comes after setText as well as after typing, so polePrevzato has to tell the two
    // apart by zobrazuji_. The copy is updated before the label that depends on the format.
    connect(e, &QLineEdit::textChanged, this, [this, n](const QString& t) {
        polePrevzato(n, t);
        if (n == QLatin1String("ZPUSSO")) NastavPopisPrikazu();
    });
    // Leaving a field also ends its editing while browsing, when nothing may be checked or
    // changed.
    connect(e, &QLineEdit::editingFinished, this, [this, n] {
        if (upravy()) KontrolaPole(n);
    });
    return e;
}

// Builds the whole detail page inside a scroll area, so that a small window can still reach every
// field. The local r is the next free grid row, and it is raised by the last widget placed in a
// row. The edits stay empty here; zobraz fills them.
void TFormH06::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* svitek = new QScrollArea;
    svitek->setWidgetResizable(true);
    auto* plocha = new QWidget;
    svitek->setWidget(plocha);
    obal->addWidget(svitek);
    auto* hlavni = new QVBoxLayout(plocha);

    auto* g = new QGridLayout;
    hlavni->addLayout(g);
    int r = 0;
    // The tag 1 marks the account's code as a field that stays read-only even during an edit.
    // StartPorizeni reads it, and the edits without a tag give 0 there.
    pridejPole(g, r++, 0, "KOD", txtH06("Kód účtu:"))->setProperty("tag", 1);
    pridejPole(g, r++, 0, "NAZEVUCTU", txtH06(" Název účtu:"));
    pridejPole(g, r++, 0, "CISLOUCTU", txtH06("Číslo účtu:"));
    pridejPole(g, r, 0, "SMER", txtH06("Směrový kód:"));
    // The name is only a label next to the code, with no column of its own. zobraz looks it up
    // again each time from the code in the copy.
    NazevBanky = new QLabel;
    NazevBanky->setObjectName(QStringLiteral("NazevBanky"));
    g->addWidget(NazevBanky, r++, 2, 1, 3);
    pridejPole(g, r++, 0, "SIDLOBANKY", txtH06("Sídlo banky:"));
    pridejPole(g, r++, 0, "ADRESABA", txtH06("Adresa banky:"));
    pridejPole(g, r++, 0, "SWIFTCODE", txtH06("Swiftový kód"));
    // The width of 42 fits the longest IBAN the standard allows: 34 characters in groups of four
    // have 8 blanks between them.
    pridejPole(g, r++, 0, "IBAN", txtH06("IBAN:"), 42);   // typed with blanks, stored without
    pridejPole(g, r++, 0, "SPECSYM", txtH06("Specifický sym.:"));
    pridejPole(g, r, 0, "MENA", txtH06("Měna"));
    NazevMeny = new QLabel;
    NazevMeny->setObjectName(QStringLiteral("NazevMeny"));
    g->addWidget(NazevMeny, r++, 2, 1, 3);

    // The balances in crowns and, in the "CM:" column, in the account's currency.
    g->addWidget(new QLabel(txtH06("CM:")), r++, 3);
    const struct { const char *kc, *cm, *popis; } stavy[] = {
        {"POCSTAV", "POCSTAV_CM", "Počáteční stav:"}, {"CR", "CR_CM", "Obraty CR:"}, {"DB", "DB_CM", "Obraty DB:"}};
    // Each balance takes one row with the crowns in grid column 1 and the currency amount in
    // column 3, under the "CM:" label. The second edit has no label text, so pridejPole leaves
    // column 2 empty.
    for (const auto& s : stavy) {
        pridejPole(g, r, 0, s.kc, txtH06(s.popis));
        pridejPole(g, r++, 2, s.cm, QString());
    }
    g->addWidget(new QLabel(txtH06("Konečný stav:")), r, 0);
    // The closing balances are labels because they are not entered: zobrazStavy computes them from
    // the three amounts above.
    KonStav = new QLabel;
    KonStav->setObjectName(QStringLiteral("KonStav"));
    KonStavCM = new QLabel;
    KonStavCM->setObjectName(QStringLiteral("KonStavCM"));
    for (QLabel* l : {KonStav, KonStavCM}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(KonStav, r, 1);
    g->addWidget(KonStavCM, r++, 3);

    pridejPole(g, r++, 0, "UCET", txtH06("Účet (podv.úč.):"));
    pridejPole(g, r++, 0, "VYPIS", txtH06("Poř.číslo výpisu:"));
    pridejPole(g, r++, 0, "PRIKAZ", txtH06("Poř.číslo příkazu:"));
    pridejPole(g, r++, 0, "SPLATNOST", txtH06("Splatnost příkazu:"));
    g->addWidget(new QLabel(txtH06("Kontokorent")), r++, 0);
    pridejPole(g, r, 0, "KONTCISLOUCTU", txtH06("Číslo účtu:"));
    pridejPole(g, r++, 2, "KONTUCET", txtH06("Účet:"));

    // The electronic banking settings.
    auto* eb = new QGroupBox(txtH06("Nastavení elektronického bankovnictví:"));
    auto* e = new QGridLayout(eb);
    hlavni->addWidget(eb);
    // The headings start in column 1 because pridejPole puts an edit one column to the right of
    // the number it is given. ZPUSSI is passed 0 and stands in column 1 under "Formát:", PRIPSI is
    // passed 3 and stands in column 4 under "Přípona:".
    int c = 1;
    for (const char* t : {"Formát:", "Složka (a název souboru):", "Jméno:", "Přípona:"}) e->addWidget(new QLabel(txtH06(t)), 0, c++);
    e->addWidget(new QLabel(txtH06("Import výpisů:")), 1, 0);
    pridejPole(e, 1, 0, "ZPUSSI", QString());
    pridejPole(e, 1, 1, "ADRESI", QString());
    pridejPole(e, 1, 2, "JMENSI", QString());
    pridejPole(e, 1, 3, "PRIPSI", QString());
    btnSlozkaVypisu = new QPushButton(QStringLiteral("..."));
    btnSlozkaVypisu->setObjectName(QStringLiteral("btnSlozkaVypisu"));
    e->addWidget(btnSlozkaVypisu, 1, 5);
    e->addWidget(new QLabel(txtH06("Posun")), 2, 0);
    pridejPole(e, 2, 0, "POSUNVYPIS", QString());
    e->addWidget(new QLabel(txtH06("čísla výpisu")), 2, 2);
    pridejPole(e, 2, 3, "CISKLIENTA", txtH06("Číslo klienta"));
    e->addWidget(new QLabel(txtH06("Export příkazů:")), 3, 0);
    pridejPole(e, 3, 0, "ZPUSSO", QString());
    pridejPole(e, 3, 1, "ADRESO", QString());
    pridejPole(e, 3, 2, "JMENSO", QString());
    pridejPole(e, 3, 3, "PRIPSO", QString());
    btnSlozkaPrikazu = new QPushButton(QStringLiteral("..."));
    btnSlozkaPrikazu->setObjectName(QStringLiteral("btnSlozkaPrikazu"));
    e->addWidget(btnSlozkaPrikazu, 3, 5);
    // Must exist before the first call of NastavPopisPrikazu, which sets its text without asking.
    // A change of the ZPUSSO edit calls it as well, so nothing may fill that edit before this
    // point.
    LabelADRESO = new QLabel;
    LabelADRESO->setObjectName(QStringLiteral("LabelADRESO"));
    e->addWidget(LabelADRESO, 4, 2, 1, 3);
    e->addWidget(new QLabel(txtH06("Zahr. příkazy:")), 5, 0);
    pridejPole(e, 5, 0, "ZPUSSOZ", QString());
    pridejPole(e, 5, 2, "CISPOB", txtH06("Měna pro tuzemské příkazy"));
    connect(btnSlozkaVypisu, &QPushButton::clicked, this, [this] { btnSlozkaVypisuClick(); });
    connect(btnSlozkaPrikazu, &QPushButton::clicked, this, [this] { btnSlozkaPrikazuClick(); });

    // What the format codes mean, for the user choosing them.
    auto* napovedy = new QHBoxLayout;
    hlavni->addLayout(napovedy);
    // Each call adds one read-only box to the row. The boxes take no focus, so that Enter and Tab
    // pass from field to field without stopping in them.
    const auto napoveda = [napovedy](const char* titulek, std::initializer_list<const char*> radky) {
        auto* box = new QGroupBox(txtH06(titulek));
        auto* l = new QVBoxLayout(box);
        auto* t = new QPlainTextEdit;
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        QStringList r;
        for (const char* x : radky) r << txtH06(x);
        t->setPlainText(r.join(QLatin1Char('\n')));
        l->addWidget(t);
        napovedy->addWidget(box);
    };
    napoveda("Nastavení formátu pro import výpisů",
             {"  1 - ABO (GPC) - ČSOB, FIO", "  2 - ABO2 (GPC) - GE Money, Sberbank", "  3 - BBF ČSOB", "  4 - ABO ČS George",
              "  5 - CSV ČS", "  6 - CSV Poštovní spořitelna", "18 - Best - KB", "19 - Multicash - ČS", "21 - Gemini - UniCredit"});
    napoveda("Nastavení formátu pro export příkazů",
             {"   2 - ABO - KPC ", " 15 - MultiCash ČS, Raiffeisen", " 18 - BEST KB", " 21 - Gemini - UniCredit",
              " 22 - Gemini - Raiffeisen", " 25 - DÚZ - ČSOB zahraniční formát", " 26 - CSV - CITFIN tuzemský",
              " 27 - CSV - CITFIN zahraniční", " 31 - BPH PL (GE Money)"});
    hlavni->addStretch();
    // Gives the label its first text. With the export format still empty it is the one for a
    // folder.
    NastavPopisPrikazu();
}

// ============================================================================ showing the account

QString TFormH06::text(const char* nazevPole) const
{
    // Gives an empty text for an inactive or empty copy and for an unknown column, so callers can
    // ask at any time without checking first.
    const QString n = QLatin1String(nazevPole);
    return ucet.isActive() && !ucet.IsEmpty() && ucet.hasField(n) ? ucet.FieldByName(n).AsString() : QString();
}

void TFormH06::nastavText(const char* nazevPole, const QString& hodnota)
{
    // The write side of text(): it changes the copy and then the edit. An empty value is stored as
    // null and not as an empty text. Unlike text() it does not test the column or the record, so
    // the copy must hold an account when it is called.
    const QString n = QLatin1String(nazevPole);
    // A field can be set only while the record is being edited. A copy that is already in an edit
    // or insert state is left in it.
    if (ucet.state() == MemTable::State::Browse) ucet.Edit();
    if (hodnota.isEmpty()) ucet.FieldByName(n).Clear();
    else ucet.FieldByName(n).setAsString(hodnota);
    if (QLineEdit* e = pole.value(n)) e->setText(hodnota);
}

void TFormH06::nactiAktualni()
{
    // With no current row the copy is emptied, and zobraz then clears the page instead of leaving
    // the previous account on it.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        ucet.EmptyTable();
    } else {
        sluzba.Nacti(pFIBDataSet1->FieldValue(QStringLiteral("KOD")).toInt(), ucet);
    }
    zobraz();
}

void TFormH06::zobraz()
{
    // From here to the end of the method polePrevzato ignores the edits' signals. Without this,
    // setting the texts during an edit would write the formatted values back into the copy.
    zobrazuji_ = true;
    const bool prazdny = !ucet.isActive() || ucet.IsEmpty();
    for (auto i = pole.cbegin(); i != pole.cend(); ++i) {
        QString t;
        if (!prazdny && ucet.hasField(i.key())) {
            // Null shows as an empty edit, but an amount of zero shows as "0,00". Amounts are
            // written with a decimal comma and two places, other types as their plain text.
            const MemField f = ucet.FieldByName(i.key());
            if (f.isNull()) t.clear();
            else if (f.type() == MemFieldType::Currency) t = f.AsCurrency().toString(2, QLatin1Char(','));
            else t = f.AsString();
        }
        i.value()->setText(t);
        i.value()->setModified(false);
    }
    // If the bank is not found, the text stays as the service left it. An empty copy is not looked
    // up at all, so its labels are blank.
    QString banka;
    if (!prazdny) sluzba.NajdiBanku(text("SMER"), banka);
    NazevBanky->setText(banka);
    NazevMeny->setText(prazdny ? QString() : sluzba.NazevMeny(text("MENA")));
    zobrazStavy();
    NastavPopisPrikazu();
    zobrazuji_ = false;
}

void TFormH06::zobrazStavy()
{
    const bool prazdny = !ucet.isActive() || ucet.IsEmpty();
    // The amounts come from the copy and not from the edits, so a half-typed amount that could not
    // be read does not disturb the sum. An empty copy counts as zeros.
    const auto castka = [this, prazdny](const char* n) {
        return prazdny ? Currency() : ucet.FieldByName(QLatin1String(n)).AsCurrency();
    };
    const QString maska = QStringLiteral("#,##0.00");
    KonStav->setText(format::formatCurrency(maska, TSluzbaBankovnichUctu::KonecnyStav(castka("POCSTAV"), castka("CR"), castka("DB"))));
    KonStavCM->setText(format::formatCurrency(
        maska, TSluzbaBankovnichUctu::KonecnyStav(castka("POCSTAV_CM"), castka("CR_CM"), castka("DB_CM"))));
}

void TFormH06::polePrevzato(const QString& nazevPole, const QString& t)
{
    // Only real typing passes: not browsing, not the filling done by zobraz, and not a copy
    // without a record to write into.
    if (!upravy() || zobrazuji_ || !ucet.hasField(nazevPole) || ucet.IsEmpty()) return;
    if (ucet.state() == MemTable::State::Browse) ucet.Edit();
    const MemField f = ucet.FieldByName(nazevPole);
    try {
        if (t.trimmed().isEmpty()) {
            // An emptied amount becomes zero, so it can still be summed; any other emptied field
            // becomes null.
            if (f.type() == MemFieldType::Currency) f.setAsCurrency(Currency());
            else f.Clear();
        } else if (f.type() == MemFieldType::Currency) {
            // Text that does not parse as an amount leaves the last good one in the copy, while
            // the edit keeps what was typed. On leaving the field KontrolaPole shows the kept
            // amount again.
            if (const auto c = Currency::parse(t.trimmed())) f.setAsCurrency(*c);
        } else {
            f.setAsString(t);
        }
    } catch (const std::exception&) {
        return;   // not a value of the field's type: the field keeps its value
    }
    // The closing balances follow the amounts while they are being typed.
    if (f.type() == MemFieldType::Currency) zobrazStavy();
}

// ============================================================================ the book's operations

void TFormH06::DetailSetFocus()
{
    // During an edit the copy must not be read again, as the changes made so far would be lost.
    if (!upravy()) nactiAktualni();
    pole.value(QStringLiteral("NAZEVUCTU"))->setFocus();
}

void TFormH06::StartProhlizeni()
{
    // Returns the page to reading: the edits are locked, the typing colour is removed and the
    // account is loaded from the database, which also drops whatever a cancelled edit left in the
    // copy.
    for (QLineEdit* e : std::as_const(pole)) {
        e->setReadOnly(true);
        e->setStyleSheet(QString());
    }
    btnSlozkaVypisu->setEnabled(false);
    btnSlozkaPrikazu->setEnabled(false);
    nactiAktualni();
}

void TFormH06::StartPorizeni()
{
    // A new account starts from an emptied copy that the service fills in. A correction reads the
    // current account again before editing, so that it begins from the stored values.
    if (bF2) {
        ucet.EmptyTable();
        sluzba.NovyUcet(ucet);
    } else {
        nactiAktualni();
        if (!ucet.IsEmpty()) ucet.Edit();
    }
    zobraz();
    // Unlocks all the edits except those tagged 1, which is the account's code.
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(e->property("tag").toInt() == 1);
    btnSlozkaVypisu->setEnabled(true);
    btnSlozkaPrikazu->setEnabled(true);
    pole.value(QStringLiteral("NAZEVUCTU"))->setFocus();
}

void TFormH06::vyberZCiselniku(const QString& nazevPole, const QString& klic, const QString& tabulka, bool vynutit)
{
    // Runs the code list selection over the copy, not over the edit. The caller has to call zobraz
    // afterwards to show the code that was chosen and the name that belongs to it.
    if (ucet.IsEmpty()) return;
    if (ucet.state() == MemTable::State::Browse) ucet.Edit();
    uint8_t stav = 9;
    // This runs from a signal of the edit, and Qt does not support an exception passing through a
    // signal, so it ends here as a message.
    try {
        VyberZCiselniku(ucet, nazevPole, klic, tabulka, QString(), vynutit, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
}

void TFormH06::KontrolaPole(const QString& n)
{
    // Works on the value already in the copy, since polePrevzato stored it during typing. The
    // messages here only warn and the user may go on; the same checks of the number and the IBAN
    // stop the write in KontrolaPredZap.
    if (!upravy() || ucet.IsEmpty()) return;
    if (n == QLatin1String("SMER")) {
        vyberZCiselniku(n, QStringLiteral("KOD"), QStringLiteral("HS01"), true);
        zobraz();
    } else if (n == QLatin1String("MENA")) {
        vyberZCiselniku(n, QStringLiteral("KOD"), QStringLiteral("HS03"), true);
        zobraz();
    } else if (n == QLatin1String("UCET") || n == QLatin1String("KONTUCET")) {
        // The account number is completed before it is looked up, so that the chart of accounts is
        // searched for its full form.
        const char* p = n == QLatin1String("UCET") ? "UCET" : "KONTUCET";
        nastavText(p, TSluzbaBankovnichUctu::DoplnUcet(text(p)));
        // A double-entry firm's ledger account is one of its chart of accounts.
        if (n == QLatin1String("UCET") && !TH002.JU) {
            vyberZCiselniku(n, QStringLiteral("UCET"), QStringLiteral("HC01"), false);
            zobraz();
        }
    } else if (n == QLatin1String("ZPUSSO")) {
        NastavPopisPrikazu();
    } else if (n == QLatin1String("CISLOUCTU") || n == QLatin1String("SMER")) {
        const QString chyba = TSluzbaBankovnichUctu::KontrolaCislaUctu(text("CISLOUCTU"), text("SMER"));
        if (!chyba.isEmpty()) ui::WarningBox(chyba);
    } else if (n == QLatin1String("IBAN")) {
        // Only an IBAN that passed the check is rewritten into its stored form. A wrong one stays
        // as typed, so that the user can correct it.
        const QString chyba = TSluzbaBankovnichUctu::KontrolaIbanu(text("IBAN"));
        if (!chyba.isEmpty()) ui::WarningBox(chyba);
        else nastavText("IBAN", TSluzbaBankovnichUctu::UlozenyIban(text("IBAN")));
    } else if (ucet.FieldByName(n).type() == MemFieldType::Currency) {
        zobraz();   // the amount as it is kept, with its two decimals
    }
}

void TFormH06::NastavPopisPrikazu()
{
    // Reads the edit and not the copy, so the label is right while browsing and while typing
    // alike. Formats 18 and 21 ask for a file name, the others for a folder.
    const QString zpusso = pole.contains(QStringLiteral("ZPUSSO")) ? pole.value(QStringLiteral("ZPUSSO"))->text() : QString();
    LabelADRESO->setText(prikazDoSouboruH06(zpusso) ? txtH06("Název souboru příkazu včetně cesty")
                                                 : txtH06("Složka pro uložení souboru příkazu"));
}

void TFormH06::KontrolaPredZap()
{
    // The base class checks first, and its refusal in chybaZap is kept. After it the number is
    // tested and then the IBAN, and only the first fault is reported.
    TFormH90::KontrolaPredZap();
    if (chybaZap || ucet.IsEmpty()) return;
    QString chyba = TSluzbaBankovnichUctu::KontrolaCislaUctu(text("CISLOUCTU"), text("SMER"));
    if (chyba.isEmpty()) chyba = TSluzbaBankovnichUctu::KontrolaIbanu(text("IBAN"));
    if (!chyba.isEmpty()) {
        ui::WarningBox(chyba);
        chybaZap = true;
        return;
    }
    // The IBAN as the payment QR code reads it; a Czech account without one gets its own.
    if (text("IBAN").trimmed().isEmpty()) {
        const QString iban = TSluzbaBankovnichUctu::IbanZCislaUctu(text("CISLOUCTU"), text("SMER"));
        if (!iban.isEmpty()) nastavText("IBAN", iban);
    } else {
        nastavText("IBAN", TSluzbaBankovnichUctu::UlozenyIban(text("IBAN")));
    }
    // Completed again here, because saving does not depend on the user having left the field.
    nastavText("UCET", TSluzbaBankovnichUctu::DoplnUcet(text("UCET")));
}

void TFormH06::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    // Stays false until the work has run to its end, so a write that throws leaves it false.
    dokoncit = false;
    u.rutina = QStringLiteral("TFormH06.ZapisData");
    u.zprava = txtH06("Chyba při zápisu změn");
    // The pending edit is closed first, so that the service reads a finished record.
    if (ucet.state() != MemTable::State::Browse) ucet.Post();
    // The work runs later, inside the caller's transaction, and holds dokoncit by reference: the
    // caller's variable must live until then. The key is taken from the copy after the write, from
    // the record as Zapis left it.
    u.prace = [this, &dokoncit](TTransakceKnihy& t) {
        sluzba.Zapis(t, ucet, bF2);
        klic1 = ucet.FieldByName(QStringLiteral("KOD")).AsString();
        dokoncit = true;
    };
}

void TFormH06::TestZrusit(bool& zrusit)
{
    // Refuses until proved otherwise. The account asked about is the list's current row, not the
    // copy, and when the service refuses, its reason is shown.
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    QString zprava;
    if (!sluzba.LzeZrusit(pFIBDataSet1->FieldValue(QStringLiteral("KOD")).toInt(), zprava)) {
        ui::ShowMessage(zprava);
        return;
    }
    zrusit = true;
}

void TFormH06::PripravDataTisk(int, const QString&, bool& konecTisk) { konecTisk = false; }

// ============================================================================ folders

QString TFormH06::zvolSlozku(const QString& od)
{
    // Returns the chosen folder with the platform's separators, or an empty text when the user
    // cancels. The callers take an empty text as no change.
    QFileDialog d(this);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    // A folder that does not exist starts from nothing.
    const QString start = od.trimmed().isEmpty() ? QDir::rootPath() : od.trimmed();
    if (QFileInfo(start).isDir()) d.setDirectory(start);
    if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(d.selectedFiles().constFirst());
}

void TFormH06::btnSlozkaVypisuClick()
{
    if (!upravy()) return;
    const QString s = zvolSlozku(text("ADRESI"));
    if (!s.isEmpty()) nastavText("ADRESI", s);
    pole.value(QStringLiteral("ADRESI"))->setFocus();
}

void TFormH06::btnSlozkaPrikazuClick()
{
    if (!upravy()) return;
    // The format decides what ADRESO holds: for 18 and 21 a whole file name, otherwise a folder.
    // The save dialog only picks the name, and nothing is written to the disk here.
    if (prikazDoSouboruH06(text("ZPUSSO"))) {
        // The extension limits the files offered. With PRIPSO "abc" the filter is "(*.abc)", with
        // an empty one "(*.*)".
        const QString pripona = text("PRIPSO").trimmed().isEmpty() ? QStringLiteral("*") : text("PRIPSO").trimmed();
        QFileDialog d(this, txtH06("Zadání souboru pro export příkazů"), QDir::rootPath(),
                      txtH06("Soubory příkazů   (*.%1)").arg(pripona));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.selectFile(text("JMENSO").trimmed());
        if (SpustDialog(d) == QDialog::Accepted && !d.selectedFiles().isEmpty())
            nastavText("ADRESO", QDir::toNativeSeparators(d.selectedFiles().constFirst()));
    } else {
        const QString s = zvolSlozku(text("ADRESO"));
        if (!s.isEmpty()) nastavText("ADRESO", s);
    }
    pole.value(QStringLiteral("ADRESO"))->setFocus();
}

// ============================================================================ keys

bool TFormH06::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit && edit->property("poleUctu").isValid()) {
        // The field being typed into is sky blue.
        if (e->type() == QEvent::FocusIn && upravy() && !edit->isReadOnly()) edit->setStyleSheet(kBarvaVstupuH06);
        else if (e->type() == QEvent::FocusOut) edit->setStyleSheet(QString());
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // The keys of the numeric pad carry a modifier of their own. It is removed so that the
            // Enter there works like the main one.
            const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
            const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mod == Qt::NoModifier;
            if (enter) {
                // The key is consumed, so the edit does not handle Enter itself; its check runs
                // because it loses the focus. This works in read-only fields too.
                focusNextChild();
                return true;
            }
            const QString n = edit->property("poleUctu").toString();
            // Only keys that give one character without Ctrl or Alt are filtered, so shortcuts
            // such as copy and paste reach the edit untouched.
            if (upravy() && !edit->isReadOnly() && k->text().size() == 1 && !(mod & (Qt::ControlModifier | Qt::AltModifier))
                && ucet.hasField(n)) {
                QChar c = k->text().at(0);
                const QChar puvodni = c;
                FiltrujPodleTypu(edit, ucet.FieldByName(n).type(), c);
                // The filter may have changed the character in c. When VlozFiltrovanyZnak reports
                // true the key is consumed here, otherwise the edit handles it in the usual way.
                if (VlozFiltrovanyZnak(edit, puvodni, c)) return true;
            }
        }
    }
    return TFormH90::eventFilter(o, e);
}
