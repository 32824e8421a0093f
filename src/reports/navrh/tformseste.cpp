#include "reports/navrh/tformseste.h"
#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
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
    setWindowTitle(QStringLiteral("Návrh předlohy sestavy"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    vytvorMenu();
    FScroll = new TScrollBoxVelor(this);
    FPapir = new TPapir(*this);
    FScroll->setWidget(FPapir);
    lay->addWidget(FScroll);
    resize(900, 650);
    NactiNavrh();
}

void TFormSestE::vytvorMenu()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* soubor = bar->addMenu(QStringLiteral("&Předloha"));
    FUlozit = soubor->addAction(QStringLiteral("Uložit předlohu"));
    FUlozit->setObjectName(QStringLiteral("AUlozit"));
    FUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(FUlozit, &QAction::triggered, this, [this] { UlozNavrhDoPredlohy(); });
    soubor->addSeparator();
    FKonec = soubor->addAction(QStringLiteral("Konec oprav"));
    FKonec->setObjectName(QStringLiteral("AKonec"));
    connect(FKonec, &QAction::triggered, this, [this] {
        if (!MuzeKonec()) return;
        FKonciSe = true;
        accept();
    });
}

void TFormSestE::NactiNavrh()
{
    FAktivni = nullptr;
    for (int i = 0; i < kPevneOddily && i < FSestava.Oddily.Count(); ++i) {
        const TOddilSestavy* zdroj = FSestava.Oddily.Oddil(i);
        TOddil* odd = FPapir->PridejOddilIndex(i);
        odd->OHeight = zdroj->OHeight;
        odd->OPocetSloup = zdroj->OPocetSloup;
        odd->OMeziSloupci = zdroj->OMeziSloupci;
        for (int k = 0; k < zdroj->PocetPrvku(); ++k) {
            auto* prv = new TSesPrvek(*this, odd);
            prv->SetSestava(&FSestava);
            prv->Ps()->SetPTS(zdroj->PrvekOddilu(k)->GetPTS(kKodyOddilu.mid(i, 1)));
            FPapir->PridejPrvek(odd, prv);
            prv->show();
        }
    }
    FPapir->NastavSirku(VratSirkuTisku());
    FPapir->NastavMeritko(1.0f);
    FPapir->Presun();
    FZmena = false;
}

bool TFormSestE::UlozNavrhDoPredlohy()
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
    FSestava.setPredloha(FSestava.writeTemplate());
    // a failed store keeps the design changed, so that closing still asks
    if (FSestava.UlozPredlohuSestavy() != seOK) {
        FZmena = true;
        return false;
    }
    FZmena = false;
    return true;
}

bool TFormSestE::MuzeKonec()
{
    if (!FZmena) return true;
    switch (ui::QuestionCancel(QStringLiteral("Předloha byla změněna. Uložit změny?"))) {
    case ui::Yes: return UlozNavrhDoPredlohy();
    case ui::No: return true;
    default: return false;
    }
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

void TFormSestE::vyber(TSesPrvek* APrv)
{
    for (int i = 0; i < FPapir->PocetPrvku(); ++i) {
        TSesPrvek* p = FPapir->GetPrvek(i);
        p->FVybranA = p->FViceVybr = false;
        p->update();
    }
    FAktivni = APrv;
    if (APrv) APrv->FVybranA = true;
}

int TFormSestE::SestEEventPrv(int ATyp, TSesPrvek* APrv)
{
    using namespace udalostnavrhu;
    switch (ATyp) {
    case DotazNastroj: return 0;   // the palette's tools are not on this window yet
    case JedinyVybrany: vyber(APrv); break;
    case OdeberZVyberu:
        APrv->FVybranA = APrv->FViceVybr = false;
        if (FAktivni == APrv) FAktivni = nullptr;
        break;
    case PridejDoVyberu: APrv->FViceVybr = true; break;
    default: break;
    }
    return 0;
}

int TFormSestE::SestEEventSou(int Typ, int PoX, int)
{
    using namespace udalostnavrhu;
    if (Typ == Poloha || Typ == Velikost || Typ == ZaznamZmeny || Typ == PosunOstatnich) FZmena = true;
    if (Typ == VyskaOddilu) {
        FZmena = true;
        FPapir->Presun();
    }
    (void)PoX;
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
