// Cancelling a cash document ("STORNO"), deleting documents for good and
// switching the posting flag by hand, from the list of the cash book.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include "accounting/formu01.h"
#include "accounting/pokladny/formu14.h"
#include "accounting/eet/sluzbaeet.h"
#include "accounting/pokladny/zapispokladny.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace {

QString txtStorno(const char* t) { return QString::fromUtf8(t); }

bool pravo(const QString& tabulka, const char* kod)
{
    return !FormH02 || FormH02->PravoTab(tabulka, QLatin1String(kod));
}

} // namespace

pokl::KlicPokladny TFormU14::klicRadku() const
{
    pokl::KlicPokladny k;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return k;
    k.kniha = pFIBDataSet1->FieldValue(QStringLiteral("KNIHA")).toInt();
    k.znak = pFIBDataSet1->FieldValue(QStringLiteral("ZNAK")).toString().trimmed().toUpper() == QLatin1String("V")
                 ? QLatin1Char('V')
                 : QLatin1Char('P');
    k.doklad = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
    return k;
}

bool TFormU14::registrovanEET(const pokl::KlicPokladny& k) const
{
    return k.znak == QLatin1Char('P') && eetreg::BylDokladEET(QStringLiteral("PP"), pokl::KlicDokladu(k.kniha, k.doklad)) != 0;
}

void TFormU14::TestZrusit(bool& zrusit)
{
    // The cancellation is done here; the base deletes nothing.
    zrusit = false;
    const pokl::KlicPokladny k = klicRadku();
    if (k.kniha == 0 && k.doklad == 0) return;
    NactiDoklad(false);
    const doklad::HlavaPokladny h = dokladModel.hlava();
    if (h.doklad != k.doklad) return;   // the row is gone meanwhile
    if (const QString odmitnuti = pokl::OdmitnutiStorna(k, h.castka, h.popis, registrovanEET(k)); !odmitnuti.isEmpty()) {
        ui::ShowMessage(odmitnuti);
        return;
    }
    if (!TH002.JU && h.datumUc.isValid()) ui::ShowMessage(txtStorno("Pokladní doklad již byl zaúčtován !"));
    if (!ui::Question(txtStorno("Opravdu chcete pokladní doklad ") + k.nazev() + txtStorno(" vystornovat ?"))) return;
    if (!ProvedUkon(pokl::UkonStorna(dokladModel, TH002.JU, TH002.CU, TSluzbaKnihy::DalsiRokOtevren(TU001.Rok))))
        return;
    ui::ShowMessage(txtStorno("Pokladní doklad ") + k.nazev() + txtStorno(" byl vystornován !"));
}

void TFormU14::postavMenuF8()
{
    mnuF8A6 = MenuF8->addAction(txtStorno("Zrušit (vymazat) doklad"));
    mnuF8A6->setObjectName(QStringLiteral("mnuF8A6"));
    mnuF8_A9 = MenuF8->addAction(txtStorno("Nastavit (ne)zaúčtováno"));
    mnuF8_A9->setObjectName(QStringLiteral("mnuF8_A9"));
    mnuF8EET = MenuF8->addAction(txtStorno("Odeslat doklad do EET"));
    mnuF8EET->setObjectName(QStringLiteral("mnuF8EET"));
    connect(mnuF8EET, &QAction::triggered, this, [this] { mnuF8_EET1Click(); });
    connect(mnuF8A6, &QAction::triggered, this, [this] { mnuF8A6Click(); });
    connect(mnuF8_A9, &QAction::triggered, this, [this] { mnuF8_A9Click(); });
    connect(MenuF8, &QMenu::aboutToShow, this, [this] { MenuF8Popup(); });
}

void TFormU14::MenuF8Popup()
{
    const pokl::KlicPokladny k = klicRadku();
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    // The rights of the book's table decide, as for every other book.
    mnuF8A6->setVisible(pravo(Tabulka, "FX"));
    mnuF8A6->setEnabled(radek || !f5key.isEmpty());
    mnuF8A6->setText(f5key.isEmpty() ? txtStorno("Zrušit (vymazat) doklad č. ") + k.nazev()
                                     : txtStorno("Zrušit (vymazat) označené (%1) doklady").arg(f5key.size()));
    const bool zauctovan = radek && !pFIBDataSet1->FieldText(QStringLiteral("DATUMUC")).trimmed().isEmpty();
    mnuF8_A9->setText(txtStorno("Nastavit ") + (zauctovan ? txtStorno("\"nezaúčtováno\"") : txtStorno("\"zaúčtováno\"")));
    mnuF8_A9->setVisible(!TH002.JU);
    mnuF8_A9->setEnabled(radek && pravo(Tabulka, "F9"));
    mnuF8EET->setEnabled(radek && k.znak == QLatin1Char('P'));
}

void TFormU14::mnuF8A6Click()
{
    std::vector<pokl::KlicPokladny> klice;
    QString popis;
    if (!f5key.isEmpty()) {
        for (const QString& o : std::as_const(f5key)) klice.push_back(pokl::KlicZOznaceni(o));
        popis = txtStorno("označených (%1) dokladů").arg(klice.size());
    } else {
        const pokl::KlicPokladny k = klicRadku();
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        if (registrovanEET(k)) {
            ui::ShowMessage(txtStorno("Doklad byl zapsán do EET, výmaz nelze provést !"));
            return;
        }
        klice.push_back(k);
        popis = txtStorno("dokladu ") + k.nazev();
    }
    if (!pravo(Tabulka, "FX")) {
        ui::ShowMessage(txtStorno("Nemáte oprávnění pro výmaz faktur !"));
        return;
    }
    if (!ui::QuestionDefaultNo(txtStorno("Opravdu chcete provést výmaz ") + popis + txtStorno(" ?\r")
                               + txtStorno("Tato akce je nevratná ! Zrušené doklady nelze obnovit !")))
        return;
    const int radek = pFIBDataSet1->current();
    if (!ProvedUkon(pokl::UkonVymazu(klice, TH002.JU, popis))) return;
    f5key.clear();
    OpenDS1();
    if (pFIBDataSet1->Active() && pFIBDataSet1->RecordCount() > 0) {
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->setCurrent(qBound(0, radek, pFIBDataSet1->RecordCount() - 1));
    }
    ui::ShowMessage(txtStorno("Výmaz ") + popis + txtStorno(" byl proveden !"));
}

void TFormU14::mnuF8_A9Click()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    if (!pravo(Tabulka, "F9")) {
        ui::ShowMessage(txtStorno("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (!ui::Question(txtStorno("Opravdu změnit stav zaúčtování pokladního dokladu ?"))) return;
    pokl::StavDokladu s;
    s.klic = klicRadku();
    NactiDoklad(false);
    const doklad::HlavaPokladny h = dokladModel.hlava();
    if (h.doklad != s.klic.doklad) return;
    s.datum = h.datum;
    s.datumUc = h.datumUc;
    s.popis = h.popis;
    s.nazevDO = h.nazevDO;
    s.castka = h.castka;
    const int radek = pFIBDataSet1->current();
    if (!ProvedUkon(pokl::UkonZauctovano(s, TH002.CU))) return;
    OpenDS1();
    if (pFIBDataSet1->Active() && pFIBDataSet1->RecordCount() > radek) pFIBDataSet1->setCurrent(radek);
}
