/*
 * Runs the designer window in which a report template is edited as elements on a sheet. NactiNavrh
 * turns the template lines into elements, NavrhDoRadku gives them back as lines, and those lines
 * are the common form for undo, preview and storing. Elements and sections report to the window
 * through SestEEventPrv and SestEEventSou; a finished change goes to ZaznamenejZmenu, which keeps
 * a snapshot in FVarianty and sets FZmena. FUlozeno holds the last stored lines, to which the
 * report returns when changes are refused. While open, the window is also the data provider for
 * expressions.
 */
#include "reports/navrh/tformseste.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/generatorutils.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/panelynastroju.h"
#include "reports/navrh/tsestdlg.h"
#include "reports/navrhar.h"
#include "reports/toddilsestavy.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"
#include "reports/vystupy.h"

namespace navrh_okno {
// The section codes of the template lines of the five fixed sections.
constexpr int kPevnychOddilu = 5;
} // namespace navrh_okno

using namespace navrh_okno;

// The order matters: the layout must exist before vytvorMenu attaches the menu bar, and the
// actions before vytvorPrikazy looks them up by name. The sheet and its fixed sections must stand
// before NactiNavrh puts elements on them.
TFormSestE::TFormSestE(TSestavaTyp& ASestava, QWidget* parent) : QDialog(parent), FSestava(ASestava)
{
    setObjectName(QStringLiteral("FormSestE"));
    nastavTitulek();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    vytvorMenu();
    FSestDlg = new TSestDlg(*this, this);
    lay->addWidget(vytvorPrikazy(this));
    // the element's strip: its size, text and tool panels
    auto* objekty = new QWidget(this);
    objekty->setObjectName(QStringLiteral("PanelObjektu"));
    FObjekty = new QHBoxLayout(objekty);
    FObjekty->setContentsMargins(4, 2, 4, 2);
    objekty->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lay->addWidget(objekty);
    // the palette's strip with the zoom box; every binding starts at 100 %
    auto* pruh = new QWidget(this);
    pruh->setObjectName(QStringLiteral("Panel1"));
    auto* pruhLay = new QHBoxLayout(pruh);
    pruhLay->setContentsMargins(4, 2, 4, 2);
    FCBMeritka = new QComboBox(pruh);
    FCBMeritka->setObjectName(QStringLiteral("CBMeritka1"));
    QStringList meritka;
    NaplnMeritka(meritka);
    FCBMeritka->addItems(meritka);
    // Chosen before the signal is connected at the end of the constructor, so NastavMeritko does
    // not run on a sheet that does not exist yet. The matching scale is set directly by
    // NastavMeritkoNavrhu.
    FCBMeritka->setCurrentIndex(6);
    pruh->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    vytvorPaletu(pruh, pruhLay);
    vytvorFunkce(pruh, pruhLay);
    pruhLay->addWidget(FCBMeritka);
    vytvorData(pruh, pruhLay);
    lay->addWidget(pruh);
    NastavMeritkoNavrhu(1.0f);
    FScroll = new TScrollBoxVelor(this);
    FPapir = new TPapir(*this);
    FPapir->setFocusPolicy(Qt::StrongFocus);
    FScroll->setWidget(FPapir);
    auto* split = new QSplitter(this);
    vytvorStrom(new QTreeWidget(split));
    split->addWidget(vytvorPoleEditace(split));
    split->setStretchFactor(1, 1);
    lay->addWidget(split, 1);
    // the window's keys come first, before the scroll box takes the arrows
    FPapir->installEventFilter(this);
    FScroll->installEventFilter(this);
    for (int i = 0; i < kPevnychOddilu; ++i) FPapir->PridejOddilIndex(i);
    resize(900, 650);
    // The undo depth comes from the settings and is set before NactiNavrh stores the first
    // variant.
    FVarianty.setMaxVariant(Konfigurace().PocUndo);
    // expressions computed while the designer is open read the report's row through it
    FPredchoziZdroj = dataProvider();
    setDataProvider(this);
    PosunDat(0);
    NactiNavrh();
    // Comes after the actions are built; NahledSestavy later takes care not to undo this state.
    if (FSestava.FPrintDisabled) DoDisablePrint();
    connect(FCBMeritka, &QComboBox::currentIndexChanged, this, [this](int i) { NastavMeritko(i, true); });
}

// The fields are disconnected before the base class destroys them, while the window's own members
// are still alive. The provider is restored just when this window still holds the role, so a
// provider set by someone else in the meantime stays.
TFormSestE::~TFormSestE()
{
    // the fields losing the focus as the window goes must not show anything any more
    for (QLineEdit* e : {FEditX, FEditY, FEditW, FEditH, FEditText})
        if (e) e->disconnect(this);
    // the report's own values again for whoever computes after the designer
    if (dataProvider() == this) setDataProvider(FPredchoziZdroj);
}

// The title contains the file path, so it has to be set again after the template is saved under
// another name.
void TFormSestE::nastavTitulek()
{
    setWindowTitle(QStringLiteral("Oprava předlohy tiskové sestavy - ") + FSestava.Popis() + QStringLiteral(" (")
                   + FSestava.CestaSouboru() + QLatin1Char(')'));
}

// The object name is the key by which Akce finds the action later, in the toolbar and the pop-up
// menu. A null prikaz is for commands that take arguments or return a value; the caller then
// connects them itself.
QAction* TFormSestE::akce(QMenu* menu, const QString& jmeno, const QString& text, const QString& hint,
                          void (TFormSestE::*prikaz)())
{
    QAction* a = menu->addAction(text);
    a->setObjectName(jmeno);
    if (!hint.isEmpty()) a->setToolTip(hint);
    if (prikaz) connect(a, &QAction::triggered, this, [this, prikaz] { (this->*prikaz)(); });
    return a;
}

// The menu bar is attached to the layout first, because vytvorMenuUprav fetches it from there. The
// pop-up menu is built last, when the actions it shares already exist.
void TFormSestE::vytvorMenu()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* soubor = bar->addMenu(QStringLiteral("&Předloha"));
    akce(soubor, QStringLiteral("ActionNew"), QStringLiteral("Nová předloha..."), QStringLiteral("Vytvořit novou předlohu"),
         &TFormSestE::NovaPredloha);
    FUlozit = akce(soubor, QStringLiteral("ActionSave"), QStringLiteral("Uložit předlohu"), {}, nullptr);
    FUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(FUlozit, &QAction::triggered, this, [this] { UlozNavrhDoPredlohy(); });
    QAction* jako = akce(soubor, QStringLiteral("ActionSaveAs"), QStringLiteral("Uložit předlohu jako..."), {}, nullptr);
    connect(jako, &QAction::triggered, this, [this] { UlozPredlohuJako(); });
    // Called in the middle of the file menu because it inserts its submenu at this point, besides
    // adding a menu of its own to the bar.
    QMenu* upravy = vytvorMenuUprav(soubor);
    (void)upravy;
    soubor->addSeparator();
    akce(soubor, QStringLiteral("ActionPreview"), QStringLiteral("Náhled sestavy"), {}, &TFormSestE::NahledSestavy);
    akce(soubor, QStringLiteral("ActionPrint"), QStringLiteral("Tisk sestavy"), {}, &TFormSestE::TiskSestavy);
    soubor->addSeparator();
    QAction* nastav = akce(soubor, QStringLiteral("ActionKonfSest"), QStringLiteral("Nastavení předlohy..."),
                           QStringLiteral("Nastavit vlastnosti sestavy"), nullptr);
    connect(nastav, &QAction::triggered, this, [this] { EditujParametrySestavy(-1); });
    akce(soubor, QStringLiteral("ActionKonfig"), QStringLiteral("Nastavení prostředí..."),
         QStringLiteral("Nastavit prostředí editoru"), &TFormSestE::EditujProstredi);
    soubor->addSeparator();
    FKonec = akce(soubor, QStringLiteral("ActionClose"), QStringLiteral("Konec oprav"),
                  QStringLiteral("Ukončit práci v editoru předloh"), &TFormSestE::konec);
    vytvorPopupMenu();
}

// Puts the same action objects into a second menu, so disabling a command or changing its tool tip
// shows in both places at once.
void TFormSestE::vytvorPopupMenu()
{
    // the template's commands also on the right button, anywhere in the window
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("PopupMenuFunkci"));
    auto pridej = [this, m](std::initializer_list<const char*> jmena) {
        for (const char* j : jmena) m->addAction(Akce(QString::fromLatin1(j)));
        m->addSeparator();
    };
    pridej({"ActionNew", "ActionSave", "ActionSaveAs"});
    QMenu* upravy = m->addMenu(QStringLiteral("Úpravy"));
    for (const char* j : {"ActionAlignAll", "ActionAlignSel", "", "ActionRotateLeft", "ActionReferText"}) {
        if (!*j) upravy->addSeparator();
        else upravy->addAction(Akce(QString::fromLatin1(j)));
    }
    m->addSeparator();
    pridej({"ActionPreview", "ActionPrint"});
    pridej({"ActionKonfSest", "ActionKonfig"});
    m->addAction(Akce(QStringLiteral("ActionClose")));
    // Without this policy the widget would not emit customContextMenuRequested, and the menu would
    // never open.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this, m](const QPoint& p) { m->popup(mapToGlobal(p)); });
}

// An entry without a name stands for a separator. The commands are looked up and not created, so
// the menus must be built beforehand.
QToolBar* TFormSestE::vytvorPrikazy(QWidget* rodic)
{
    // the commands at hand in a row of their own, with the pictures of the style
    auto* t = new QToolBar(rodic);
    t->setObjectName(QStringLiteral("ToolBarPrikazu"));
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    t->setIconSize(QSize(16, 16));
    const struct {
        const char* jmeno;
        QStyle::StandardPixmap obrazek;
    } prikazy[] = {
        {"ActionNew", QStyle::SP_FileIcon},           {"ActionSave", QStyle::SP_DialogSaveButton},
        {nullptr, {}},                                 {"ActionUndo", QStyle::SP_ArrowBack},
        {"ActionRedo", QStyle::SP_ArrowForward},       {nullptr, {}},
        {"ActionCut", QStyle::SP_DialogDiscardButton}, {"ActionCopy", QStyle::SP_FileLinkIcon},
        {"ActionPaste", QStyle::SP_DialogApplyButton}, {"ActionDel", QStyle::SP_TrashIcon},
        {"ActionKonfPrv", QStyle::SP_FileDialogDetailedView}, {nullptr, {}},
        {"ActionPreview", QStyle::SP_FileDialogContentsView}, {"ActionPrint", QStyle::SP_DriveFDIcon},
        {nullptr, {}},                                 {"ActionKonfSest", QStyle::SP_FileDialogInfoView},
        {"ActionKonfig", QStyle::SP_ComputerIcon},     {nullptr, {}},
        {"ActionClose", QStyle::SP_DialogCloseButton},
    };
    for (const auto& p : prikazy) {
        if (!p.jmeno) {
            t->addSeparator();
            continue;
        }
        QAction* a = Akce(QString::fromLatin1(p.jmeno));
        // A command that is not found is left out of the bar, and the rest of the row is built as
        // usual.
        if (!a) continue;
        // The icon is set on the shared action and so belongs to its menu entries as well; a
        // picture the action already has is kept.
        if (a->icon().isNull()) a->setIcon(style()->standardIcon(p.obrazek));
        t->addAction(a);
    }
    return t;
}

// Fills two menus: the submenu with commands for the whole template under "Předloha", and the
// "Úpravy" menu on the bar with commands for elements. The second one is returned.
QMenu* TFormSestE::vytvorMenuUprav(QMenu* predloha)
{
    QMenu* sub = predloha->addMenu(QStringLiteral("Úpravy"));
    akce(sub, QStringLiteral("ActionAlignAll"), QStringLiteral("Vyrovnat vše do rastru"), {}, nullptr);
    akce(sub, QStringLiteral("ActionAlignSel"), QStringLiteral("Vyrovnat vybrané do rastru"), {}, nullptr);
    // ZarovnejDoRastru takes an argument, so the action is made with a null command and connected
    // through a lambda here.
    connect(Akce(QStringLiteral("ActionAlignAll")), &QAction::triggered, this, [this] { ZarovnejDoRastru(true); });
    connect(Akce(QStringLiteral("ActionAlignSel")), &QAction::triggered, this, [this] { ZarovnejDoRastru(false); });
    sub->addSeparator();
    akce(sub, QStringLiteral("ActionRotateLeft"), QStringLiteral("Otočit předlohu o 90° vlevo"), {}, &TFormSestE::OtocPredlohu);
    akce(sub, QStringLiteral("ActionReferText"), QStringLiteral("Přesměrovat odkazy podle názvu"), {},
         &TFormSestE::PresmerujOdkazy);

    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    QMenu* m = bar->addMenu(QStringLiteral("Ú&pravy"));
    akce(m, QStringLiteral("ActionUndo"), QStringLiteral("Zpět"), QStringLiteral("Zrušit změny"), &TFormSestE::Undo);
    akce(m, QStringLiteral("ActionRedo"), QStringLiteral("Znovu"), QStringLiteral("Znovu provést změny"), &TFormSestE::Redo);
    m->addSeparator();
    akce(m, QStringLiteral("ActionCut"), QStringLiteral("Vystřihnout"), QStringLiteral("Vystřihnout do úschovy"),
         &TFormSestE::VystrihniDoUschovy);
    akce(m, QStringLiteral("ActionCopy"), QStringLiteral("Kopírovat"), QStringLiteral("Kopírovat do úschovy"),
         &TFormSestE::KopirujDoUschovy);
    QAction* vloz = akce(m, QStringLiteral("ActionPaste"), QStringLiteral("Vložit"), QStringLiteral("Vložit z úschovy"),
                         &TFormSestE::VlozZUschovy);
    vloz->setCheckable(true);
    akce(m, QStringLiteral("ActionDel"), QStringLiteral("Smazat prvek"), QStringLiteral("Smazat vybraný prvek"),
         &TFormSestE::SmazPrvek);
    QAction* vlastnosti = akce(m, QStringLiteral("ActionKonfPrv"), QStringLiteral("Vlastnosti prvku..."),
                               QStringLiteral("Opravit vlastnosti prvku"), nullptr);
    connect(vlastnosti, &QAction::triggered, this, [this] {
        // The command can be triggered with no element active; then it does nothing.
        if (FAktivni) EditujPrvek(FAktivni);
    });
    m->addSeparator();
    akce(m, QStringLiteral("SBPrenesP"), QStringLiteral("Přenést dopředu"), {}, nullptr);
    akce(m, QStringLiteral("SBPrenesZ"), QStringLiteral("Přesunout dozadu"), {}, nullptr);
    connect(Akce(QStringLiteral("SBPrenesP")), &QAction::triggered, this, [this] { PrenesAktivni(true); });
    connect(Akce(QStringLiteral("SBPrenesZ")), &QAction::triggered, this, [this] { PrenesAktivni(false); });
    // At the start there is nothing to undo, redo or paste. obnovAkce later switches the first two
    // according to the history.
    for (const char* j : {"ActionUndo", "ActionRedo", "ActionPaste"}) Akce(QString::fromLatin1(j))->setEnabled(false);
    povolOvladaniPrvku(false);
    return m;
}

// Searches the window's children at any depth by object name and gives null when there is no such
// action. Many callers use the result unchecked, so renaming an action means changing those
// strings too.
QAction* TFormSestE::Akce(const QString& jmeno) const { return findChild<QAction*>(jmeno); }

// Replaces the whole design with the report's template and starts a new history. The old elements
// go first, and the change flag is cleared last, so that loading does not count as an edit.
void TFormSestE::NactiNavrh()
{
    ZrusVsechnyPrvky();
    const TKonfigurace& k = Konfigurace();
    // Looks for a line "I,6", alone or followed by a comma; "I,60" does not match. Without such a
    // line the template has no grid of its own and the settings of the environment apply.
    if (FSestava.Predloha().filter(QRegularExpression(QStringLiteral("^I,6(,|$)"))).isEmpty()) {
        FRastrX = float(k.RastrX);
        FRastrY = float(k.RastrY);
        FRastrZob = k.RastrZob;
        FRastrZar = k.RastrZar;
    } else {
        // The fractional grid step is preferred, and the integer one serves when the first is zero
        // or negative.
        FRastrX = FSestava.FGRastrX > 0 ? FSestava.FGRastrX : float(FSestava.FRastrX);
        FRastrY = FSestava.FGRastrY > 0 ? FSestava.FGRastrY : float(FSestava.FRastrY);
        FRastrZob = FSestava.showGrid;
        FRastrZar = FSestava.snapToGrid;
    }
    FPapir->NastavSirku(VratSirkuTisku());
    nactiPrvky(FSestava.Predloha());
    FUlozeno = FSestava.Predloha();
    NaplnStromPrvku();
    NaplnSeznamFunkci(0);
    FVarianty.VymazVarianty();
    // The loaded template becomes the current variant after the history is emptied, giving the
    // first undo a state to return to.
    FVarianty.AktVarianta() = FSestava.Predloha();
    obnovAkce();
    FZmena = false;
}

// Creates an element from a template line, or reuses one when FZnovu is set. In that case FPouzito
// counts the lines used per section: with three elements and four lines, the first three elements
// are given new content and the fourth line creates a new one.
TSesPrvek* TFormSestE::VytvorPrvek(TOddil* odd, const QString& radek, int dx, int dy)
{
    TSesPrvek* prv = nullptr;
    if (FZnovu) {
        int& n = FPouzito[odd];
        if (n < odd->PocetPrvku()) prv = odd->GetPrvek(n);
        // Counts on even when nothing was left to reuse, so the counter keeps pace with the
        // elements added below.
        ++n;
    }
    const bool novy = prv == nullptr;
    if (novy) prv = new TSesPrvek(*this, odd);
    prv->SetSestava(&FSestava);
    prv->Ps()->SetPTS(radek);
    prv->Ps()->IdOdd = odd->IndexOdd();
    // The shift is applied after the line has been read, because SetPTS brings the position from
    // the line.
    prv->setOLeft(prv->OLeft() + dx);
    prv->setOTop(prv->OTop() + dy);
    prv->NastavMeritko(FPapir->Meritko());
    obnovHodnotu(prv);
    // A reused element already belongs to the section; adding it again would list it twice.
    if (!novy) return prv;
    FPapir->PridejPrvek(odd, prv);
    // a band not yet on the screen shows its elements with it
    if (odd->isVisible()) prv->show();
    return prv;
}

// Selections and groups refer to elements, so they are dropped before the elements themselves.
void TFormSestE::ZrusVsechnyPrvky()
{
    ZrusVsechnyVybery();
    zrusSkupiny();
    for (int i = 0; i < FPapir->PocetOddilu(); ++i) FPapir->ZrusPrvkyOddilu(FPapir->GetOddil(i));
}

bool TFormSestE::UlozNavrhDoPredlohy() { return uloz(false); }

// The title is refreshed whatever the result.
bool TFormSestE::UlozPredlohuJako()
{
    // what is typed into a field and not yet confirmed is taken first
    for (QLineEdit* e : {FEditX, FEditY, FEditW, FEditH})
        if (e && e->hasFocus()) zmenaVelikosti(e);
    if (FEditText && FEditText->hasFocus() && FAktivni && FAktivni->Typ() == 1) ZaznamenejZmenu(6);
    const bool r = uloz(true);
    nastavTitulek();
    return r;
}

// Hands the current lines to the report and has them stored. The report keeps these lines even if
// storing fails, but FUlozeno does not change, so refusing the changes at closing still leads back
// to the last stored template.
bool TFormSestE::uloz(bool jako)
{
    const TPredloha radky = NavrhDoRadku();
    FVarianty.AktVarianta() = radky;
    FSestava.setPredloha(radky);
    // a detail's template is a part of its master's, which the master's designer stores
    auto* vlastnik = dynamic_cast<TFormSestE*>(parentWidget());
    bool ulozeno = false;
    // A detail asks its master's window with the UlozeniPredlohy event, which runs uloz there and
    // answers 0 for success. If the master is itself a detail, the request climbs further. Saving
    // under a new name does not take this path.
    if (!jako && vlastnik && FSestava.MasterSestava() == vlastnik->Sestava())
        ulozeno = vlastnik->SestEEventSou(udalostnavrhu::UlozeniPredlohy, 0, 0) == 0;
    else ulozeno = (jako ? FSestava.UlozPredlohuSestavyJako() : FSestava.UlozPredlohuSestavy()) == seOK;
    // a failed store keeps the design changed, so that closing still asks
    if (!ulozeno) {
        FZmena = true;
        ui::ErrorBox(QStringLiteral("Předlohu se nepodařilo uložit."), QStringLiteral("Chyba"));
        return false;
    }
    FUlozeno = radky;
    FZmena = false;
    // With UndoSave off, storing closes the history and Undo cannot go back past it; with it on,
    // the steps remain.
    if (!Konfigurace().UndoSave) {
        FVarianty.VymazVarianty();
        obnovAkce();
    }
    return true;
}

// Called after the change is done, since it stores the complete design as it now stands, and not
// the difference. The kind of change merely gives the step its name.
void TFormSestE::ZaznamenejZmenu(int Druh)
{
    FVarianty.NovaVarianta(TListVariant::NazevZmeny(Druh)) = NavrhDoRadku();
    FZmena = true;
    obnovAkce();
    NaplnStromPrvku();
}

// Moves one step back in the history and rebuilds the design from those lines. The design counts
// as changed even if this happens to reach the stored state, so closing will ask.
void TFormSestE::Undo()
{
    if (!FVarianty.MoznoUndo()) return;
    FVarianty.Undo();
    nactiRadky(FVarianty.AktVarianta());
    FZmena = true;
    obnovAkce();
}

void TFormSestE::Redo()
{
    if (!FVarianty.MoznoRedo()) return;
    FVarianty.Redo();
    nactiRadky(FVarianty.AktVarianta());
    FZmena = true;
    obnovAkce();
}

// The two commands must exist, as they are used without a check. The tool tips come from the
// history along with the enabled state.
void TFormSestE::obnovAkce()
{
    QAction* zpet = Akce(QStringLiteral("ActionUndo"));
    QAction* znovu = Akce(QStringLiteral("ActionRedo"));
    zpet->setEnabled(FVarianty.MoznoUndo());
    zpet->setToolTip(FVarianty.HintUndo());
    znovu->setEnabled(FVarianty.MoznoRedo());
    znovu->setToolTip(FVarianty.HintRedo());
}

// True means the window may close. "Yes" passes on the result of saving, so a failed save keeps
// the window open; cancelling the question does the same.
bool TFormSestE::MuzeKonec()
{
    if (!FZmena) return true;
    switch (ui::QuestionCancel(QStringLiteral("V předloze sestavy byly provedeny změny. Uložit?"), QStringLiteral("Potvrzení"))) {
    case ui::Yes: return UlozNavrhDoPredlohy();
    case ui::No:
        // the report goes on with the template it has stored
        FSestava.setPredloha(FUlozeno);
        return true;
    default: return false;
    }
}

// Accepts the active element alone and picks the editor by its type: 12 opens the barcode editor,
// 1 to 6 the text one, 7 to 11 and 13 the graphic one. Other types, apart from the detail's area,
// are ignored.
void TFormSestE::EditujPrvek(TSesPrvek* APrv)
{
    if (!APrv || APrv != FAktivni) return;
    // a detail's area opens the detail's own designer
    if (APrv->Typ() == 15) {
        // The index is checked against the number of details, so an area pointing to none opens
        // nothing.
        TSestavaTyp* detail = APrv->Ps()->Index >= 0 && APrv->Ps()->Index < FSestava.Detaily().Count()
                                  ? FSestava.Detaily().Detail(APrv->Ps()->Index)
                                  : nullptr;
        if (!detail) return;
        detail->EditDetail(FSestava.FDesign);
        // The step is recorded whatever happened in the detail's designer, because the result of
        // EditDetail is not examined.
        ZaznamenejZmenu(15);
        return;
    }
    // several text-like elements at once take a font; the rest is edited one by one
    if (APrv->FViceVybr) {
        if (APrv->Typ() >= 1 && APrv->Typ() <= 6) ZmenPismo();
        return;
    }
    if (APrv->Typ() == 12) EditujCarovyKod(APrv);
    else if (APrv->Typ() >= 1 && APrv->Typ() <= 6) EditujTextovyPrvek(APrv);
    else if ((APrv->Typ() >= 7 && APrv->Typ() <= 11) || APrv->Typ() == 13) EditujGrafickyPrvek(APrv);
}

void TFormSestE::NahledSestavy()
{
    QAction* nahled = Akce(QStringLiteral("ActionPreview"));
    QAction* tisk = Akce(QStringLiteral("ActionPrint"));
    // Printing may have been disabled for this report, so its state is remembered and restored,
    // not simply switched on afterwards. Both commands are off meanwhile, which keeps a second
    // preview from starting inside the first.
    const bool tiskJde = tisk->isEnabled();
    nahled->setEnabled(false);
    tisk->setEnabled(false);
    // the report lays out the design as it stands, and keeps it after the preview
    FSestava.setPredloha(NavrhDoRadku());
    bool zavrit = false;
    if (FSestava.PripravPreview(true) == seOK) {
        const QRect r = geometry();
        zavrit = DelejPreview(FSestava, FSestava.Vystup(), QRect(r.left(), r.top(), r.right(), r.bottom()),
                              int(MeritkoNavrhu() * 100), true) == seClose;
    }
    nahled->setEnabled(true);
    tisk->setEnabled(tiskJde);
    // Takes the provider role again after the report has been laid out and previewed, whoever held
    // it in between.
    setDataProvider(this);
    // "Konec" of the preview ends the editing as well
    if (zavrit) konec();
}

// FKonciSe is set before accept, so a close event that follows does not ask about the changes a
// second time.
void TFormSestE::konec()
{
    if (!MuzeKonec()) return;
    FKonciSe = true;
    accept();
}

// Handles closing by the window's frame. It asks first and ends with Rejected, whereas konec ends
// with Accepted; ignoring the event keeps the window open.
void TFormSestE::closeEvent(QCloseEvent* e)
{
    if (FKonciSe || MuzeKonec()) {
        e->accept();
        if (!FKonciSe) QDialog::reject();
        return;
    }
    e->ignore();
}

// Answers calls from the elements. A query for the tool gives -1 during pasting, otherwise the
// current tool; the remaining events carry out a command and return 0.
int TFormSestE::SestEEventPrv(int ATyp, TSesPrvek* APrv)
{
    namespace u = udalostnavrhu;
    switch (ATyp) {
    case u::DotazNastroj: return FDelamPaste ? -1 : FDrawingTool;
    case u::VyberNastroj: StiskniSipku(); break;
    case u::JedinyVybrany: VyberPrvek(APrv); break;
    case u::OdeberZVyberu: ZrusVyberPrvku(APrv); break;
    case u::PridejDoVyberu: PridejDoVyberu(APrv); break;
    case u::VlastnostiPrvku: EditujPrvek(APrv); break;
    case u::DalsiPolozka: DalsiVyberPrvku(); break;
    default: break;
    }
    return 0;
}

// The meaning of PoX and PoY depends on the event: a position or size, a kind of change, or a
// section index. The result matters for UlozeniPredlohy, where uloz reads 0 as stored and 5 as
// failed.
int TFormSestE::SestEEventSou(int Typ, int PoX, int PoY)
{
    using namespace udalostnavrhu;
    if ((Typ == Poloha || Typ == Velikost) && FEditX) {
        (Typ == Poloha ? FEditX : FEditW)->setText(delkaNaText(PoX));
        (Typ == Poloha ? FEditY : FEditH)->setText(delkaNaText(PoY));
    } else if (Typ == PosunOstatnich) {
        // The active element is left out, because this event moves the others along with it.
        for (TSesPrvek* p : vybrane())
            if (p != FAktivni && p->FViceVybr) p->ViceMove(float(PoX), float(PoY));
    } else if (Typ == ZaznamZmeny) {
        ZaznamenejZmenu(PoX);
    } else if (Typ == VyskaOddilu) {
        zmenaVyskyOddilu(PoX, PoY);
    } else if (Typ == NastaveniOddilu) {
        nastavOddilSkupiny(PoX);
    } else if (Typ == PolohaKurzoru) {
        zobrazSouradnice(PoX, PoY);
    } else if (Typ == MysNadOddilem) {
        FInfoIndexOdd = PoX;
        FSouradniceOdd->setText(FPapir->OddCaption(PoX));
    } else if (Typ == UlozeniPredlohy) {
        return uloz(false) ? 0 : 5;
    } else if (Typ >= VlozeniDoOddilu && Typ < VlozeniDoOddilu + 2000) {
        // The section's index is carried in the event number: VlozeniDoOddilu + 3 means the
        // section whose IndexOdd is 3. An index with no section on the sheet is ignored.
        TOddil* odd = nullptr;
        for (int i = 0; i < FPapir->PocetOddilu(); ++i)
            if (FPapir->GetOddil(i)->IndexOdd() == Typ - VlozeniDoOddilu) odd = FPapir->GetOddil(i);
        if (!odd) return 0;
        // A pending paste goes before the chosen tool; with neither, a click into the section
        // clears the selection.
        if (FDelamPaste) vlozUschovu(odd, PoX, PoY);
        else if (FDrawingTool != 0) novyPrvek(odd, PoX, PoY);
        else ZrusVsechnyVybery();
    }
    return 0;
}

// Registers the function that opens a designer for a report and waits for it to end. The window
// lives on the stack, so its destructor has given the data provider back by the time the hook
// returns.
void InstalujNavrhar()
{
    setDesignerHook([](TSestavaTyp& sestava, bool, bool) {
        // a detail opened from its master's designer lives in it and stores through it
        auto* master = dynamic_cast<TFormSestE*>(QApplication::activeModalWidget());
        // The active window serves as parent just when it edits the master of this very report.
        // uloz relies on that parent to pass a detail's saving on to the master.
        if (master && (!sestava.MasterSestava() || master->Sestava() != sestava.MasterSestava())) master = nullptr;
        TFormSestE okno(sestava, master);
        // the waiting window goes once the sheet is built
        SkryjLogo();
        // a report without a template starts in the wizard; its Storno opens no designer
        if (okno.PrazdnaPredloha() && okno.VytvorNovouPredlohu() == QDialog::Rejected) return int(ui::Cancel);
        // The caller learns whether the designer ended through konec or was closed otherwise;
        // whether anything was stored is not part of the answer.
        return SpustDialog(okno) == QDialog::Accepted ? int(ui::Ok) : int(ui::Cancel);
    });
}
