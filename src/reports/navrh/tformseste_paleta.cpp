// The designer's palette and the active element's fields: a tool armed from
// the palette places a new element where the user clicks into a section, the
// size fields and the text field show and change the active element, and a
// new template comes from the wizard.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tdlgnovasestava.h"
#include "reports/navrh/tformseste.h"
#include "reports/tlistfunkci.h"
#include "reports/tradekfunkce.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"

namespace navrh_paleta {

// Kinds of change passed to ZaznamenejZmenu. The methods below call it after the elements have
// been altered, so the new state is already in place when the change is recorded.
constexpr int ZmenaVlozeniPrvku = 1;
constexpr int ZmenaTextuPrvku = 6;
constexpr int ZmenaRozmeru = 7;

// One row of the tool table. jmeno becomes the object name of the QAction, and the same string is
// passed to Akce, so renaming a tool means changing those literals too. hint is UTF-8 and serves
// as both action text and tooltip.
struct Nastroj {
    const char* jmeno;
    const char* hint;
    int kod;
};

// The order is a contract: strankaNastroje returns positions in this array, vytvorPaletu hides
// page 4 when there are no details, and DalsiVyberPrvku tests for pages 0 and 2.
constexpr const char* kStranky[] = {"Datové prvky", "Proměnné", "Funkce", "Grafické prvky", "Detaily"};

// The palette page of a tool (the selection tool is on every page).
int strankaNastroje(int kod)
{
    // For example 4000 falls on page 0, 8003 on page 1, 10000 on page 2, 7 on page 3 and 12000 on
    // page 4. Code 0 would fall through to 4 as well, which is why vytvorPaletu tests for it
    // before asking.
    if (kod >= 2000 && kod < 8000) return 0;
    if (kod >= 8000 && kod < 10000) return 1;
    if (kod >= 10000 && kod < 12000) return 2;
    if (kod >= 1 && kod <= 8) return 3;
    return 4;
}
// The palette's tools with their palette codes (a kind and an index, DekodujTypPrvku).
const Nastroj kNastroje[] = {
    {"ActionNoSelect", "Výběr prvku", 0},
    {"ActionDb", "Prvek databáze", 2000},
    {"ActionLb", "Popis prvku databáze", 4000},
    {"ActionPar", "Parametr sestavy", 6000},
    {"ActionDate", "Datum tisku", 8000},
    {"ActionTime", "Čas tisku", 8001},
    {"ActionRadek", "Pořadové číslo řádku", 8002},
    {"ActionStr", "Pořadové číslo strany", 8003},
    {"ActionStrCelk", "Celkový počet stran", 8004},
    {"ActionRadSk", "Číslo řádku ve skupině", 8005},
    {"ActionSkCis", "Pořadové číslo skupiny", 8006},
    {"ActionFn", "Uživatelská funkce", 10000},
    {"ActionGrText", "Grafický text", 1},
    {"ActionGrCara", "Úsečka", 2},
    {"ActionGrRect", "Obdélník", 3},
    {"ActionRoRect", "Zaoblený obdélník", 4},
    {"ActionElip", "Elipsa", 5},
    {"ActionObr", "Obrázek", 6},
    {"ActionBarc", "Čárový kód", 7},
    {"ActionPaintB", "Kreslicí plocha", 8},
    {"ActionDetail", "Detail sestavy", 12000},
};

// The cursor of an armed tool, by its palette code (the engine's cursor ids).
int kurzorKodu(int kod)
{
    // Consecutive codes map to consecutive cursors: 1 to 8 give 13 to 20, and 8000 to 8006 give 6
    // to 12. The ids in the table below fill the gaps, 2 to 5 and 21, so no two tools share a
    // cursor.
    if (kod >= 1 && kod <= 8) return 12 + kod;
    if (kod >= 8000 && kod <= 8006) return 6 + (kod - 8000);
    const struct {
        int od, kurzor;
    } rozsahy[] = {{2000, 2}, {4000, 3}, {6000, 4}, {10000, 5}, {12000, 21}};
    // Each range is 2000 codes wide, so any index within a kind gets the same cursor: 4000 and
    // 4500 both give 3. A code in no range gives 0, which KurzorNastroje turns into the arrow.
    for (const auto& r : rozsahy)
        if (kod >= r.od && kod < r.od + 2000) return r.kurzor;
    return 0;
}

// Fields 9 to 14 of a new element's line by its kind: the settings' font, or a
// shape's line and fill.
QList<int> konecRadku(int druh, int zarovnani, const TKonfigurace& k)
{
    // Every branch returns six numbers, because novyPrvek appends them as they are and the fields
    // are told apart by position alone. The zarovnani argument counts only in the last return; the
    // other kinds take the settings' alignment or 0.
    if (druh >= 7 && druh <= 10) return {1, k.ImplFBa, 0, k.ImplZar, 15, 0};
    if (druh == 11 || druh == 15) return {k.ImplFH, k.ImplFBa, k.ImplFS, 0, 0, k.ImplSkr};
    if (druh == 12 || druh == 13) return {k.ImplFH, k.ImplFBa, k.ImplFS, k.ImplZar, 0, k.ImplSkr};
    return {k.ImplFH, k.ImplFBa, k.ImplFS, zarovnani, 0, k.ImplSkr};
}

// A length typed into a size field: a whole number, else none.
bool delkaZPole(const QString& text, int& v)
{
    // Empty text, a fraction such as 12,5, a negative number or one above MaxRozmerPrvku is
    // refused, and v then keeps its old value. The limit applies to the number as typed, before
    // zmenaVelikosti converts its units.
    bool ok = false;
    const int x = text.trimmed().toInt(&ok);
    if (!ok || x < 0 || x > MaxRozmerPrvku) return false;
    v = x;
    return true;
}

} // namespace navrh_paleta

using namespace navrh_paleta;

// The cast holds because vytvorPaletu gives every page a QHBoxLayout. i must be an existing page,
// since widget(i) is null otherwise.
QHBoxLayout* TFormSestE::strankaPalety(int i) const { return static_cast<QHBoxLayout*>(FPaleta->widget(i)->layout()); }

// Builds the strip in its visible order: palette, size fields, text panel, text field, tool
// panels. FObjekty must already exist, as everything after the palette is added to it.
void TFormSestE::vytvorPaletu(QWidget* pruh, QHBoxLayout* lay)
{
    FPaleta = new QTabWidget(pruh);
    FPaleta->setObjectName(QStringLiteral("PageControlPrv"));
    // a strip as high as its buttons: the sheet takes the height
    FPaleta->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    for (const char* nazev : kStranky) {
        auto* w = new QWidget(FPaleta);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        l->setAlignment(Qt::AlignLeft);
        FPaleta->addTab(w, QString::fromUtf8(nazev));
    }
    lay->addWidget(FPaleta, 1);
    // An action group is exclusive by default, so checking one tool unchecks the previous one.
    // StiskniSipku and zvolNastroj rely on this and never uncheck anything themselves.
    auto* skupina = new QActionGroup(this);
    for (const Nastroj& n : kNastroje) {
        auto* a = new QAction(QString::fromUtf8(n.hint), this);
        a->setObjectName(QString::fromLatin1(n.jmeno));
        a->setToolTip(QString::fromUtf8(n.hint));
        a->setCheckable(true);
        a->setData(n.kod);
        // the buttons show the pictures of the tree, the hint names the tool
        int druh = 0, index = 0;
        // The selection tool has no kind to decode, so it asks for its icon with 0 and 0.
        if (n.kod != 0) DekodujTypPrvku(n.kod, druh, index);
        a->setIcon(IkonaPrvku(druh, index));
        skupina->addAction(a);
        // Code 0 passes the test on every page and gets a button on each, all bound to one action,
        // so they show the same checked state. Other tools get a button on their own page only.
        for (int st = 0; st < FPaleta->count(); ++st) {
            if (n.kod != 0 && strankaNastroje(n.kod) != st) continue;
            auto* b = new QToolButton(FPaleta->widget(st));
            b->setDefaultAction(a);
            strankaPalety(st)->addWidget(b);
        }
        // triggered follows a user's click but not setChecked, so the code can check an action
        // without arming the tool a second time.
        connect(a, &QAction::triggered, this, [this, kod = n.kod] { zvolNastroj(kod); });
    }
    Akce(QStringLiteral("ActionNoSelect"))->setChecked(true);
    FCBVyberPrvku = new QComboBox(FPaleta->widget(0));
    FCBVyberPrvku->setObjectName(QStringLiteral("CBVyberPrvku"));
    FCBVyberPrvku->hide();
    strankaPalety(0)->addWidget(FCBVyberPrvku);
    // another page: the selection tool again, the chooser away
    connect(FPaleta, &QTabWidget::currentChanged, this, [this] {
        // This is connected only after the pages and the chooser exist. Adding the first tab
        // already emits currentChanged, and at that moment FCBVyberPrvku has not been created here
        // yet.
        FCBVyberPrvku->hide();
        StiskniSipku();
    });
    FPaleta->setTabVisible(4, FSestava.Detaily().Count() > 0);
    // the data tools need data items
    const bool polozky = FSestava.PocetPolozek() > 0;
    Akce(QStringLiteral("ActionDb"))->setEnabled(polozky);
    Akce(QStringLiteral("ActionLb"))->setEnabled(polozky);
    // Parameters are counted apart from data items, since zvolNastroj fills the chooser for this
    // tool from Parametry().
    Akce(QStringLiteral("ActionPar"))->setEnabled(!FSestava.Parametry().isEmpty());
    Akce(QStringLiteral("ActionDetail"))->setEnabled(FSestava.Detaily().Count() > 0);
    Akce(QStringLiteral("ActionDetail"))->setVisible(FSestava.Detaily().Count() > 0);

    // The tuples hold the addresses of the member pointers, so the loop creates each field through
    // *pole. The fifth character of the name, X, Y, W or H, picks the label.
    for (auto [pole, jmeno, hint] : {std::tuple{&FEditX, "EditX", "Levý okraj"}, std::tuple{&FEditY, "EditY", "Horní okraj"},
                                     std::tuple{&FEditW, "EditW", "Šířka"}, std::tuple{&FEditH, "EditH", "Výška"}}) {
        // the field's letter before it: L, H, Š, V
        auto* pismeno = new QLabel(QString::fromUtf8(jmeno[4] == 'X' ? "L" : jmeno[4] == 'Y' ? "H" : jmeno[4] == 'W' ? "Š" : "V"), pruh);
        FObjekty->addWidget(pismeno);
        *pole = new QLineEdit(pruh);
        (*pole)->setObjectName(QString::fromLatin1(jmeno));
        (*pole)->setToolTip(QString::fromUtf8(hint));
        (*pole)->setMaxLength(4);
        (*pole)->setFixedWidth(48);
        FObjekty->addWidget(*pole);
        QLineEdit* e = *pole;
        // On Enter, returnPressed comes before editingFinished: the value is applied first and the
        // fields are then redrawn from the element. Leaving the field without Enter emits only
        // editingFinished, so the typed number is replaced by the element's real size.
        connect(e, &QLineEdit::returnPressed, this, [this, e] { zmenaVelikosti(e); });
        connect(e, &QLineEdit::editingFinished, this, [this] { zobrazVlastnosti(); });
    }
    vytvorPanelTextu(pruh, FObjekty);
    FEditText = new QLineEdit(pruh);
    FEditText->setObjectName(QStringLiteral("EditText"));
    FObjekty->addWidget(FEditText, 1);
    vytvorPanelyNastroju(pruh, FObjekty);
    connect(FEditText, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited reports typing only, not setText, so zobrazVlastnosti can fill the field
        // without writing back into the element. The kind is tested because for other elements the
        // field holds a description, not their content.
        if (FAktivni && FAktivni->Typ() == 1) {
            FAktivni->Ps()->setFormat(t);
            FAktivni->update();
        }
    });
    connect(FEditText, &QLineEdit::returnPressed, this, [this] {
        if (FAktivni && FAktivni->Typ() == 1) ZaznamenejZmenu(ZmenaTextuPrvku);
    });
}

// Goes back to selecting but leaves the current selection as it is, whereas zvolNastroj clears it
// first.
void TFormSestE::StiskniSipku()
{
    FDrawingTool = 0;
    Akce(QStringLiteral("ActionNoSelect"))->setChecked(true);
    FPapir->setCursor(Qt::ArrowCursor);
    FCBVyberPrvku->hide();
}

// Arms a tool; code 0 takes the same path and ends with the arrow cursor and no chooser. Selection
// and a running paste are ended before FDrawingTool changes, so the new tool starts without
// either.
void TFormSestE::zvolNastroj(int kod)
{
    ZrusVsechnyVybery();
    if (FDelamPaste) ukonciVkladani();
    FDrawingTool = kod;
    for (const Nastroj& n : kNastroje)
        if (n.kod == kod) Akce(QString::fromLatin1(n.jmeno))->setChecked(true);
    FPapir->setCursor(KurzorNastroje(kod));
    // the item chooser for the data tools, its entry the tool's index
    if (kod >= 2000 && kod < 8000) {
        // Clearing and refilling would emit currentIndexChanged along the way; the blocker
        // silences the chooser until this branch ends.
        const QSignalBlocker b(FCBVyberPrvku);
        FCBVyberPrvku->clear();
        const int druh = kod < 4000 ? 2 : kod < 6000 ? 3 : 4;
        const int pocet = druh == 4 ? int(FSestava.Parametry().size()) : FSestava.PocetPolozek();
        for (int i = 0; i < pocet; ++i) FCBVyberPrvku->addItem(PopisPrvku(druh, i));
        // Code 4003 means kind 3, index 3; with only two entries the choice is cut to 1. An empty
        // list gives -1, meaning nothing chosen.
        FCBVyberPrvku->setCurrentIndex(std::min(kod % 2000, FCBVyberPrvku->count() - 1));
        FCBVyberPrvku->show();
    } else {
        FCBVyberPrvku->hide();
    }
}

QCursor TFormSestE::KurzorNastroje(int kod)
{
    const int id = kurzorKodu(kod);
    return id > 0 ? VratKurzor(id) : QCursor(Qt::ArrowCursor);
}

void TFormSestE::DalsiVyberPrvku()
{
    // the chooser of the page shown steps on, the first again after the last
    QComboBox* cb = FPaleta->currentIndex() == 0 ? FCBVyberPrvku : FPaleta->currentIndex() == 2 ? FCbVyberFunkce : nullptr;
    // Besides pages without a chooser, this stops an empty one, where the remainder below would
    // divide by zero. With three entries, index 2 steps on to 0.
    if (!cb || cb->count() == 0) return;
    cb->setCurrentIndex((cb->currentIndex() + 1) % cb->count());
}

// Gives the wording for an element's tooltip, the chooser's entries and the read-only text field,
// so a kind reads the same in all three.
QString TFormSestE::PopisPrvku(int druh, int index) const
{
    const bool popisy = Konfigurace().PopisyPol;
    switch (druh) {
    case 1: return QStringLiteral("Grafický text");
    case 2: return QStringLiteral("Položka ") + (popisy ? FSestava.LabelPolozky(index) : FSestava.NazevPolozky(index));
    case 3: return QStringLiteral("Popis položky ") + (popisy ? FSestava.LabelPolozky(index) : FSestava.NazevPolozky(index));
    case 4: return QStringLiteral("Parametr ") + FSestava.LabelParametru(index);
    case 5: {
        static const char* const kPromenne[] = {"Datum tisku", "Čas tisku", "Pořadové číslo řádku", "Číslo strany",
                                                "Celkový počet stran"};
        if (index >= 0 && index < 5) return QString::fromUtf8(kPromenne[index]);
        // From index 5 on, row and group numbers alternate by group: 5 is the row number in group
        // 1, 6 the number of group 1, 7 and 8 the same for group 2. The formula gives (7 - 3) / 2
        // = 2.
        return (index % 2 ? QStringLiteral("Číslo řádku ve skupině %1") : QStringLiteral("Číslo skupiny %1")).arg((index - 3) / 2);
    }
    case 7: return QStringLiteral("Úsečka");
    case 8: return QStringLiteral("Rámeček");
    case 9: return QStringLiteral("Zaoblený rámeček");
    case 6: return FSestava.Funkce.NazevPopis(index);
    case 10: return QStringLiteral("Elipsa");
    case 11: return QStringLiteral("Obrázek");
    case 12: return QStringLiteral("Čárový kód");
    case 13: return QStringLiteral("Kreslicí plocha");
    case 15: {
        // An index with no matching detail still gets a text, only with an empty description. The
        // number shown counts from 1.
        const TSestavaTyp* d = index >= 0 && index < FSestava.Detaily().Count() ? FSestava.Detaily().Detail(index) : nullptr;
        return QStringLiteral("Detail %1: %2").arg(index + 1).arg(d ? d->Popis() : QString());
    }
    default: return QStringLiteral("Neznamy");
    }
}

// Turns the armed tool into one line of template text and lets VytvorPrvek build the element from
// it. The early returns come before that call, so a missing item, parameter or function leaves the
// section unchanged.
void TFormSestE::novyPrvek(TOddil* odd, int x, int y)
{
    int druh = 0, index = 0;
    DekodujTypPrvku(FDrawingTool, druh, index);
    const TKonfigurace& k = Konfigurace();
    int sirka = k.ImplW, zarovnani = k.ImplZar;
    QString pole3;
    if (druh == 2 || druh == 3) {
        index = std::max(0, FCBVyberPrvku->currentIndex());
        if (index >= FSestava.PocetPolozek()) return;
        // Width is estimated from the character count and font height: 20 characters at height 12
        // give 20 * 12 * 3 / 4 = 180. The result stays between 3 and half the sheet; the inner max
        // keeps the upper bound from falling below the lower, which std::clamp requires.
        sirka = std::clamp(FSestava.DisplayWidthPolozky(index) * k.ImplFH * 3 / 4, 3, std::max(3, FPapir->OWidth / 2));
        zarovnani = int(FSestava.AlignmentPolozky(index)) & 127;
        // Depending on SledPodle the element refers to its item by name or by position.
        pole3 = k.SledPodle ? FSestava.NazevPolozky(index) : QString::number(index);
    } else if (druh == 4) {
        index = std::max(0, FCBVyberPrvku->currentIndex());
        if (index >= FSestava.Parametry().size()) return;
        pole3 = QString::number(index);
    } else if (druh == 15) {
        index = std::max(0, FCbVyberDetail->currentIndex());
        // A detail takes the whole width from the left edge, so the x of the click is dropped.
        sirka = FPapir->OWidth;
        x = 0;
        zarovnani = 0;
        pole3 = QString::number(index);
    } else {
        // a group's row or group number counts in the group chosen
        if (druh == 5 && index > 4 && FCbVyberSkup->currentIndex() > 0) index += 2 * FCbVyberSkup->currentIndex();
        // With the third group chosen (chooser index 2), tool index 5 becomes 5 + 2 * 2 = 9, which
        // PopisPrvku reads as the row number in group 3. Indexes up to 4 do not depend on a group.
        pole3 = QString::number(index);
    }
    if (druh == 5) {
        // Date and time get up to five element heights, the other variables three, but never more
        // than the default width.
        sirka = std::min(sirka, (index <= 1 ? 5 : 3) * k.ImplH);
        zarovnani = k.ImplZarCi;
    }
    if (druh == 6) {
        // the function chosen in the function chooser
        index = FCbVyberFunkce->currentIndex();
        const TRadekFunkce* f = FSestava.Funkce.Funkce(index);
        if (!f) return;
        pole3 = k.SledPodle ? f->Nazev() : QString::number(index);
        if (f->Typ() == 0) zarovnani = k.ImplZarCi;
    }
    const QList<int> konec = konecRadku(druh, zarovnani, k);
    // These are fields 1 to 8, and konecRadku supplies 9 to 14. Kind 5 with index 0 at 40, 20
    // starts as T,5,0,40,20. The order must stay, as the fields carry no names.
    QString radek = QStringLiteral("T,%1,%2,%3,%4,%5,%6,%7").arg(druh).arg(pole3).arg(x).arg(y).arg(sirka).arg(k.ImplH).arg(k.ImplFNa);
    for (int v : konec) radek += QLatin1Char(',') + QString::number(v);
    TSesPrvek* p = VytvorPrvek(odd, radek);
    p->setToolTip(PopisPrvku(druh, index));
    ZrusVsechnyVybery();
    VyberPrvek(p);
    ZaznamenejZmenu(ZmenaVlozeniPrvku);
}

// Redraws the panels, the tree mark and the fields from FAktivni. Without an active element the
// fields are emptied and disabled.
void TFormSestE::zobrazVlastnosti()
{
    TSesPrvek* p = FAktivni;
    zobrazPanelTextu();
    zobrazPanelyNastroju();
    OznacVybraneVeStromu();
    for (QLineEdit* e : {FEditX, FEditY, FEditW, FEditH, FEditText}) {
        e->setEnabled(p != nullptr);
        if (!p) e->clear();
    }
    if (!p) return;
    FEditX->setText(delkaNaText(p->OLeft()));
    FEditY->setText(delkaNaText(p->OTop()));
    FEditW->setText(delkaNaText(p->OWidth()));
    FEditH->setText(delkaNaText(p->OHeight()));
    // a graphic text is typed here; the other kinds show what they are
    const int druh = p->Typ();
    FEditText->setReadOnly(druh != 1);
    FEditText->setText(druh == 1 ? p->Ps()->Format() : PopisPrvku(druh, p->Ps()->Index));
}

void TFormSestE::zmenaVelikosti(QLineEdit* e)
{
    if (!FAktivni) return;
    int v = 0;
    if (!delkaZPole(e->text(), v)) {
        zobrazVlastnosti();
        return;
    }
    // The typed number is in the displayed units, so it is converted before it is compared with or
    // stored in an element.
    v = PrevedZJednotek(v, FSestava.FJednotky);
    auto hodnota = [e, this](TSesPrvek* p) {
        return e == FEditX ? p->OLeft() : e == FEditY ? p->OTop() : e == FEditW ? p->OWidth() : p->OHeight();
    };
    // A single element that already has this value is left alone and no change is recorded. In a
    // multiple selection the others may still differ, so the work goes on.
    if (!FAktivni->FViceVybr && hodnota(FAktivni) == v) return;
    const QList<TSesPrvek*> cile = FPocetVybr < 2 ? QList<TSesPrvek*>{FAktivni} : vybrane();
    for (TSesPrvek* p : cile) {
        // Left and top may be 0, but width and height are raised to at least 3, so an element
        // cannot shrink to nothing.
        if (e == FEditX) p->setOLeft(v);
        else if (e == FEditY) p->setOTop(v);
        else if (e == FEditW) p->setOWidth(std::max(3, v));
        else p->setOHeight(std::max(3, v));
        p->NastavMeritko(p->Meritko());
        p->update();
    }
    ZaznamenejZmenu(ZmenaRozmeru);
    zobrazVlastnosti();
}

// ---------------------------------------------------------------- a new template

int TFormSestE::VytvorNovouPredlohu()
{
    // Returns the dialog's result. Sheet, variant and change flag are updated here only after
    // acceptance.
    TDlgNovaSestava d(this);
    d.NaplnPolozky(FSestava.NazvyPolozek());
    d.CBPopisyPolozek->setChecked(true);
    d.CBSledovatPodle->setChecked(Konfigurace().SledPodle);
    d.OnFormatPapiru = [this] { EditujParametrySestavy(1); };
    const int r = SpustDialog(d);
    if (r == QDialog::Accepted) {
        TPredloha radky;
        // The print width and height are read after the dialog has closed, so a page change made
        // through OnFormatPapiru is taken into account.
        VytvorSestavu(radky, FSestava, VratSirkuTisku(), VratVyskuTisku(), d.Volby(), Konfigurace());
        nactiRadky(radky);
        // The same lines go to the sheet and to the current variant, which keeps the two in step.
        FVarianty.AktVarianta() = radky;
        FZmena = true;
        obnovAkce();
    }
    return r;
}

void TFormSestE::NovaPredloha()
{
    // An empty sheet needs no question. Otherwise the default answer is No, and refusing leaves
    // everything as it was.
    if (FPapir->PocetPrvku() > 0
        && !ui::QuestionDefaultNo(QStringLiteral("Zrušit všechny prvky a začít s návrhem nové předlohy?"), QStringLiteral("Potvrzení")))
        return;
    nactiRadky({});
    FVarianty.VymazVarianty();
    FVarianty.AktVarianta().clear();
    // the old elements are gone whatever the wizard ends with
    FZmena = true;
    obnovAkce();
    VytvorNovouPredlohu();
}
