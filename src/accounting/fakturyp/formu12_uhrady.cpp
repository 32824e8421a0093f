// "F9" of the detail's payments box: the payment-order date and amount and
// the date and amounts paid corrected by hand, the rest of the invoice left
// as it is, each change with its readable history row; in an archive year
// the next year's database takes the same correction or neither does.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "books/seznamknihy.h"
#include "accounting/fakturyp/akcefp.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "books/sluzbaknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace {

const char* const kPolePP[5] = {"DATPP", "KCPP", "DATZAPL", "KCZAPL", "CMZAPL"};

} // namespace

fp::TextyPP TFormU12::textyPP() const
{
    fp::TextyPP t;
    for (int i = 0; i < 5; ++i)
        if (QLineEdit* e = FrameUF2 ? FrameUF2->EditPole(QLatin1String(kPolePP[i])) : nullptr) t[size_t(i)] = e->text().trimmed();
    return t;
}

void TFormU12::FrameUF2btnOpravPPClick()
{
    if (porizuje() || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    opravaPP = true;
    TFormH90::btnOpravitClick(nullptr);
    if (!bF9) {
        opravaPP = false;
        return;
    }
    PageControl1->setTabText(1, QStringLiteral("Oprava PP"));
    stavKnihy = QStringLiteral("Oprava PP");
}

void TFormU12::NastavOpravuPP()
{
    TFrameUF2* f = FrameUF2;
    if (!f) return;
    // Only the five payment edits are written: the head, its lines and pages stay as they are.
    f->ZamkniPolozky(true);
    f->DBEditA01->setReadOnly(true);
    f->DBEditA01B->setReadOnly(true);
    f->DBGridA2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    f->DBGridSplatky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    f->DBGridSchval->setEditTriggers(QAbstractItemView::NoEditTriggers);
    f->PanelB2->setVisible(false);
    if (f->PanelA22) f->PanelA22->setVisible(false);
    f->GroupStavUhrad->setVisible(true);
    f->btnOpravPP->setEnabled(false);
    f->PageControlA1->setCurrentIndex(0);
    // The texts as they were, in the form the write gives the new ones.
    puvPP_ = textyPP();
    QString chyba;
    if (const std::optional<fp::UdajePP> puv = fp::PrectiUdajePP(puvPP_, chyba)) puvPP_ = fp::TextyUdajuPP(*puv);
    for (const char* p : kPolePP)
        if (QLineEdit* e = f->EditPole(QLatin1String(p))) {
            e->setReadOnly(false);
            e->setFocusPolicy(Qt::StrongFocus);
        }
    if (QLineEdit* e = f->EditPole(QStringLiteral("DATPP"))) e->setFocus();
}

void TFormU12::KonecOpravyPP()
{
    opravaPP = false;
    if (!FrameUF2) return;
    for (const char* p : kPolePP)
        if (QLineEdit* e = FrameUF2->EditPole(QLatin1String(p))) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    FrameUF2->btnOpravPP->setEnabled(true);
}

bool TFormU12::KontrolaOpravyPP()
{
    QString chyba;
    if (!fp::PrectiUdajePP(textyPP(), chyba)) {
        ui::ShowMessage(chyba);
        return false;
    }
    return true;
}

bool TFormU12::ZapisPP()
{
    QString chyba;
    const std::optional<fp::UdajePP> udaje = fp::PrectiUdajePP(textyPP(), chyba);
    if (!udaje) {
        ui::ShowMessage(chyba);
        return false;
    }
    const int64_t faktura = U221.TextPole(QStringLiteral("FAKTURA")).trimmed().toLongLong();
    const QStringList historie = fp::HistorieOpravyPP(puvPP_, fp::TextyUdajuPP(*udaje));
    TUkonKnihy u;
    u.zmena = QStringLiteral("Oprava položky");
    u.popis = QStringLiteral("Oprava údajů o úhradách");
    u.klice = klic123();
    u.rutina = QStringLiteral("TFormU12.ZapisPP");
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = fp::textOpravaPPSelhala;
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    const int cu = TH002.CU;
    u.prace = [faktura, d = *udaje, historie, cu](TTransakceKnihy& t) { fp::ZapisPP(t, faktura, d, historie, cu); };
    if (!ProvedUkon(u)) return false;
    klic1 = QString::number(faktura);
    klic2.clear();
    klic3.clear();
    return true;
}
