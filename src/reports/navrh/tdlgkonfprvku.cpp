/*
 * Builds a four-page tabbed dialog in the constructor, one vytvor... method per page, and leaves
 * the widgets in public members for the caller to fill and read. The caller sets FSestava and
 * FFunkce, picks a view with a SetView... method, then calls SetPage and SetFont. Font controls
 * feed sestavPismo, which rebuilds VFont and the sample; the flag FPlnim keeps it quiet while the
 * code itself writes to those controls. Choosing another item in CbIndex goes through zmenaIndexu
 * to SetPage, so the option panel follows the data type. The dialog writes nothing back to the
 * report itself, apart from what the function editor does with the row it is handed.
 */
#include "reports/navrh/tdlgkonfprvku.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include "platform/ui.h"
#include "reports/carovekody.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tfunkcedlg.h"
#include "reports/navrh/tsestfneditvyraz.h"
#include "reports/nastavenistrany.h"
#include "reports/tlistfunkci.h"
#include "reports/tsestavatyp.h"

namespace navrh_prvek {

// The object name matches the member's name, so the field can also be found with findChild. The
// names are plain ASCII, hence fromLatin1.
QLineEdit* pole(QWidget* rodic, const char* jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

// The caption is decoded as UTF-8 because the Czech captions carry diacritics; Latin-1 would
// garble them.
QCheckBox* volba(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

// With items given, Qt makes the first one current, so such a list starts at index 0 and not at
// -1. An empty list stays at -1 until the caller adds items.
QComboBox* seznam(QWidget* rodic, const char* jmeno, const QStringList& polozky = {})
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(polozky);
    return c;
}

// The position in this list is the value CBZarovnani gives as its index: 0 left, 1 right, 2
// centred. Reordering the names would change what an index means.
QStringList zarovnani() { return {QStringLiteral("Vlevo"), QStringLiteral("Vpravo"), QStringLiteral("Uprostřed")}; }

} // namespace navrh_prvek

// The order is fixed by VratIndexBarvy and VratBarvu, which translate between a colour and its
// position here. "červená", for example, stands at index 9. The checks for 0..15 in SetFont and
// sestavPismo rely on there being 16 names.
QStringList TDlgKonfPrvku::NazvyBarev()
{
    return {QStringLiteral("černá"),      QStringLiteral("kaštanová"),   QStringLiteral("zelená"),
            QStringLiteral("olivová"),    QStringLiteral("ultramarínová"), QStringLiteral("purpurová"),
            QStringLiteral("šedozelená"), QStringLiteral("šedá"),        QStringLiteral("stříbrná"),
            QStringLiteral("červená"),    QStringLiteral("žlutozelená"), QStringLiteral("žlutá"),
            QStringLiteral("modrá"),      QStringLiteral("růžová"),      QStringLiteral("akvamarínová"),
            QStringLiteral("bílá")};
}

// The position is what VratZnakovouSadu and VratIndexZnakoveSady work with, so a name must not
// move: "středoevropský" is index 4, for example.
QStringList TDlgKonfPrvku::NazvySkriptu()
{
    return {QStringLiteral("západní"),        QStringLiteral("řecký"),    QStringLiteral("turecký"),
            QStringLiteral("pobaltský"),      QStringLiteral("středoevropský"), QStringLiteral("cyrilice"),
            QStringLiteral("symboly"),        QStringLiteral("default")};
}

// The pages are added in the order of the Stranka enum, whose values serve as tab indexes
// throughout. Every page has to exist before the closing calls, since zmenaStranky reads CbSkript
// and SetPage touches Panely and GBProgram.
TDlgKonfPrvku::TDlgKonfPrvku(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nastavení vlastností prvku"));
    setObjectName(QStringLiteral("DlgKonfPrvku"));
    auto* hlavni = new QVBoxLayout(this);
    Stranky = new QTabWidget(this);
    Stranky->setObjectName(QStringLiteral("PageControl"));
    Stranky->addTab(vytvorZakladni(), QStringLiteral("Základní vlastnosti"));
    Stranky->addTab(vytvorPismo(), QStringLiteral("Písmo prvku"));
    Stranky->addTab(vytvorKod(), QStringLiteral("Čárový kód"));
    Stranky->addTab(vytvorPodminku(), QStringLiteral("Podmíněný tisk"));
    hlavni->addWidget(Stranky, 1);

    auto* dole = new QHBoxLayout;
    LabelUnits = new QLabel(this);
    LabelUnits->setObjectName(QStringLiteral("LabelUnits"));
    dole->addWidget(LabelUnits);
    dole->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    dole->addWidget(ok);
    dole->addWidget(storno);
    hlavni->addLayout(dole);

    // Connected after LabelUnits and the pages are built. Adding the first tab already changes the
    // current index, and a handler attached earlier would reach through pointers not yet set.
    connect(Stranky, &QTabWidget::currentChanged, this, [this](int i) { zmenaStranky(i); });
    Stranky->setCurrentIndex(0);
    // Called by hand because the tab widget already stands on page 0, so setCurrentIndex(0) emits
    // no signal.
    zmenaStranky(0);
    // FSestava is still null here, so this hides the option panels and GBProgram as well.
    // GBProgram can appear after the caller has set FSestava and SetPage runs again.
    SetPage(0);
    resize(386, 301);
}

// Returns the page without a parent; addTab in the constructor takes it over. The fields get no
// values or validators here, since reading and checking the numbers is left to the caller.
QWidget* TDlgKonfPrvku::vytvorZakladni()
{
    using namespace navrh_prvek;
    auto* w = new QWidget;
    auto* sloupec = new QVBoxLayout(w);
    auto* zakl = new QGroupBox(QStringLiteral("Základní vlastnosti prvku:"), w);
    auto* fz = new QFormLayout(zakl);
    EdL = pole(zakl, "EdL");
    EdH = pole(zakl, "EdH");
    EdS = pole(zakl, "EdS");
    EdV = pole(zakl, "EdV");
    fz->addRow(QStringLiteral("Levý:"), EdL);
    fz->addRow(QStringLiteral("Horní:"), EdH);
    fz->addRow(QStringLiteral("Šířka:"), EdS);
    fz->addRow(QStringLiteral("Výška:"), EdV);
    CBZarovnani = seznam(zakl, "CBZarovnani", zarovnani());
    fz->addRow(QStringLiteral("Zarovnání:"), CBZarovnani);
    ERoztec = pole(zakl, "ERoztec");
    fz->addRow(QStringLiteral("Rozteč znaků:"), ERoztec);
    EAngleT = pole(zakl, "EAngleT");
    fz->addRow(QStringLiteral("Sklon textu:"), EAngleT);
    sloupec->addWidget(zakl);

    auto* typ = new QGroupBox(QStringLiteral("Typ prvku:"), w);
    auto* ft = new QVBoxLayout(typ);
    CbIndex = seznam(typ, "CbIndex");
    ft->addWidget(CbIndex);
    EditText = pole(typ, "EditText");
    // A QLineEdit cuts its text at 32767 characters by default; the limit is lifted so that a long
    // text or expression is kept whole.
    EditText->setMaxLength(std::numeric_limits<int>::max());
    // Hidden by its own call, so it stays out of sight when the dialog is shown, until someone
    // shows it explicitly.
    EditText->hide();
    ft->addWidget(EditText);
    EdTyp = pole(typ, "EdTyp");
    EdTyp->setReadOnly(true);
    EdTyp->setStyleSheet(QStringLiteral("background: silver"));
    ft->addWidget(EdTyp);
    auto* podle = new QGroupBox(QStringLiteral("Sledovat podle:"), typ);
    podle->setObjectName(QStringLiteral("RGPodle"));
    auto* fp = new QHBoxLayout(podle);
    RBPodleCisla = new QRadioButton(QStringLiteral("Pořadového čísla"), podle);
    RBPodleCisla->setObjectName(QStringLiteral("RBPodleCisla"));
    RBPodleNazvu = new QRadioButton(QStringLiteral("Názvu položky"), podle);
    RBPodleNazvu->setObjectName(QStringLiteral("RBPodleNazvu"));
    // The two radio buttons share one parent and therefore exclude each other; checking one here
    // means that a choice always exists.
    RBPodleCisla->setChecked(true);
    fp->addWidget(RBPodleCisla);
    fp->addWidget(RBPodleNazvu);
    ft->addWidget(podle);
    sloupec->addWidget(typ);
    // The signal activated comes from the user's choice alone. Filling the list or setting its
    // index from code does not switch the panel, so the caller has to call SetPage itself.
    connect(CbIndex, &QComboBox::activated, this, [this](int i) { zmenaIndexu(i); });

    auto* dalsi = new QGroupBox(QStringLiteral("Další vlastnosti:"), w);
    auto* fd = new QVBoxLayout(dalsi);
    fd->addWidget(vytvorPanely(dalsi));
    sloupec->addWidget(dalsi);

    auto* ram = new QGroupBox(QStringLiteral("Rámování:"), w);
    auto* fr = new QHBoxLayout(ram);
    const char* const hrany[4] = {"Levá čára", "Horní čára", "Pravá čára", "Spodní čára"};
    const char* const znacky[4] = {"▏", "▔", "▕", "▁"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(ram);
        // Object names count from 1 while the array counts from 0: SBCarT[0] is "SBCarT1", the
        // left line, and SBCarT[3] is "SBCarT4", the bottom one.
        b->setObjectName(QStringLiteral("SBCarT%1").arg(i + 1));
        b->setCheckable(true);
        b->setText(QString::fromUtf8(znacky[i]));
        b->setToolTip(QString::fromUtf8(hrany[i]));
        SBCarT[size_t(i)] = b;
        fr->addWidget(b);
    }
    fr->addStretch();
    sloupec->addWidget(ram);
    return w;
}

// Creates the five option rows below one another in one box. SetPage later shows at most one of
// them, and the hidden rows take no space in the layout.
QWidget* TDlgKonfPrvku::vytvorPanely(QWidget* rodic)
{
    using navrh_prvek::volba;
    auto* box = new QWidget(rodic);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    // Makes one row, records it in Panely and hands back the widget with its layout. The index is
    // one less than the panel number used by SetPage, so panel(0) creates "PanelDalsi1".
    auto panel = [&](int i) {
        auto* p = new QWidget(box);
        p->setObjectName(QStringLiteral("PanelDalsi%1").arg(i + 1));
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(8, 0, 0, 0);
        Panely[size_t(i)] = p;
        v->addWidget(p);
        return std::pair{p, l};
    };
    auto [p1, l1] = panel(0);
    l1->addWidget(CBTextViceradek = volba(p1, "CBTextViceradek", "Víceřádkový text"));
    l1->addWidget(CBTextVyska = volba(p1, "CBTextVyska", "Proměnná výška"));
    l1->addWidget(CBTextBlok = volba(p1, "CBTextBlok", "Zarovnat do bloku"));
    auto [p2, l2] = panel(1);
    l2->addWidget(CBMemoBlok = volba(p2, "CBMemoBlok", "Zarovnat do bloku"));
    l2->addWidget(CBMemoVyska = volba(p2, "CBMemoVyska", "Proměnná výška"));
    l2->addWidget(CBMemoRTF = volba(p2, "CBMemoRTF", "RTF formát textu"));
    auto [p3, l3] = panel(2);
    l3->addWidget(CBGrafOkno = volba(p3, "CBGrafOkno", "Velikost podle okna"));
    l3->addWidget(CBGrafPomer = volba(p3, "CBGrafPomer", "Zachovat poměr stran"));
    auto [p4, l4] = panel(3);
    ButtonFunkce = new QPushButton(QStringLiteral("Funkce ..."), p4);
    ButtonFunkce->setObjectName(QStringLiteral("ButtonFunkce"));
    // Push buttons in a QDialog are auto-default unless told otherwise. Switched off, this button
    // cannot take over the Enter key from OK.
    ButtonFunkce->setAutoDefault(false);
    connect(ButtonFunkce, &QPushButton::clicked, this, [this] { editujFunkci(); });
    l4->addWidget(ButtonFunkce);
    l4->addWidget(CBFnViceradek = volba(p4, "CBFnViceradek", "Víceřádkový text"));
    l4->addWidget(CBFnVyska = volba(p4, "CBFnVyska", "Proměnná výška"));
    l4->addWidget(CBFnBlok = volba(p4, "CBFnBlok", "Zarovnat do bloku"));
    // Hidden separately from its row: showing panel 4 does not bring this box back, it needs its
    // own show().
    CBFnBlok->hide();
    // Panel 5 has no controls. It still needs its place in Panely, because SetPage walks through
    // all five entries and would call a null pointer otherwise.
    panel(4);
    for (QWidget* p : Panely) p->hide();
    return box;
}

// Fills the lists first and connects the signals last. Each change runs sestavPismo, which uses
// all of these controls and the sample label, so a signal during construction would meet members
// not yet assigned.
QWidget* TDlgKonfPrvku::vytvorPismo()
{
    using namespace navrh_prvek;
    auto* w = new QWidget;
    auto* radek = new QHBoxLayout(w);
    auto* styl = new QGroupBox(QStringLiteral("Styl:"), w);
    auto* fs = new QVBoxLayout(styl);
    fs->addWidget(CBBold = volba(styl, "CBBold", "Tučné"));
    fs->addWidget(CBItalic = volba(styl, "CBItalic", "Kurzíva"));
    fs->addWidget(CbUnderline = volba(styl, "CbUnderline", "Podtržení"));
    fs->addWidget(CBStrikeout = volba(styl, "CBStrikeout", "Přeškrtnutí"));
    radek->addWidget(styl);

    auto* pravy = new QVBoxLayout;
    auto* pismo = new QGroupBox(QStringLiteral("Písmo"), w);
    auto* fp = new QFormLayout(pismo);
    QStringList pisma = SeznamPisem();
    // Sorting is harmless to the rest of the dialog, because fonts are looked up and read by name
    // and never by their position in the list.
    if (Konfigurace().PismaAbec) pisma.sort(Qt::CaseInsensitive);
    CBPisma = seznam(pismo, "CBPisma", pisma);
    fp->addRow(QStringLiteral("Typ písma:"), CBPisma);
    QStringList velikosti;
    NaplnVelikostiPisma(velikosti);
    CBVyska = seznam(pismo, "CBVyska", velikosti);
    // Editable, so a size outside the offered list can be typed; sestavPismo decides whether the
    // text is usable.
    CBVyska->setEditable(true);
    fp->addRow(QStringLiteral("Velikost:"), CBVyska);
    CBBarva = seznam(pismo, "CBBarva", NazvyBarev());
    fp->addRow(QStringLiteral("Barva:"), CBBarva);
    CbSkript = seznam(pismo, "CbSkript", NazvySkriptu());
    fp->addRow(QStringLiteral("Skript:"), CbSkript);
    pravy->addWidget(pismo);
    auto* ukazka = new QGroupBox(QStringLiteral("Ukázka:"), w);
    auto* fu = new QVBoxLayout(ukazka);
    LabelUkazkaF = new QLabel(QStringLiteral("ÁBČĎábčď"), ukazka);
    LabelUkazkaF->setObjectName(QStringLiteral("LabelUkazkaF"));
    LabelUkazkaF->setAutoFillBackground(true);
    LabelUkazkaF->setStyleSheet(QStringLiteral("background: white"));
    LabelUkazkaF->setAlignment(Qt::AlignCenter);
    fu->addWidget(LabelUkazkaF);
    pravy->addWidget(ukazka);
    radek->addLayout(pravy, 1);

    for (QCheckBox* c : {CBBold, CBItalic, CbUnderline, CBStrikeout})
        connect(c, &QCheckBox::toggled, this, [this] { sestavPismo(); });
    for (QComboBox* c : {CBPisma, CBBarva, CbSkript})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { sestavPismo(); });
    // The size listens to the text and not to the index, because typing into an editable box
    // changes the text without choosing an item.
    connect(CBVyska, &QComboBox::currentTextChanged, this, [this] { sestavPismo(); });
    return w;
}

// Nothing is connected on this page: the controls just hold values between the caller's filling
// and reading. The position and size fields are separate from those of the first page, so a
// barcode's values belong in EdBcL, EdBcH, EdBcS and EdBcV.
QWidget* TDlgKonfPrvku::vytvorKod()
{
    using namespace navrh_prvek;
    auto* w = new QWidget;
    auto* sloupec = new QVBoxLayout(w);
    auto* zakl = new QGroupBox(QStringLiteral("Základní vlastnosti prvku:"), w);
    auto* fz = new QFormLayout(zakl);
    fz->addRow(QStringLiteral("Levý:"), EdBcL = pole(zakl, "EdBcL"));
    fz->addRow(QStringLiteral("Horní:"), EdBcH = pole(zakl, "EdBcH"));
    fz->addRow(QStringLiteral("Šířka:"), EdBcS = pole(zakl, "EdBcS"));
    fz->addRow(QStringLiteral("Výška:"), EdBcV = pole(zakl, "EdBcV"));
    sloupec->addWidget(zakl);
    auto* typ = new QGroupBox(QStringLiteral("Typ a velikost:"), w);
    auto* ft = new QFormLayout(typ);
    QStringList typy, sirky;
    NaplnTypyCarKodu(typy);
    NaplnSirkyModulu(sirky);
    ft->addRow(QStringLiteral("Typ kódu:"), CBBcTypBarCode = seznam(typ, "CBBcTypBarCode", typy));
    ft->addRow(QStringLiteral("Zvětšení:"), CBBcSirkaBarCary = seznam(typ, "CBBcSirkaBarCary", sirky));
    ft->addRow(CBBcCheckSum = volba(typ, "CBBcCheckSum", "Vytvářet kontrolní součet"));
    sloupec->addWidget(typ);
    auto* obsah = new QGroupBox(QStringLiteral("Obsah:"), w);
    auto* fo = new QFormLayout(obsah);
    EditBcBarText = pole(obsah, "EditBcBarText");
    EditBcBarText->setMaxLength(std::numeric_limits<int>::max());
    fo->addRow(QStringLiteral("Funkční výraz:"), EditBcBarText);
    fo->addRow(CBBcBarText = volba(obsah, "CBBcBarText", "Tisknout text"));
    fo->addRow(CBBcBarZ = volba(obsah, "CBBcBarZ", "Tisknout znaky <>"));
    sloupec->addWidget(obsah);
    auto* dalsi = new QGroupBox(QStringLiteral("Další:"), w);
    auto* fd = new QFormLayout(dalsi);
    fd->addRow(QStringLiteral("Úhel:"), EBcAngleT = pole(dalsi, "EBcAngleT"));
    sloupec->addWidget(dalsi);
    return w;
}

// The condition is plain text in EditFnVyr, which can be typed, built by editujPodminku or cleared
// by the button. GBProgram is kept as a member because SetPage decides whether it shows.
QWidget* TDlgKonfPrvku::vytvorPodminku()
{
    using namespace navrh_prvek;
    auto* w = new QWidget;
    auto* sloupec = new QVBoxLayout(w);
    auto* podm = new QGroupBox(QStringLiteral("Podmíněný tisk:"), w);
    auto* fp = new QVBoxLayout(podm);
    fp->addWidget(new QLabel(QStringLiteral("Tisknout prvek, je-li splněna podmínka:"), podm));
    auto* radek = new QHBoxLayout;
    EditFnVyr = pole(podm, "EditFnVyr");
    EditFnVyr->setMaxLength(std::numeric_limits<int>::max());
    radek->addWidget(EditFnVyr, 1);
    ButtonVyraz = new QPushButton(QStringLiteral("…"), podm);
    ButtonVyraz->setObjectName(QStringLiteral("SBFnVyr"));
    ButtonVyraz->setToolTip(QStringLiteral("Tvorba výrazu"));
    ButtonVyraz->setAutoDefault(false);
    connect(ButtonVyraz, &QPushButton::clicked, this, [this] { editujPodminku(); });
    radek->addWidget(ButtonVyraz);
    fp->addLayout(radek);
    ButtonZrusPodminku = new QPushButton(QStringLiteral("Zrušit podmínku"), podm);
    ButtonZrusPodminku->setObjectName(QStringLiteral("ButtonZrusPodminku"));
    ButtonZrusPodminku->setAutoDefault(false);
    // Clears the field directly. The empty condition takes effect when the caller reads the field
    // after OK, so Storno still discards it.
    connect(ButtonZrusPodminku, &QPushButton::clicked, EditFnVyr, &QLineEdit::clear);
    fp->addWidget(ButtonZrusPodminku);
    sloupec->addWidget(podm);
    GBProgram = new QGroupBox(QStringLiteral("Programová obsluha:"), w);
    GBProgram->setObjectName(QStringLiteral("GBProgram"));
    auto* fg = new QVBoxLayout(GBProgram);
    fg->addWidget(CbPrintHandler = volba(GBProgram, "CbPrintHandler", "Povolit programové řízení tisku prvku"));
    fg->addWidget(new QLabel(QStringLiteral("Identifikace prvku při programovém řízení:"), GBProgram));
    fg->addWidget(EditPrintIdent = pole(GBProgram, "EditPrintIdent"));
    sloupec->addWidget(GBProgram);
    sloupec->addStretch();
    return w;
}

bool TDlgKonfPrvku::StrankaVidet(int s) const { return Stranky->isTabVisible(s); }

// The SetView... methods hide pages and none of them shows one again, so a dialog object should be
// given one view in its lifetime.
void TDlgKonfPrvku::SetViewPrvek() { Stranky->setTabVisible(StrKod, false); }

// Pages are hidden and not removed, which keeps the Stranka numbers valid as tab indexes.
// Selecting the remaining page explicitly avoids relying on where Qt moves when the current tab
// disappears.
void TDlgKonfPrvku::SetViewFont()
{
    Stranky->setTabVisible(StrZakladni, false);
    Stranky->setTabVisible(StrKod, false);
    Stranky->setTabVisible(StrPodminka, false);
    Stranky->setCurrentIndex(StrPismo);
}

void TDlgKonfPrvku::SetViewGrafPrvek()
{
    Stranky->setTabVisible(StrZakladni, false);
    Stranky->setTabVisible(StrPismo, false);
    Stranky->setTabVisible(StrKod, false);
    Stranky->setCurrentIndex(StrPodminka);
}

// The conditional printing page stays available here beside the barcode page.
void TDlgKonfPrvku::SetViewBarCode()
{
    Stranky->setTabVisible(StrZakladni, false);
    Stranky->setTabVisible(StrPismo, false);
    Stranky->setCurrentIndex(StrKod);
}

// Panel numbers run from 1 and array indexes from 0, so SetPage(4) shows Panely[3], the function
// row. SetPage(7) is out of range, is stored as 0 and hides all five. Programmed printing is
// offered when the report allows it; without a report it stays hidden.
void TDlgKonfPrvku::SetPage(int APage)
{
    FPanel = APage >= 1 && APage <= 5 ? APage : 0;
    for (int i = 0; i < 5; ++i) Panely[size_t(i)]->setVisible(i + 1 == FPanel);
    GBProgram->setVisible(FSestava && FSestava->FAllowPrgCond);
}

// The copy into VFont comes first, since sestavPismo overwrites just those parts for which a list
// has a selection. The controls are then filled under FPlnim; without it the first setter would
// rebuild VFont from controls still holding old values. One call at the end brings the sample up
// to date.
void TDlgKonfPrvku::SetFont(const ReportFont& AFont)
{
    VFont = AFont;
    {
        FPlnim = true;
        // The comparison ignores case. A family that is not in the list gives -1, which clears the
        // selection and makes sestavPismo keep the family from VFont.
        CBPisma->setCurrentIndex(CBPisma->findText(AFont.font.family(), Qt::MatchFixedString));
        CBBold->setChecked(AFont.font.bold());
        CBItalic->setChecked(AFont.font.italic());
        CbUnderline->setChecked(AFont.font.underline());
        CBStrikeout->setChecked(AFont.font.strikeOut());
        // QFont reports -1 for a size set in pixels; sestavPismo then refuses the text "-1" and
        // starts from 12.
        CBVyska->setCurrentText(QString::number(AFont.font.pointSize()));
        const int barva = VratIndexBarvy(AFont.color);
        // A colour outside the sixteen leaves the list without a selection, and the element's own
        // colour survives in VFont.
        CBBarva->setCurrentIndex(barva >= 0 && barva <= 15 ? barva : -1);
        CbSkript->setCurrentIndex(VratIndexZnakoveSady(AFont.charset));
        FPlnim = false;
    }
    sestavPismo();
}

// Reads the controls into VFont, then derives the sample from a copy. Runs on each change by the
// user and once after SetFont.
void TDlgKonfPrvku::sestavPismo()
{
    if (FPlnim) return;
    if (CBPisma->currentIndex() >= 0) VFont.font.setFamily(CBPisma->currentText());
    bool ok = false;
    const int velikost = CBVyska->currentText().trimmed().toInt(&ok);
    // Text that is not a number, or a number outside 1..MaxVelikostPisma, counts as 12: an emptied
    // box, "abc" and "0" do so alike. This happens while the user is still typing, so no message
    // is shown.
    VFont.font.setPointSize(ok && velikost >= 1 && velikost <= MaxVelikostPisma ? velikost : 12);
    VFont.font.setBold(CBBold->isChecked());
    VFont.font.setItalic(CBItalic->isChecked());
    VFont.font.setUnderline(CbUnderline->isChecked());
    VFont.font.setStrikeOut(CBStrikeout->isChecked());
    if (CBBarva->currentIndex() >= 0 && CBBarva->currentIndex() <= 15) VFont.color = VratBarvu(CBBarva->currentIndex());
    if (CbSkript->currentIndex() >= 0) VFont.charset = VratZnakovouSadu(CbSkript->currentIndex());

    // The sample shows the font as the printer gets it: a device font of a
    // text printer prints at the size of its pitch, on screen as its stand-in.
    ReportFont vzor = VFont;
    // From here on the work is done on the copy vzor, so that replacing the font for the screen
    // does not change the font the caller will read.
    const int tistena = VratVelikostPisma(vzor.font);
    NahradRomanPismo(vzor);
    LabelUkazkaF->setFont(vzor.font);
    QPalette pal = LabelUkazkaF->palette();
    pal.setColor(QPalette::WindowText, colourToQColor(vzor.color));
    LabelUkazkaF->setPalette(pal);
    // When the printed size differs from the requested one, the printed size wins and is written
    // back to VFont and to the box. FPlnim stops that write from calling this method again.
    if (VFont.font.pointSize() != tistena) {
        VFont.font.setPointSize(tistena);
        FPlnim = true;
        CBVyska->setCurrentText(QString::number(tistena));
        FPlnim = false;
    }
    // A font that JeRomanPismo recognises gets no choice of size; picking another font enables the
    // box again.
    CBVyska->setEnabled(!JeRomanPismo(VFont.font));
}

// The unit label belongs to the two pages with positions and sizes. The character set is taken
// over again at each page change, unless the list has no selection.
void TDlgKonfPrvku::zmenaStranky(int index)
{
    LabelUnits->setVisible(index == StrZakladni || index == StrKod);
    if (CbSkript->currentIndex() >= 0) VFont.charset = VratZnakovouSadu(CbSkript->currentIndex());
}

// Panels 4 and 5 do not depend on the data type and are left as they are. Otherwise the type of
// the chosen item decides: a picture or binary gives panel 3, a memo panel 2, anything else panel
// 1.
void TDlgKonfPrvku::zmenaIndexu(int index)
{
    if (FPanel == 4 || FPanel == 5 || !FSestava || index < 0) return;
    switch (FSestava->DataTypePolozky(index)) {
    case ftsBlob:
    case ftsGraphic:
    case ftsTypedBinary: SetPage(3); break;
    case ftsMemo:
    case ftsFmtMemo:
    case ftsWideMemo: SetPage(2); break;
    default: SetPage(1); break;
    }
}

// The position in CbIndex is used as the row number in FFunkce, so the list must be filled in the
// order of the functions. Without a list, or without such a row, the button does nothing.
void TDlgKonfPrvku::editujFunkci()
{
    if (!FFunkce) return;
    TRadekFunkce* f = FFunkce->Funkce(CbIndex->currentIndex());
    if (!f) return;
    EditujFunkci(this, FSestava, FFunkce, FSled, FPSk, *f);
}

// The builder starts from the current text, and its result replaces the field after OK alone;
// cancelling leaves the condition as it was.
void TDlgKonfPrvku::editujPodminku()
{
    TSest_FnEditVyraz d(this);
    d.setVyraz(EditFnVyr->text());
    d.Nastav(FSestava, FFunkce, Konfigurace().SledPodle, false);
    if (SpustDialog(d) == QDialog::Accepted) EditFnVyr->setText(d.Vyraz());
}
