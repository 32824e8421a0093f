#include "reports/navrh/tformseste.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrhar.h"
#include "reports/toddilsestavy.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"

namespace {
// The section codes of the template lines of the five fixed sections.
const QString kKodyOddilu = QStringLiteral("ZHTKP");
constexpr int kPevneOddily = 5;
} // namespace

TFormSestE::TFormSestE(TSestavaTyp& ASestava, QWidget* parent) : QDialog(parent), FSestava(ASestava)
{
    setObjectName(QStringLiteral("FormSestE"));
    setWindowTitle(QStringLiteral("Oprava předlohy tiskové sestavy - ") + FSestava.Popis() + QStringLiteral(" (")
                   + FSestava.CestaSouboru() + QLatin1Char(')'));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    vytvorMenu();
    FScroll = new TScrollBoxVelor(this);
    FPapir = new TPapir(*this);
    FPapir->setFocusPolicy(Qt::StrongFocus);
    FScroll->setWidget(FPapir);
    lay->addWidget(FScroll);
    // the window's keys come first, before the scroll box takes the arrows
    FPapir->installEventFilter(this);
    FScroll->installEventFilter(this);
    for (int i = 0; i < kPevneOddily; ++i) FPapir->PridejOddilIndex(i);
    resize(900, 650);
    FVarianty.setMaxVariant(Konfigurace().PocUndo);
    NactiNavrh();
}

QAction* TFormSestE::akce(QMenu* menu, const QString& jmeno, const QString& text, const QString& hint,
                          void (TFormSestE::*prikaz)())
{
    QAction* a = menu->addAction(text);
    a->setObjectName(jmeno);
    if (!hint.isEmpty()) a->setToolTip(hint);
    if (prikaz) connect(a, &QAction::triggered, this, [this, prikaz] { (this->*prikaz)(); });
    return a;
}

void TFormSestE::vytvorMenu()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* soubor = bar->addMenu(QStringLiteral("&Předloha"));
    QAction* nova = akce(soubor, QStringLiteral("ActionNew"), QStringLiteral("Nová předloha..."), {}, nullptr);
    nova->setEnabled(false);
    nova->setToolTip(QStringLiteral("Návrh nové předlohy zatím není k dispozici"));
    FUlozit = akce(soubor, QStringLiteral("ActionSave"), QStringLiteral("Uložit předlohu"), {}, nullptr);
    FUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(FUlozit, &QAction::triggered, this, [this] { UlozNavrhDoPredlohy(); });
    QMenu* upravy = vytvorMenuUprav(soubor);
    (void)upravy;
    soubor->addSeparator();
    for (const auto& [jmeno, text] : {std::pair{"ActionPreview", "Náhled sestavy"}, std::pair{"ActionPrint", "Tisk sestavy"}}) {
        QAction* a = akce(soubor, QString::fromLatin1(jmeno), QString::fromUtf8(text), {}, nullptr);
        a->setEnabled(false);
        a->setToolTip(QString::fromUtf8(text) + QStringLiteral(" z návrhu zatím není k dispozici"));
    }
    soubor->addSeparator();
    FKonec = akce(soubor, QStringLiteral("ActionClose"), QStringLiteral("Konec oprav"),
                  QStringLiteral("Ukončit práci v editoru předloh"), &TFormSestE::konec);
}

QMenu* TFormSestE::vytvorMenuUprav(QMenu* predloha)
{
    QMenu* sub = predloha->addMenu(QStringLiteral("Úpravy"));
    akce(sub, QStringLiteral("ActionAlignAll"), QStringLiteral("Vyrovnat vše do rastru"), {}, nullptr);
    akce(sub, QStringLiteral("ActionAlignSel"), QStringLiteral("Vyrovnat vybrané do rastru"), {}, nullptr);
    connect(Akce(QStringLiteral("ActionAlignAll")), &QAction::triggered, this, [this] { ZarovnejDoRastru(true); });
    connect(Akce(QStringLiteral("ActionAlignSel")), &QAction::triggered, this, [this] { ZarovnejDoRastru(false); });
    sub->addSeparator();
    akce(sub, QStringLiteral("ActionRotateLeft"), QStringLiteral("Otočit předlohu o 90° vlevo"), {}, &TFormSestE::OtocPredlohu);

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
    m->addSeparator();
    akce(m, QStringLiteral("SBPrenesP"), QStringLiteral("Přenést dopředu"), {}, nullptr);
    akce(m, QStringLiteral("SBPrenesZ"), QStringLiteral("Přesunout dozadu"), {}, nullptr);
    connect(Akce(QStringLiteral("SBPrenesP")), &QAction::triggered, this, [this] { PrenesAktivni(true); });
    connect(Akce(QStringLiteral("SBPrenesZ")), &QAction::triggered, this, [this] { PrenesAktivni(false); });
    for (const char* j : {"ActionUndo", "ActionRedo", "ActionPaste"}) Akce(QString::fromLatin1(j))->setEnabled(false);
    povolOvladaniPrvku(false);
    return m;
}

QAction* TFormSestE::Akce(const QString& jmeno) const { return findChild<QAction*>(jmeno); }

void TFormSestE::NactiNavrh()
{
    ZrusVsechnyVybery();
    nactiPrvky();
    FPapir->NastavSirku(VratSirkuTisku());
    FPapir->NastavMeritko(1.0f);
    FPapir->Presun();
    FUlozeno = FSestava.Predloha();
    FVarianty.VymazVarianty();
    FVarianty.AktVarianta() = FSestava.Predloha();
    obnovAkce();
    FZmena = false;
}

void TFormSestE::nactiPrvky()
{
    for (int i = 0; i < kPevneOddily && i < FSestava.Oddily.Count(); ++i) {
        const TOddilSestavy* zdroj = FSestava.Oddily.Oddil(i);
        TOddil* odd = FPapir->GetOddil(i);
        odd->OHeight = zdroj->OHeight;
        odd->OPocetSloup = zdroj->OPocetSloup;
        odd->OMeziSloupci = zdroj->OMeziSloupci;
        odd->NastavMeritko(FPapir->Meritko());
        for (int k = 0; k < zdroj->PocetPrvku(); ++k)
            VytvorPrvek(odd, zdroj->PrvekOddilu(k)->GetPTS(kKodyOddilu.mid(i, 1)));
    }
    FPapir->Presun();
}

TSesPrvek* TFormSestE::VytvorPrvek(TOddil* odd, const QString& radek, int dx, int dy)
{
    auto* prv = new TSesPrvek(*this, odd);
    prv->SetSestava(&FSestava);
    prv->Ps()->SetPTS(radek);
    prv->Ps()->IdOdd = odd->IndexOdd();
    prv->setOLeft(prv->OLeft() + dx);
    prv->setOTop(prv->OTop() + dy);
    prv->NastavMeritko(FPapir->Meritko());
    FPapir->PridejPrvek(odd, prv);
    prv->show();
    return prv;
}

void TFormSestE::ZrusVsechnyPrvky()
{
    ZrusVsechnyVybery();
    for (int i = 0; i < FPapir->PocetOddilu(); ++i) FPapir->ZrusPrvkyOddilu(FPapir->GetOddil(i));
}

void TFormSestE::nactiRadky(const TPredloha& radky)
{
    ZrusVsechnyPrvky();
    FSestava.setPredloha(radky);
    nactiPrvky();
}

TPredloha TFormSestE::NavrhDoRadku()
{
    for (int i = 0; i < kPevneOddily && i < FPapir->PocetOddilu() && i < FSestava.Oddily.Count(); ++i) {
        TOddilSestavy* cil = FSestava.Oddily.Oddil(i);
        const TOddil* odd = FPapir->GetOddil(i);
        cil->VyprazdniOddil();
        cil->OHeight = odd->OHeight;
        for (int k = 0; k < odd->PocetPrvku(); ++k) {
            const QString radek = odd->GetPrvek(k)->Ps()->GetPTS(kKodyOddilu.mid(i, 1));
            if (!radek.isEmpty()) FSestava.PridejPrvekOddilu(cil, radek);
        }
    }
    return FSestava.writeTemplate();
}

bool TFormSestE::UlozNavrhDoPredlohy()
{
    const TPredloha radky = NavrhDoRadku();
    FVarianty.AktVarianta() = radky;
    FSestava.setPredloha(radky);
    // a failed store keeps the design changed, so that closing still asks
    if (FSestava.UlozPredlohuSestavy() != seOK) {
        FZmena = true;
        ui::ErrorBox(QStringLiteral("Předlohu se nepodařilo uložit."), QStringLiteral("Chyba"));
        return false;
    }
    FUlozeno = radky;
    FZmena = false;
    if (!Konfigurace().UndoSave) {
        FVarianty.VymazVarianty();
        obnovAkce();
    }
    return true;
}

void TFormSestE::ZaznamenejZmenu(int Druh)
{
    FVarianty.NovaVarianta(TListVariant::NazevZmeny(Druh)) = NavrhDoRadku();
    FZmena = true;
    obnovAkce();
}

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

void TFormSestE::obnovAkce()
{
    QAction* zpet = Akce(QStringLiteral("ActionUndo"));
    QAction* znovu = Akce(QStringLiteral("ActionRedo"));
    zpet->setEnabled(FVarianty.MoznoUndo());
    zpet->setToolTip(FVarianty.HintUndo());
    znovu->setEnabled(FVarianty.MoznoRedo());
    znovu->setToolTip(FVarianty.HintRedo());
}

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

void TFormSestE::konec()
{
    if (!MuzeKonec()) return;
    FKonciSe = true;
    accept();
}

void TFormSestE::closeEvent(QCloseEvent* e)
{
    if (FKonciSe || MuzeKonec()) {
        e->accept();
        if (!FKonciSe) QDialog::reject();
        return;
    }
    e->ignore();
}

int TFormSestE::SestEEventPrv(int ATyp, TSesPrvek* APrv)
{
    namespace u = udalostnavrhu;
    switch (ATyp) {
    case u::DotazNastroj: return FDelamPaste ? -1 : 0;   // the palette's tools are not on this window yet
    case u::JedinyVybrany: VyberPrvek(APrv); break;
    case u::OdeberZVyberu: ZrusVyberPrvku(APrv); break;
    case u::PridejDoVyberu: PridejDoVyberu(APrv); break;
    default: break;
    }
    return 0;
}

int TFormSestE::SestEEventSou(int Typ, int PoX, int PoY)
{
    using namespace udalostnavrhu;
    if (Typ == PosunOstatnich) {
        for (TSesPrvek* p : vybrane())
            if (p != FAktivni && p->FViceVybr) p->ViceMove(float(PoX), float(PoY));
    } else if (Typ == ZaznamZmeny) {
        ZaznamenejZmenu(PoX);
    } else if (Typ == VyskaOddilu) {
        FPapir->Presun();
        ZaznamenejZmenu(5);
    } else if (Typ >= VlozeniDoOddilu && Typ < VlozeniDoOddilu + 2000) {
        TOddil* odd = nullptr;
        for (int i = 0; i < FPapir->PocetOddilu(); ++i)
            if (FPapir->GetOddil(i)->IndexOdd() == Typ - VlozeniDoOddilu) odd = FPapir->GetOddil(i);
        if (!odd) return 0;
        if (FDelamPaste) vlozUschovu(odd, PoX, PoY);
        else ZrusVsechnyVybery();
    }
    return 0;
}

void TFormSestE::PridejSkupinu(std::unique_ptr<TPolSkupE> Sku)
{
    FPapir->PridejOddilySkupiny(*Sku);
    FSkupiny.Add(QStringLiteral("Skupina %1").arg(FSkupiny.Count() + 1), std::move(Sku));
    FZmena = true;
}

void TFormSestE::VynechSkupinu(int IdxSku)
{
    TPolSkupE* sk = FSkupiny.GetPolSkupE(IdxSku);
    if (!sk) return;
    FPapir->VynechOddilySkupiny(*sk);
    FSkupiny.Delete(IdxSku);
    FZmena = true;
}

void TFormSestE::NastavRastry()
{
    for (int i = 0; i < FPapir->PocetOddilu(); ++i) FPapir->GetOddil(i)->update();
}

void InstalujNavrhar()
{
    setDesignerHook([](TSestavaTyp& sestava, bool, bool) {
        TFormSestE okno(sestava);
        // the waiting window goes once the sheet is built
        SkryjLogo();
        return SpustDialog(okno) == QDialog::Accepted ? int(ui::Ok) : int(ui::Cancel);
    });
}
