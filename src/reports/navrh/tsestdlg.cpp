// The report settings dialog: its pages and controls.
#include "reports/navrh/tsestdlg.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>
#include "reports/generatorutils.h"
#include "reports/navrh/navrharsestavy.h"
#include "reports/navrh/platno.h"

namespace navrh_sestdlg {

// With jenCteni the field only displays a value: the user can still select and copy the text but
// not change it, and the silver background marks this. The widget belongs to rodic, so callers
// never delete it.
QLineEdit* pole(QWidget* rodic, const char* jmeno, bool jenCteni = false)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (jenCteni) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background: silver"));
    }
    return e;
}

QCheckBox* volba(QWidget* rodic, const char* jmeno, const char* text)
{
    // The caption goes through UTF-8 because it carries Czech letters, while object names are
    // plain ASCII, for which Latin-1 is enough.
    auto* c = new QCheckBox(QString::fromUtf8(text), rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

QRadioButton* prepinac(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* r = new QRadioButton(QString::fromUtf8(text), rodic);
    r->setObjectName(QString::fromLatin1(jmeno));
    return r;
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    // Keeps Enter from pressing whichever of these buttons has the focus. The constructor then
    // makes ButtonOK the default one explicitly, so Enter in the dialog goes there.
    b->setAutoDefault(false);
    return b;
}

// 8 × 8, white with aqua wherever row and column are both even or both odd.
QImage vzorStitku()
{
    // The format has no alpha channel, so the white cells are as opaque as the coloured ones when
    // the pattern is used as a fill.
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x % 2 == y % 2) i.setPixelColor(x, y, QColor(Qt::cyan));
    return i;
}

} // namespace navrh_sestdlg

// Builds all pages first and only then sets the starting state. The designer is kept by reference,
// so it must outlive the dialog.
TSestDlg::TSestDlg(TNavrharSestavy& ANavrhar, QWidget* parent) : QDialog(parent), FNavrhar(ANavrhar)
{
    setWindowTitle(QStringLiteral("Nastavení parametrů sestavy"));
    setObjectName(QStringLiteral("SestDlg"));
    fMenim = true;   // no handler runs while the controls are being made
    Pattern = navrh_sestdlg::vzorStitku();
    auto* hlavni = new QVBoxLayout(this);
    Stranky = new QTabWidget(this);
    Stranky->setObjectName(QStringLiteral("PageControl"));
    // The vytvor methods return pages without a parent, and addTab makes the tab widget their
    // owner. They run in tab order, and the member pointers for a page's controls are set only
    // inside its own method, so nothing may use them earlier.
    Stranky->addTab(vytvorSestavu(), QStringLiteral("Sestava"));
    Stranky->addTab(vytvorPapir(), QStringLiteral("Papír"));
    Stranky->addTab(vytvorRastr(), QStringLiteral("Rastr"));
    Stranky->addTab(vytvorOddily(), QStringLiteral("Oddíly"));
    Stranky->addTab(vytvorSkupiny(), QStringLiteral("Skupiny"));
    hlavni->addWidget(Stranky, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* ok = navrh_sestdlg::tlacitko(this, "ButtonOK", "&Konec");
    ok->setDefault(true);
    auto* storno = navrh_sestdlg::tlacitko(this, "ButtonCancel", "Storno");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    // The dialog opens on "Papír", the second tab. The index depends on the order of the addTab
    // calls above.
    Stranky->setCurrentIndex(1);
    // Unit 0 matches the units list, which stands at its first entry after being filled.
    InfoRozmerUnit->setText(QStringLiteral("(") + measuringUnitLabel(0) + QStringLiteral(")"));
    fMenim = false;
    // RbGraficky was checked before its signal was connected, so the handler has not yet run for
    // the starting raster type. It is called by hand here, after fMenim has been released.
    RgTypRastruClick();
    resize(304, 340);
}

// Makes a number field whose changes go to ZmenaPapiru. It serves the paper page and also the
// background position fields on the raster page, so both sets of fields share that handler.
QSpinBox* TSestDlg::spin(QWidget* rodic, const char* jmeno, int od, int po)
{
    auto* s = new QSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    // The range is set before the signal is connected. A field with a minimum of 1, such as
    // SEPocSloup, jumps from 0 to 1 at this point, and this must not count as a change by the
    // user.
    s->setRange(od, po);
    connect(s, &QSpinBox::valueChanged, this, [this] { ZmenaPapiru(); });
    return s;
}

// Builds the page with the report's file, copies, page range and record limit, which are display
// only; ENazev is the one field here that can be edited. Each control is created, stored in its
// member and placed in the layout in a single expression.
QWidget* TSestDlg::vytvorSestavu()
{
    using navrh_sestdlg::pole;
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Sestava:"), w);
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Soubor:"), EReportName = pole(g, "EReportName", true));
    // The empty label puts the directory under the file name in the same column.
    f->addRow(QString(), EReportDir = pole(g, "EReportDir", true));
    f->addRow(QStringLiteral("Počet tištěných kopií:"), ENumCopies = pole(g, "ENumCopies", true));
    auto* rozsah = new QHBoxLayout;
    rozsah->addWidget(EStartPage = pole(g, "EStartPage", true));
    rozsah->addWidget(new QLabel(QStringLiteral("až"), g));
    rozsah->addWidget(EEndPage = pole(g, "EEndPage", true));
    f->addRow(QStringLiteral("Tištěné stránky:"), rozsah);
    f->addRow(QStringLiteral("Maximální počet záznamů:"), EMaxRecords = pole(g, "EMaxRecords", true));
    f->addRow(QStringLiteral("Popis:"), ENazev = pole(g, "ENazev"));
    v->addWidget(g);
    v->addStretch();
    return w;
}

// Lays the page out as a grid of two columns: the preview spans the first two rows on the left,
// with margins and column division beside it, and the paper format and orientation share the third
// row.
QWidget* TSestDlg::vytvorPapir()
{
    using namespace navrh_sestdlg;
    auto* w = new QWidget;
    auto* m = new QGridLayout(w);
    auto* nahled = new QVBoxLayout;
    PaintBoxPapiru = new TPanelCanvasSest(w);
    PaintBoxPapiru->setObjectName(QStringLiteral("PaintBoxPapiru"));
    PaintBoxPapiru->setMinimumSize(120, 120);
    // The preview is drawn on demand through this callback, so asking PaintBoxPapiru for an update
    // is enough to refresh it. The captured dialog owns the widget and so exists whenever it
    // paints.
    PaintBoxPapiru->OnPaint = [this](QPainter& p) { kresliPapir(p); };
    nahled->addWidget(PaintBoxPapiru, 1);
    // Goes through the addresses of the members, so that each label is stored as well as placed.
    // The loop must come before the object names below, which use the pointers.
    for (QLabel** l : {&InfoRozmer, &InfoRozmerT, &InfoRozmerUnit}) {
        *l = new QLabel(w);
        nahled->addWidget(*l);
    }
    InfoRozmer->setObjectName(QStringLiteral("InfoRozmer"));
    InfoRozmerT->setObjectName(QStringLiteral("InfoRozmerT"));
    InfoRozmerUnit->setObjectName(QStringLiteral("InfoRozmerUnit"));
    m->addLayout(nahled, 0, 0, 2, 1);

    GBOkraje = new QGroupBox(QStringLiteral("Okraje papíru:"), w);
    auto* fo = new QFormLayout(GBOkraje);
    fo->addRow(QStringLiteral("Levý:"), SEOkrajLevy = spin(GBOkraje, "SEOkrajLevy", 0, 410));
    fo->addRow(QStringLiteral("Pravý:"), SEOkrajPravy = spin(GBOkraje, "SEOkrajPravy", 0, 410));
    fo->addRow(QStringLiteral("Horní:"), SEOkrajHorni = spin(GBOkraje, "SEOkrajHorni", 0, 500));
    fo->addRow(QStringLiteral("Dolní:"), SEOkrajDolni = spin(GBOkraje, "SEOkrajDolni", 0, 500));
    m->addWidget(GBOkraje, 0, 1);
    auto* deleni = new QGroupBox(QStringLiteral("Dělení papíru:"), w);
    auto* fd = new QFormLayout(deleni);
    fd->addRow(QStringLiteral("Mezera mezi sloupci:"), SEMeziSloup = spin(deleni, "SEMeziSloup", 0, 999));
    // The lowest value is 1, so the control cannot yield a layout with no columns.
    fd->addRow(QStringLiteral("Počet sloupců tisku:"), SEPocSloup = spin(deleni, "SEPocSloup", 1, 99));
    InfoRozmerS = new QLabel(deleni);
    InfoRozmerS->setObjectName(QStringLiteral("InfoRozmerS"));
    fd->addRow(QStringLiteral("Rozměr štítku:"), InfoRozmerS);
    m->addWidget(deleni, 1, 1);

    GBFormat = new QGroupBox(QStringLiteral("Formát papíru:"), w);
    auto* ff = new QVBoxLayout(GBFormat);
    CBFormaty = new QComboBox(GBFormat);
    CBFormaty->setObjectName(QStringLiteral("CBFormaty"));
    CBFormaty->setMaxVisibleItems(20);
    ff->addWidget(CBFormaty);
    auto* fb = new QHBoxLayout;
    fb->addWidget(ButtonEditFormat = tlacitko(GBFormat, "ButtonEditFormat", "Ukaž"));
    fb->addWidget(ButtonInsertFormat = tlacitko(GBFormat, "ButtonInsertFormat", "Přidej"));
    fb->addWidget(ButtonDeleteFormat = tlacitko(GBFormat, "ButtonDeleteFormat", "Vynech"));
    ff->addLayout(fb);
    m->addWidget(GBFormat, 2, 0);
    // The activated signal comes only from a choice by the user. Filling the list or setting its
    // index from code does not call CBFormatyChange, so such code has to call it itself if it
    // wants the effect.
    connect(CBFormaty, &QComboBox::activated, this, [this] { CBFormatyChange(); });
    connect(ButtonEditFormat, &QPushButton::clicked, this, [this] { ukazFormat(); });
    connect(ButtonInsertFormat, &QPushButton::clicked, this, [this] { pridejFormat(); });
    connect(ButtonDeleteFormat, &QPushButton::clicked, this, [this] { vynechFormat(); });

    GBOrientace = new QGroupBox(QStringLiteral("Orientace papíru:"), w);
    auto* fr = new QVBoxLayout(GBOrientace);
    fr->addWidget(RbOrientationP = prepinac(GBOrientace, "RbOrientationP", "na výšku"));
    fr->addWidget(RbOrientationL = prepinac(GBOrientace, "RbOrientationL", "na šířku"));
    fr->addWidget(CbAllowChangeOrientation = volba(GBOrientace, "CbAllowChangeOrientation", "Povolit změnu orientace"));
    CbAllowChangeOrientation->setToolTip(QStringLiteral("Orientace se přizpůsobí nastavení v ovladači tiskárny"));
    // Checked before the connections below, so the starting orientation is not reported as a
    // change.
    RbOrientationP->setChecked(true);
    m->addWidget(GBOrientace, 2, 1);
    // The two radio buttons exclude each other and both are connected, so one switch of
    // orientation calls ZmenaPapiru twice, once for the button going off and once for the one
    // going on. The list type is spelled out because the buttons are of different classes.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RbOrientationP, RbOrientationL, CbAllowChangeOrientation})
        connect(b, &QAbstractButton::toggled, this, [this] { ZmenaPapiru(); });
    return w;
}

QWidget* TSestDlg::vytvorRastr()
{
    using namespace navrh_sestdlg;
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* pozadi = new QGroupBox(QStringLiteral("Pozadí:"), w);
    auto* fp = new QGridLayout(pozadi);
    fp->addWidget(CheckBoxPozadi = volba(pozadi, "CheckBoxPozadi", "Výchozí nastavení"), 0, 0);
    fp->addWidget(CheckBoxTiskPozadi = volba(pozadi, "CheckBoxTiskPozadi", "Tisknout pozadí"), 0, 1);
    CBBackgroundFile = new QComboBox(pozadi);
    CBBackgroundFile->setObjectName(QStringLiteral("CBBackgroundFile"));
    // Editable, so a file name can be typed as well as picked from the list.
    CBBackgroundFile->setEditable(true);
    fp->addWidget(CBBackgroundFile, 1, 0, 1, 2);
    fp->addWidget(CheckBoxCelyPapir = volba(pozadi, "CheckBoxCelyPapir", "Celý papír"), 2, 0);
    auto* umisteni = new QGroupBox(QStringLiteral("Umístění:"), pozadi);
    auto* fu = new QFormLayout(umisteni);
    fu->addRow(QStringLiteral("Levý:"), SpinEditUmL = spin(umisteni, "SpinEditUmL", 0, 99999));
    fu->addRow(QStringLiteral("Horní:"), SpinEditUmT = spin(umisteni, "SpinEditUmT", 0, 99999));
    fu->addRow(QStringLiteral("Šířka:"), SpinEditUmW = spin(umisteni, "SpinEditUmW", 0, 99999));
    fu->addRow(QStringLiteral("Výška:"), SpinEditUmH = spin(umisteni, "SpinEditUmH", 0, 99999));
    fp->addWidget(umisteni, 3, 0, 1, 2);
    // Both boxes start checked, and this is done before their signals are connected so that
    // pozadiClick does not run while the page is still incomplete.
    CheckBoxPozadi->setChecked(true);
    CheckBoxCelyPapir->setChecked(true);
    connect(CheckBoxPozadi, &QCheckBox::toggled, this, [this] { pozadiClick(); });
    connect(CheckBoxCelyPapir, &QCheckBox::toggled, this, [this] { pozadiClick(); });
    v->addWidget(pozadi);

    auto* rastr = new QGroupBox(QStringLiteral("Rastr:"), w);
    auto* fr = new QVBoxLayout(rastr);
    auto* typ = new QGroupBox(QStringLiteral("Typ rastru:"), rastr);
    typ->setObjectName(QStringLiteral("RgTypRastru"));
    auto* ft = new QHBoxLayout(typ);
    ft->addWidget(RbGraficky = prepinac(typ, "RbGraficky", "Grafický"));
    ft->addWidget(RbZnakovy = prepinac(typ, "RbZnakovy", "Znakový"));
    RbGraficky->setChecked(true);
    // One connection covers both directions: the two buttons exclude each other, so RbGraficky
    // toggles whenever either of them is chosen, and the handler runs once per switch.
    connect(RbGraficky, &QRadioButton::toggled, this, [this] { RgTypRastruClick(); });
    fr->addWidget(typ);
    fr->addWidget(CBZobrRastr = volba(rastr, "CBZobrRastr", "Zobrazovat rastr"));
    fr->addWidget(CBZarovRastr = volba(rastr, "CBZarovRastr", "Zarovnávat do rastru"));
    GBRoztecZn = new QGroupBox(QStringLiteral("Rozteč znaků"), rastr);
    // The object name differs from the member name. A lookup by name has to use RgRoztecZn for the
    // box and RgRoztecZn0 to RgRoztecZn2 for its buttons.
    GBRoztecZn->setObjectName(QStringLiteral("RgRoztecZn"));
    auto* fz = new QHBoxLayout(GBRoztecZn);
    const char* const roztece[3] = {"10 znaků/palec", "12 znaků/palec", "17 znaků/palec"};
    // The shared parent makes the three buttons exclusive. The index stands for the pitch: 0 is 10
    // characters per inch, 1 is 12 and 2 is 17.
    for (int i = 0; i < 3; ++i) {
        RgRoztecZn[size_t(i)] = new QRadioButton(QString::fromUtf8(roztece[i]), GBRoztecZn);
        RgRoztecZn[size_t(i)]->setObjectName(QStringLiteral("RgRoztecZn%1").arg(i));
        fz->addWidget(RgRoztecZn[size_t(i)]);
    }
    RgRoztecZn[0]->setChecked(true);
    fr->addWidget(GBRoztecZn);
    GBVelikostRastru = new QGroupBox(QStringLiteral("Velikost rastru:"), rastr);
    auto* fv = new QFormLayout(GBVelikostRastru);
    fv->addRow(QStringLiteral("Rastr X:"), EditRastrX = pole(GBVelikostRastru, "EditRastrX"));
    fv->addRow(QStringLiteral("Rastr Y:"), EditRastrY = pole(GBVelikostRastru, "EditRastrY"));
    fr->addWidget(GBVelikostRastru);
    auto* jedn = new QGroupBox(QStringLiteral("Měrné jednotky:"), rastr);
    auto* fj = new QVBoxLayout(jedn);
    ComboBoxUnits = new QComboBox(jedn);
    ComboBoxUnits->setObjectName(QStringLiteral("ComboBoxUnits"));
    // The position in the list is the unit number that SetJednotky receives, so the units must be
    // added in order and without gaps. The connection follows the filling because the first item
    // added moves the index from -1 to 0, which would already be reported.
    for (int i = 0; i < MeasuringUnitCount; ++i) ComboBoxUnits->addItem(measuringUnitLabel(i));
    connect(ComboBoxUnits, &QComboBox::currentIndexChanged, this, [this](int i) { SetJednotky(i); });
    fj->addWidget(ComboBoxUnits);
    fr->addWidget(jedn);
    v->addWidget(rastr);
    return w;
}

QWidget* TSestDlg::vytvorOddily()
{
    using namespace navrh_sestdlg;
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Nastavení oddílů:"), w);
    auto* m = new QGridLayout(g);
    const char* const nazvy[5] = {"Začátek sestavy", "Hlava stránky", "Tělo sestavy", "Konec sestavy", "Pata stránky"};
    const char* const pismena = "ZHTKP";
    // The index ties together the caption, the letter and the two arrays. For i = 2 the caption is
    // "Tělo sestavy" and the controls are named CBOddT and EditHT; a new order would have to be
    // applied to both tables and to the fixed index used below.
    for (int i = 0; i < 5; ++i) {
        CBOdd[size_t(i)] = new QCheckBox(QString::fromUtf8(nazvy[i]), g);
        CBOdd[size_t(i)]->setObjectName(QStringLiteral("CBOdd") + QLatin1Char(pismena[i]));
        EditH[size_t(i)] = new QLineEdit(g);
        EditH[size_t(i)]->setObjectName(QStringLiteral("EditH") + QLatin1Char(pismena[i]));
        m->addWidget(CBOdd[size_t(i)], i, 0);
        m->addWidget(new QLabel(QStringLiteral("Výška:"), g), i, 1);
        m->addWidget(EditH[size_t(i)], i, 2);
    }
    // Index 2 is the report body. Each edit of its height repaints the paper preview, which lies
    // on another page and was made earlier by vytvorPapir.
    connect(EditH[2], &QLineEdit::textChanged, this, [this] { PaintBoxPapiru->update(); });
    v->addWidget(g);
    auto* pod = new QTabWidget(w);
    pod->setObjectName(QStringLiteral("PageControlOddily"));
    auto* str = new QWidget;
    auto* fs = new QVBoxLayout(str);
    fs->addWidget(CbNtNs = volba(str, "CbNtNs", "Nové tělo na novou stránku"));
    fs->addWidget(CbNsZac = volba(str, "CbNsZac", "Odstránkovat po začátku sestavy"));
    fs->addWidget(CbNsKon = volba(str, "CbNsKon", "Odstránkovat před koncem sestavy"));
    fs->addWidget(CbNePosledniHlava = volba(str, "CbNePosledniHlava", "Na poslední stránce netisknout hlavu"));
    pod->addTab(str, QStringLiteral("Stránkování"));
    auto* upr = new QWidget;
    auto* fu = new QVBoxLayout(upr);
    fu->addWidget(CbNePrvniHlava = volba(upr, "CbNePrvniHlava", "Na první stránce netisknout hlavu"));
    fu->addWidget(CbNePosledniPata = volba(upr, "CbNePosledniPata", "Na poslední stránce netisknout patu"));
    fu->addWidget(CbKonecKPate = volba(upr, "CbKonecKPate", "Konec sestavy zarovnat k patě"));
    fu->addWidget(CbPouzePrvniPata = volba(upr, "CbPouzePrvniPata", "Patu tisknout pouze na první stránce"));
    pod->addTab(upr, QStringLiteral("Upřesnění"));
    pod->setCurrentIndex(0);
    // Of the paging options on these two tabs, only this one has a handler of its own; the others
    // just hold their state until it is read.
    connect(CbNsKon, &QCheckBox::toggled, this, [this] { CbNsKonClick(); });
    v->addWidget(pod);
    return w;
}

QWidget* TSestDlg::vytvorSkupiny()
{
    using namespace navrh_sestdlg;
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Nastavení skupin:"), w);
    auto* m = new QGridLayout(g);
    m->addWidget(new QLabel(QStringLiteral("Skupiny:"), g), 0, 0);
    LBSkupPol = new QListWidget(g);
    LBSkupPol->setObjectName(QStringLiteral("LBSkupPol"));
    // The list spans four rows so that the Ins and Del buttons can stand beside it in rows 1 and
    // 2.
    m->addWidget(LBSkupPol, 1, 0, 4, 1);
    m->addWidget(SBInsSk = tlacitko(g, "SBInsSk", "Ins"), 1, 1);
    m->addWidget(SBDelSk = tlacitko(g, "SBDelSk", "Del"), 2, 1);
    // Nothing can be deleted while the list is empty, as it is at the start.
    SBDelSk->setEnabled(false);
    m->addWidget(new QLabel(QStringLiteral("Skupinový výraz:"), g), 5, 0);
    auto* vyraz = new QHBoxLayout;
    EditFnVyr = pole(g, "EditFnVyr");
    // Lifts the usual length limit of the field, so that a long group expression is not cut.
    EditFnVyr->setMaxLength(std::numeric_limits<int>::max());
    vyraz->addWidget(EditFnVyr, 1);
    // The object name is SBFnVyr although the member is SBVyrazSk, so a search by name needs the
    // former.
    vyraz->addWidget(SBVyrazSk = tlacitko(g, "SBFnVyr", "…"));
    SBVyrazSk->setToolTip(QStringLiteral("Tvorba výrazu"));
    m->addLayout(vyraz, 6, 0, 1, 2);
    m->addWidget(CBOddS = volba(g, "CBOddS", "Začátek"), 7, 0);
    auto* hs = new QHBoxLayout;
    hs->addWidget(new QLabel(QStringLiteral("Výška oddílu:"), g));
    hs->addWidget(EditHS = pole(g, "EditHS"));
    m->addLayout(hs, 7, 1);
    m->addWidget(CBOddU = volba(g, "CBOddU", "Konec"), 8, 0);
    auto* hu = new QHBoxLayout;
    hu->addWidget(new QLabel(QStringLiteral("Výška oddílu:"), g));
    hu->addWidget(EditHU = pole(g, "EditHU"));
    m->addLayout(hu, 8, 1);
    m->addWidget(CBNsNs = volba(g, "CBNsNs", "Novou skupinu na novou stránku"), 9, 0, 1, 2);
    m->addWidget(CBSkPodle = volba(g, "CBSkPodle", "Skupinová položka podle názvu"), 10, 0, 1, 2);
    v->addWidget(g);
    // The row is -1 when no group is current, for instance after the list is emptied, so
    // VyberSkupinu has to accept that value.
    connect(LBSkupPol, &QListWidget::currentRowChanged, this, [this](int i) { VyberSkupinu(i); });
    connect(SBInsSk, &QPushButton::clicked, this, [this] { vlozSkupinu(); });
    connect(SBDelSk, &QPushButton::clicked, this, [this] { smazSkupinu(); });
    connect(SBVyrazSk, &QPushButton::clicked, this, [this] { editujVyrazSkupiny(); });
    // textChanged also fires when code sets the text, so filling these fields for another group
    // triggers zmenaSkupiny just as typing does. It comes with every keystroke too: typing 12
    // reports 1 first, so the handler sees unfinished values.
    for (QLineEdit* e : {EditFnVyr, EditHS, EditHU}) connect(e, &QLineEdit::textChanged, this, [this] { zmenaSkupiny(); });
    // The same holds for the boxes: toggled reports changes made from code as well as clicks, but
    // only when the state really differs.
    for (QCheckBox* c : {CBOddS, CBOddU, CBNsNs, CBSkPodle})
        connect(c, &QCheckBox::toggled, this, [this] { zmenaSkupiny(); });
    return w;
}
