// The print of cash documents from the cash book: the range dialog of the
// report offered in the print list, and the documents printed by the
// template of their sign and the accounting parameters.
#include <QCheckBox>
#include <QLineEdit>
#include "accounting/pokladny/formu14.h"
#include "accounting/pokladny/formud7.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "accounting/pokladny/tiskpokladny.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/tu001.h"

namespace {

QString txtTisk(const char* t) { return QString::fromUtf8(t); }

int64_t cisloTisku(const QString& s, int64_t jinak)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : jinak;
}

} // namespace

void TFormU14::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    if (rname.trimmed().toUpper() == QLatin1String("TKNPOK01")) {
        TiskPokDoklRozsah(zpus);
        konecTisk = true;
    }
    // The book prints come with their own templates; the base prints any other.
}

void TFormU14::TiskPokDoklRozsah(int zpus)
{
    TFormUD7 d(this);
    d.setWindowTitle(txtTisk("Tisk pokladních dokladů"));
    const int rok = TU001.Rok > 0 ? TU001.Rok : QDate::currentDate().year();
    // The year and the document under the cursor; "Načti zadání" brings the last print's entries.
    MemTable& z = *d.HD01;
    z.Edit();
    z.FieldByName(QStringLiteral("Datum1")).setAsDate(QDate(rok, 1, 1));
    z.FieldByName(QStringLiteral("Datum2")).setAsDate(QDate(rok, 12, 31));
    const pokl::KlicPokladny k = klicRadku();
    if (k.kniha > 0) {
        z.FieldByName(QStringLiteral("Kniha1")).setAsInteger(k.kniha);
        z.FieldByName(QStringLiteral("DP1")).setAsString(QString(k.znak));
        z.FieldByName(QStringLiteral("Doklad1")).setAsString(QString::number(k.doklad));
    }
    z.Post();
    d.ObnovEdity();
    d.CheckBoxOzn->setEnabled(!f5key.isEmpty());
    d.CheckBoxOzn->setChecked(!f5key.isEmpty());
    d.CheckBox1->setVisible(false);
    if (SpustDialog(d) != QDialog::Accepted) return;
    int64_t dok1 = cisloTisku(d.DBEdit5->text(), 1);
    int64_t dok2 = cisloTisku(d.DBEdit6->text(), 0);
    if (dok2 == 0) dok2 = dok1;
    if (d.CheckBoxOzn->isChecked()) dok1 = 0;
    const QDate dat1 = d.Datum1(), dat2 = d.Datum2();
    TiskPokDokl(int(cisloTisku(d.DBEdit3->text(), 0)), d.DBEdit4->text().trimmed().toUpper(), dok1, dok2, dat1, dat2, zpus);
}

void TFormU14::TiskPokDokl(int kniha, const QString& znak, int64_t dok1, int64_t dok2, const QDate& dat1, const QDate& dat2,
                           int zpus)
{
    pokl::RozsahTisku r;
    r.kniha = kniha;
    r.znak = znak;
    r.dok1 = dok1;
    r.dok2 = dok2;
    r.dat1 = dat1.isValid() ? dat1 : QDate(1900, 1, 1);
    r.dat2 = dat2.isValid() ? dat2 : QDate(2999, 12, 31);
    r.oznacene = f5key;
    r.varianta = znak == QLatin1String("P") ? TU001.PKTiskPD.str() : TU001.PKTiskVD.str();
    r.strankaZaDokladem = TU001.PKTiskPV1.str() == QLatin1String("A");
    r.rezimEET = TU002.EET_Rezim == 1 ? txtTisk("Zjednodušený režim") : txtTisk("Běžný režim");
    QString nazevKnihy;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        pokl::NactiTiskDokladu(tr, r, DatTisk);
        nazevKnihy = pokl::CtiKnihu(tr, kniha).nazev;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtTisk("Pokladní doklady se nepodařilo načíst !"));
        return;
    }
    if (DatTisk.IsEmpty() && !bF2 && !tiskNoveho_) {
        ui::ShowMessage(txtTisk("Vybrané doklady nenalezeny !"));
        return;
    }
    TiskovaUloha u;
    u.nazev = pokl::SablonaDokladu(znak, r.varianta);
    QString idProv = TU002.EET_IDprov, idPokl = TU002.EET_IDpokl;
    if (!DatTisk.IsEmpty() && !DatTisk.FieldByName(QStringLiteral("EET_IDPROV")).AsString().trimmed().isEmpty()) {
        idProv = DatTisk.FieldByName(QStringLiteral("EET_IDPROV")).AsString().trimmed();
        idPokl = DatTisk.FieldByName(QStringLiteral("EET_IDPOKL")).AsString().trimmed();
    }
    u.parametry = {u.nazev,
                   TH002.Nazev.str(),
                   TH002.Jmeno.str(),
                   TH002.Ulice.str(),
                   TH002.Misto.str(),
                   TH002.PSC.str(),
                   TH002.ICO.str(),
                   TH002.DIC.str(),
                   QStringLiteral("( ") + QString::number(kniha) + QStringLiteral(" - ") + nazevKnihy + QStringLiteral(")"),
                   TH002.JU ? QStringLiteral("JU") : QStringLiteral("PU"),
                   QStringLiteral("Adresa"),
                   QStringLiteral("Slovy"),
                   idProv,
                   idPokl,
                   QString(),
                   QString()};
    u.radky = &DatTisk;
    u.kopie = 1;
    // The file or address of an output the print dialog asked for.
    if (TFormTD1* d = VratFormTD1()) {
        u.mailAdresa = d->Edit2->text();
        u.mailPredmet = d->Edit3->text();
    }
    SpustSestavu(u, zpus);
}
