/*
 * Lets the user type an expression or assemble it from eight lists and a row of operator buttons.
 * Lists 1 to 4 offer references and are filled by Nastav for a given report; lists 5 to 8 offer
 * function patterns and are filled once during construction. One choice is shared by all the
 * lists, held in FVybranyCB and FVybranyRadek: choosing a row sets it, and entering another list
 * or inserting something clears it. Insertions from lists and operators alike pass through
 * vlozText, which also places the caret. Kontrola compiles the text on demand and moves the caret
 * to the error.
 */
#include "reports/navrh/tsestfneditvyraz.h"
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include "platform/ui.h"
#include "reports/tlistfunkci.h"
#include "reports/tsestavatyp.h"
#include "reports/vyraz.h"

namespace navrh_vyraz {

constexpr int kRoleOdkaz = Qt::UserRole;       // the reference by number, or the pattern
constexpr int kRoleNazev = Qt::UserRole + 1;   // the reference by name

// The order fixes the list numbers, which are the index plus one: 1 to 4 hold references, 5 to 8
// functions. The numbers compared in Vloz, Nastav and FunkceSeznamu depend on it.
const char* const kNadpisy[8] = {"Položky tabulky:", "Parametry:",  "Proměnné:",          "Uživatelské funkce:",
                                 "Matematické:",     "Textové:",    "Datumové a časové:", "Logické a ostatní:"};

// One operator button: popis trimmed is its caption, text is what gets inserted, and posun is how
// far the caret moves from the place of insertion. For "()" a posun of 1 leaves it between the
// brackets.
struct Operator {
    const char* popis;
    const char* text;
    int posun;
};
const Operator kOperatory[] = {{"()", "()", 1},     {"+", "+", 1},        {"-", "-", 1},       {"*", "*", 1},
                               {"/", "/", 1},       {"^", "^", 1},        {"=", "=", 1},       {"<", "<", 1},
                               {">", ">", 1},       {"<>", "<>", 2},      {"<=", "<=", 2},     {">=", ">=", 2},
                               {" NOT ", " NOT ", 5}, {" AND ", " AND ", 5}, {" OR ", " OR ", 4}, {" IN ", " IN[]", 5}};

// The reference by number; the language reads at most three digits of a
// number, so an item or function numbered from 1000 on is referred to by its name.
QString odkazCislem(char prefix, int cislo, const QString& nazev)
{
    // Item 12 becomes "#12", while item 1000 becomes "#" followed by its name.
    return QLatin1Char(prefix) + (cislo < 1000 ? QString::number(cislo) : nazev);
}

// Adds a row that shows one text and carries two references to insert. Without a name variant both
// roles hold the same reference, so reading either one gives a usable result.
void pridejRadek(QListWidget* l, const QString& text, const QString& odkaz, const QString& podleNazvu = {})
{
    // Constructing the item with the list as its parent appends it and hands it over to the list.
    auto* item = new QListWidgetItem(text, l);
    item->setData(kRoleOdkaz, odkaz);
    item->setData(kRoleNazev, podleNazvu.isEmpty() ? odkaz : podleNazvu);
}

} // namespace navrh_vyraz

// Pads the number so that the names after it line up: 7 becomes "7" and two spaces. Longer numbers
// are not cut. It serves the visible text only; the references carry the plain number.
QString TSest_FnEditVyraz::DoplnCislo(int n) { return QString::number(n).leftJustified(3, QLatin1Char(' ')); }

// Gives the function numbers of lists 5 to 8 in display order. Another list number yields an empty
// vector; all the vectors are static, so the returned reference stays valid.
const std::vector<int>& TSest_FnEditVyraz::FunkceSeznamu(int cislo)
{
    static const std::vector<int> kSeznamy[4] = {{1, 2, 3, 4, 5, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
                                                 {7, 8, 9, 28, 29, 10, 11, 12, 13, 14, 15, 26, 27, 38, 39},
                                                 {37, 42, 43, 31, 32, 33, 34, 35, 36},
                                                 {6, 30}};
    static const std::vector<int> kZadny;
    return cislo >= 5 && cislo <= 8 ? kSeznamy[cislo - 5] : kZadny;
}

// Turns a non-zero code of PrelozVyraz into text for the user. A code without a text of its own is
// still reported, by its number.
QString PopisChybyVyrazu(int kod)
{
    switch (kod) {
    case exprUnknownWord: return QStringLiteral("neznámé slovo nebo odkaz");
    case exprMisplaced: return QStringLiteral("operátor nebo hodnota na nesprávném místě");
    case exprTooComplex: return QStringLiteral("příliš složitý výraz");
    case exprUnopened: return QStringLiteral("pravá závorka bez levé");
    case exprUnclosed: return QStringLiteral("neuzavřená závorka");
    case exprDomain: return QStringLiteral("hodnota mimo rozsah");
    case exprBadNumber: return QStringLiteral("chybně zapsané číslo");
    case exprArgCount: return QStringLiteral("chybný počet parametrů funkce");
    case exprTooManyArgs: return QStringLiteral("příliš mnoho parametrů");
    case exprOpenText: return QStringLiteral("neukončený text");
    case exprOpenSet: return QStringLiteral("neukončená množina");
    default: return QStringLiteral("chyba výrazu %1").arg(kod);
    }
}

TSest_FnEditVyraz::TSest_FnEditVyraz(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tvorba výrazu pro výpočet funkce"));
    setObjectName(QStringLiteral("Sest_FnEditVyraz"));
    auto* hlavni = new QVBoxLayout(this);

    auto* radekVyrazu = new QHBoxLayout;
    radekVyrazu->addWidget(new QLabel(QStringLiteral("Výpočetní výraz:"), this));
    EditVyraz = new QLineEdit(this);
    EditVyraz->setObjectName(QStringLiteral("EditVyraz"));
    // An expression of a template has no length limit of its own: the field must not cut it.
    EditVyraz->setMaxLength(std::numeric_limits<int>::max());
    // The filter watches keys, mouse and focus to keep the displayed caret position up to date.
    EditVyraz->installEventFilter(this);
    radekVyrazu->addWidget(EditVyraz, 1);
    hlavni->addLayout(radekVyrazu);

    auto* radekPozice = new QHBoxLayout;
    radekPozice->addWidget(new QLabel(QStringLiteral("Pozice:"), this));
    LabelPosition = new QLabel(QStringLiteral("0"), this);
    LabelPosition->setObjectName(QStringLiteral("LabelPosition"));
    radekPozice->addWidget(LabelPosition);
    radekPozice->addStretch();
    CBPodle = new QCheckBox(QStringLiteral("Položky podle názvu"), this);
    CBPodle->setObjectName(QStringLiteral("CBPodle"));
    radekPozice->addWidget(CBPodle);
    ButtonKontrola = new QPushButton(QStringLiteral("Kontrola"), this);
    ButtonKontrola->setObjectName(QStringLiteral("ButtonKontrola"));
    // Push buttons in a dialog are auto-default, so Enter in the expression field could press one
    // of them. It is turned off for every button here; vyberRadku makes ButtonVlozit the default
    // while a row is chosen.
    ButtonKontrola->setAutoDefault(false);
    connect(ButtonKontrola, &QPushButton::clicked, this, [this] { Kontrola(); });
    radekPozice->addWidget(ButtonKontrola);
    ButtonVlozit = new QPushButton(QStringLiteral("Vložit"), this);
    ButtonVlozit->setObjectName(QStringLiteral("ButtonVlozit"));
    ButtonVlozit->setEnabled(false);
    ButtonVlozit->setAutoDefault(false);
    connect(ButtonVlozit, &QPushButton::clicked, this, [this] { Vloz(); });
    radekPozice->addWidget(ButtonVlozit);
    hlavni->addLayout(radekPozice);

    hlavni->addWidget(vytvorSeznamy(), 1);
    hlavni->addWidget(vytvorOperatory());

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* ok = new QPushButton(QStringLiteral("O&K"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setAutoDefault(false);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("ButtonCancel"));
    storno->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    resize(560, 343);
}

// Builds the eight lists, each with a heading and its own insert button, and fills the function
// lists. The insert buttons all call Vloz, which works from the shared choice and not from the
// button pressed.
QWidget* TSest_FnEditVyraz::vytvorSeznamy()
{
    auto* box = new QWidget(this);
    auto* mrizka = new QGridLayout(box);
    mrizka->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        const int cislo = i + 1;
        auto* hlava = new QHBoxLayout;
        hlava->addWidget(new QLabel(QString::fromUtf8(navrh_vyraz::kNadpisy[i]), box), 1);
        auto* vloz = new QPushButton(QStringLiteral("+"), box);
        vloz->setObjectName(QStringLiteral("SBVloz%1").arg(cislo));
        vloz->setToolTip(QStringLiteral("Vložit"));
        vloz->setEnabled(false);
        vloz->setAutoDefault(false);
        vloz->setFixedWidth(24);
        connect(vloz, &QPushButton::clicked, this, [this] { Vloz(); });
        hlava->addWidget(vloz);
        auto* seznam = new QListWidget(box);
        seznam->setObjectName(QStringLiteral("CBSeznam%1").arg(cislo));
        // The event filter recognises a list, and its number, by this property.
        seznam->setProperty("cisloSeznamu", cislo);
        seznam->installEventFilter(this);
        // A click on the row that is already current changes no row, so the signal below would
        // miss it.
        connect(seznam, &QListWidget::itemClicked, this,
                [this, seznam, cislo](QListWidgetItem* item) { vyberRadku(cislo, seznam->row(item)); });
        // Serves movement by keyboard. Row changes in a list without focus, such as those made
        // while it is being filled, do not count as a choice.
        connect(seznam, &QListWidget::currentRowChanged, this, [this, seznam, cislo](int radek) {
            if (seznam->hasFocus() && radek >= 0) vyberRadku(cislo, radek);
        });
        FSeznamy[size_t(i)] = seznam;
        FTlacitka[size_t(i)] = vloz;
        auto* sloupec = new QVBoxLayout;
        sloupec->addLayout(hlava);
        sloupec->addWidget(seznam);
        // Two rows of four: list 6 has i = 5 and goes to row 1, column 1.
        mrizka->addLayout(sloupec, i / 4, i % 4);
    }
    // These lists do not depend on the report, so Nastav leaves them alone. The pattern is both
    // the text shown and the text inserted.
    for (int cislo = 5; cislo <= 8; ++cislo)
        for (int f : FunkceSeznamu(cislo)) navrh_vyraz::pridejRadek(Seznam(cislo), VratVzorFunkce(f), VratVzorFunkce(f));
    return box;
}

QWidget* TSest_FnEditVyraz::vytvorOperatory()
{
    auto* box = new QWidget(this);
    auto* radek = new QHBoxLayout(box);
    radek->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const auto& op : navrh_vyraz::kOperatory) {
        auto* b = new QPushButton(QString::fromLatin1(op.popis).trimmed(), box);
        b->setObjectName(QStringLiteral("SBOperator%1").arg(++i));
        b->setAutoDefault(false);
        b->setProperty("operator", QString::fromLatin1(op.popis));
        const QString text = QString::fromLatin1(op.text);
        const int posun = op.posun;
        // The text and the step are captured by value, since the handler runs long after the
        // loop's variables are gone.
        connect(b, &QPushButton::clicked, this, [this, text, posun] {
            vlozText(text, posun);
            zrusVyber();
        });
        radek->addWidget(b);
    }
    return box;
}

// Fills the reference lists for a report and its functions; either pointer may be null and then
// its lists stay empty. ASled presets the insertion of items by name, ASkup locks the list of user
// functions.
void TSest_FnEditVyraz::Nastav(TSestavaTyp* ASestava, const TListFunkci* AFunkce, bool ASled, bool ASkup)
{
    using navrh_vyraz::odkazCislem;
    using navrh_vyraz::pridejRadek;
    // Kept for Kontrola, which may need the report to answer for references, so the report has to
    // outlive its use here.
    FSestava = ASestava;
    // Emptied first, so that a repeated call replaces the rows instead of adding to them.
    for (int c = 1; c <= 4; ++c) Seznam(c)->clear();
    if (ASestava) {
        for (int i = 0; i < ASestava->PocetPolozek(); ++i) {
            const QString n = ASestava->NazevPolozky(i);
            pridejRadek(Seznam(1), QStringLiteral("#") + DoplnCislo(i + 1) + n, odkazCislem('#', i + 1, n),
                        QStringLiteral("#") + n);
        }
        // Parameters have no name variant: the second one is inserted as "&2" whatever CBPodle
        // says.
        for (int i = 0; i < ASestava->Parametry().size(); ++i)
            pridejRadek(Seznam(2), QStringLiteral("&") + DoplnCislo(i + 1) + QStringLiteral("Parametr %1").arg(i + 1),
                        QStringLiteral("&%1").arg(i + 1));
        auto promenna = [&](int n, const QString& text) {
            // The first percent sign is literal and %1 is the placeholder, so number 3 gives "%3".
            pridejRadek(Seznam(3), QStringLiteral("%") + DoplnCislo(n) + text, QStringLiteral("%%1").arg(n));
        };
        promenna(1, QStringLiteral("Datum tisku"));
        promenna(2, QStringLiteral("Čas tisku"));
        promenna(3, QStringLiteral("Číslo řádku"));
        if (!ASestava->JeDetail()) promenna(4, QStringLiteral("Číslo stránky"));
        // Each group takes two consecutive numbers from 6 on: group 1 has %6 for its row and %7
        // for its own number, group 2 has %8 and %9.
        for (int k = 1; k <= ASestava->Skupiny.Count(); ++k) {
            promenna(2 * k + 4, QStringLiteral("Číslo ř. ve sk.%1").arg(k));
            promenna(2 * k + 5, QStringLiteral("Číslo skupiny %1").arg(k));
        }
    }
    if (AFunkce)
        for (int i = 0; i < AFunkce->Count(); ++i) {
            const QString n = AFunkce->Funkce(i)->Nazev();
            pridejRadek(Seznam(4), QStringLiteral("@") + DoplnCislo(i + 1) + n, odkazCislem('@', i + 1, n),
                        QStringLiteral("@") + n);
        }
    CBPodle->setChecked(ASled);
    Seznam(4)->setEnabled(!ASkup);
}

QString TSest_FnEditVyraz::Vyraz() const { return EditVyraz->text(); }
void TSest_FnEditVyraz::setVyraz(const QString& text) { EditVyraz->setText(text); }

// Watches the expression field and the eight lists, and passes each event on to the base class, so
// none is swallowed here.
bool TSest_FnEditVyraz::eventFilter(QObject* o, QEvent* e)
{
    if (o == EditVyraz) {
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease) {
            // The filter sees the event before the field does. The queued call reads the caret
            // only after the field has processed it.
            QMetaObject::invokeMethod(this, [this] { ukazPozici(); }, Qt::QueuedConnection);
        } else if (e->type() == QEvent::FocusOut) {
            // 0 means that the field has no focus, as real positions are shown from 1.
            LabelPosition->setText(QStringLiteral("0"));
        }
    } else if (e->type() == QEvent::FocusIn) {
        // An object without the property gives 0 and is passed over.
        const int cislo = o->property("cisloSeznamu").toInt();
        if (cislo > 0) vstupDoSeznamu(cislo);
    }
    return QDialog::eventFilter(o, e);
}

void TSest_FnEditVyraz::ukazPozici() { LabelPosition->setText(QString::number(EditVyraz->cursorPosition() + 1)); }

// Called when a list gains focus. Returning to the same list keeps its chosen row, so the user may
// visit the expression field in between; another list drops the old choice first.
void TSest_FnEditVyraz::vstupDoSeznamu(int cislo)
{
    if (FVybranyCB == cislo) return;
    zrusVyber();
    FVybranyCB = cislo;
}

// Returns to the state with nothing chosen: list 0, row -1, insert buttons off. It may be called
// when nothing is chosen.
void TSest_FnEditVyraz::zrusVyber()
{
    if (FVybranyCB > 0) {
        QListWidget* l = Seznam(FVybranyCB);
        // Blocked so that clearing the row does not run the handlers that react to a choice.
        const QSignalBlocker b(l);
        l->clearSelection();
        l->setCurrentRow(-1);
        FTlacitka[size_t(FVybranyCB - 1)]->setEnabled(false);
    }
    ButtonVlozit->setDefault(false);
    ButtonVlozit->setEnabled(false);
    FVybranyCB = 0;
    FVybranyRadek = -1;
}

// Records the chosen row and opens both ways of inserting it, the common button and the list's own
// one. As ButtonVlozit becomes the default, Enter inserts the row.
void TSest_FnEditVyraz::vyberRadku(int cislo, int radek)
{
    if (FVybranyCB != cislo) zrusVyber();
    FVybranyCB = cislo;
    FVybranyRadek = radek;
    // A negative row is no choice, so the buttons are not opened for it.
    if (radek < 0) return;
    ButtonVlozit->setEnabled(true);
    ButtonVlozit->setDefault(true);
    FTlacitka[size_t(cislo - 1)]->setEnabled(true);
}

void TSest_FnEditVyraz::vlozText(const QString& text, int posun)
{
    // Selected text is replaced. It has to go before the caret is read, because the deletion moves
    // the caret.
    if (EditVyraz->hasSelectedText()) EditVyraz->del();
    const int pozice = EditVyraz->cursorPosition();
    QString t = EditVyraz->text();
    t.insert(pozice, text);
    EditVyraz->setText(t);
    EditVyraz->setFocus();
    // setText leaves the caret at the end, so it is placed anew from the remembered position: "()"
    // inserted at 4 with a step of 1 puts it at 5.
    EditVyraz->setCursorPosition(pozice + posun);
    // No key or mouse event of the field accompanies a change made from code, so the label is
    // refreshed here.
    ukazPozici();
}

void TSest_FnEditVyraz::Vloz()
{
    // The row is checked against the present count, because Nastav may have refilled the list
    // since the choice was made.
    if (FVybranyCB <= 0 || FVybranyRadek < 0 || FVybranyRadek >= Seznam(FVybranyCB)->count()) return;
    const QListWidgetItem* item = Seznam(FVybranyCB)->item(FVybranyRadek);
    // Only table items and user functions can be inserted by name.
    const bool podleNazvu = CBPodle->isChecked() && (FVybranyCB == 1 || FVybranyCB == 4);
    const QString text = item->data(podleNazvu ? navrh_vyraz::kRoleNazev : navrh_vyraz::kRoleOdkaz).toString();
    // A reference leaves the caret behind it, a function pattern inside its brackets.
    const int posun = FVybranyCB <= 4 ? int(text.size()) : int(text.indexOf(QLatin1Char('('))) + 1;
    // For a function pattern without a bracket the search gives -1 and the step becomes 0, so the
    // caret stays in front of the inserted text.
    vlozText(text, posun);
    // The row is used: nothing stays chosen until a row is chosen again.
    {
        const QSignalBlocker b(Seznam(FVybranyCB));
        Seznam(FVybranyCB)->clearSelection();
        Seznam(FVybranyCB)->setCurrentRow(-1);
    }
    ButtonVlozit->setDefault(false);
    ButtonVlozit->setEnabled(false);
    FVybranyCB = 0;
    FVybranyRadek = -1;
}

// Compiles the expression and tells the user the outcome in a message box. Returns true only for
// code 0; otherwise the caret ends up at the reported position.
bool TSest_FnEditVyraz::Kontrola()
{
    TCalcType hodnota;
    int pozice = 0;
    int kod = 0;
    QString popis;
    // The designer puts its own answerer of references in while it is open;
    // outside it the report answers for its items and functions.
    ReportDataProvider* predchozi = dataProvider();
    // The report is put in only when nobody else answers for references, so a provider already in
    // place is not replaced.
    if (!predchozi && FSestava) setDataProvider(FSestava);
    try {
        kod = PrelozVyraz(EditVyraz->text(), hodnota, pozice);
        if (kod != 0) popis = PopisChybyVyrazu(kod);
    } catch (const std::exception& e) {
        // a failure of the compiler is an error of the expression, not its success
        kod = -1;
        pozice = 0;
        popis = QString::fromLocal8Bit(e.what());
    } catch (...) {
        kod = -1;
        pozice = 0;
        popis = QStringLiteral("chyba při překladu výrazu");
    }
    // The same condition as above, so only a provider set here is released. Standing after the
    // handlers, it runs after an exception as well.
    if (!predchozi && FSestava) releaseDataProvider(FSestava);
    if (kod == 0) {
        ui::ShowMessage(QStringLiteral("Výraz je v pořádku."));
        return true;
    }
    // The position counts from 0 and is shown from 1, like the number in LabelPosition.
    ui::WarningBox(QStringLiteral("Chyba : \"%1\" na pozici %2").arg(popis).arg(pozice + 1), QStringLiteral("Chyba"));
    // Keeps the reported position within the text, as the caret can stand at most behind the last
    // character.
    pozice = std::clamp(pozice, 0, int(EditVyraz->text().size()));
    // The message box took the focus and the label went to 0 with it, so the focus, the caret and
    // the label are all restored.
    EditVyraz->setFocus();
    EditVyraz->deselect();
    EditVyraz->setCursorPosition(pozice);
    ukazPozici();
    return false;
}
