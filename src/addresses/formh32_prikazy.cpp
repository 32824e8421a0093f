// The address book's commands over many firms (action menu): the window asks
// and tells, the service writes through the book's runner.
#include "addresses/formh32.h"
#include "addresses/formh32_p.h"
#include "addresses/formhdf.h"
#include "addresses/formhdg.h"
#include "addresses/formhdj.h"
#include "addresses/objednavkydalsirok.h"
#include "addresses/formhdq.h"
#include "addresses/formhdr.h"
#include "shared/dialogs/formhd0.h"
#include <QComboBox>
#include "addresses/prikazyadresare.h"
#include <QCheckBox>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include "books/znacky.h"
#include "books/seznamknihy.h"
#include "books/popisknihy.h"
#include "shared/context/globaly.h"
#include "shared/context/seznamoken.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

namespace {

bool pravoPrikazu(const char* kod) { return !FormH02 || FormH02->PravoTab(QStringLiteral("H031"), QLatin1String(kod)); }

}   // namespace

void TFormH32::mnuAktualizaceClick()
{
    if (!pravoPrikazu("F9")) {
        ui::ShowMessage(S("Nemáte oprávnění pro opravy !"));
        return;
    }
    TFormHDG d(!f5key.isEmpty(), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QList<QPair<QString, QString>> hodnoty = d.Hodnoty();
    if (hodnoty.isEmpty()) return;
    for (const auto& [s, v] : hodnoty)
        if (const QString c = prikazyadresare::ChybaHodnoty(s, v); !c.isEmpty()) {
            ui::ShowMessage(c);
            return;
        }
    const bool oznacene = d.rbOznacene->isChecked();
    if (oznacene && f5key.isEmpty()) {
        ui::ShowMessage(S("Nejsou označeny žádné položky !"));
        return;
    }
    // Every firm of the address book changes: asked, and each keeps its history row.
    if (!oznacene && !ui::QuestionDefaultNo(S("Budou aktualizovány údaje všech firem adresáře !\rOpravdu pokračovat ?")))
        return;
    QStringList sloupce;
    for (const auto& h : hodnoty) sloupce << h.first;
    TUkonKnihy u;
    u.rutina = S("TFormH32.mnuF8A14Click");
    u.tabulkaChyby = QStringLiteral("H031");
    u.zprava = S("Chyba při aktualizaci údajů položek !");
    const QStringList nazvy = f5key;
    u.prace = [&](TTransakceKnihy& t) {
        prikazyadresare::AktualizujFirmy(t, oznacene ? &nazvy : nullptr, hodnoty, TH002.CU);
    };
    if (!ProvedUkon(u)) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(S("Aktualizace údajů byla úspěšně provedena !"));
}

void TFormH32::mnuPoznamkaClick()
{
    QStringList nazvy;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        nazvy = prikazyadresare::FirmySPoznamkou(tr);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.mnuF8A16Click: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (nazvy.isEmpty()) {
        ui::ShowMessage(S("Nebyla nalezena žádná firma se zadanou poznámkou !"));
        return;
    }
    f5key = nazvy;
    SeradZnacky(f5key);
    RadioGroup1Click(1);
    ui::ShowMessage(S("Byly označeny firmy se zadanou poznámkou (") + QString::number(f5key.size()) + S(") !"));
}

void TFormH32::mnuPohybClick()
{
    TFormHDF d(this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const prikazyadresare::ZadaniPohybu z = d.Zadani();
    if (const QString chyba = prikazyadresare::ChybaZadaniPohybu(z); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    const int rezim = d.Znacky();
    QStringList nalezene;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        nalezene = prikazyadresare::FirmyPodlePohybu(tr, z);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.mnuF8A12Click: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    QStringList znacky = rezim == 1 ? QStringList() : f5key;
    int zmeneno = 0;
    for (const QString& n : nalezene) {
        const bool oznacena = znacky.contains(n, Qt::CaseInsensitive);
        if (oznacena && rezim == 2) {
            znacky.removeAll(n);
            ++zmeneno;
        } else if (!oznacena && rezim != 2) {
            znacky << n;
            ++zmeneno;
        }
    }
    if (rezim == 1 || zmeneno > 0) {
        f5key = znacky;
        SeradZnacky(f5key);
        RadioGroup1Click(zobrazit());
    }
    if (zmeneno == 0)
        ui::ShowMessage(nalezene.isEmpty() ? S("Podle zadání nebyly nalezeny žádné firmy !")
                                           : S("Podle zadání nebyly nalezeny žádné nové firmy !"));
    else if (rezim == 2)
        ui::ShowMessage(S("Byly zrušeny značky (") + QString::number(zmeneno) + S(") !"));
    else
        ui::ShowMessage(S("Byly přidány značky (") + QString::number(zmeneno) + S(") !"));
}

void TFormH32::mnuGDPRClick()
{
    if (f5key.isEmpty()) {
        ui::ShowMessage(S("Není označena žádná firma v adresáři !"));
        return;
    }
    TFormHDQ d(int(f5key.size()), sluzba.TypyGDPR(),
               [this](const QString& typ) {
                   try {
                       return sluzba.DuvodyGDPR(typ);
                   } catch (const std::exception& e) {
                       ZapisLog(QString::fromUtf8(e.what()));
                       return QStringList();
                   }
               },
               this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const bool omezit = d.CheckBox1->isChecked(), zrusit = d.CheckBox2->isChecked();
    const QString pocet = QString::number(f5key.size());
    const QString otazka = omezit ? S("Bude nastaveno omezení zpracování údajů (GDPR čl.18)\rv adresáři označeným firmám (") + pocet + S(") !")
                           : zrusit ? S("Bude zrušeno omezení zpracování údajů (GDPR čl.18)\rv adresáři označeným firmám (") + pocet + S(") !")
                                    : S("Bude proveden zápis nastavení zpracování údajů GDPR\rdo adresáře označeným firmám (") + pocet + S(") !");
    if (!ui::Question(otazka)) return;
    const prikazyadresare::ZaznamGDPR z = d.Zaznam();
    if (!omezit && !zrusit && (z.nazev.isEmpty() || !z.datPlat.isValid() || (!d.EditDatUkon->text().trimmed().isEmpty() && !z.datUkon.isValid()))) {
        ui::ShowMessage(S("Chybně zadaný důvod nebo platnost zpracování údajů !"));
        return;
    }
    TUkonKnihy u;
    u.rutina = S("TFormH32.mnuF8A181Click");
    u.tabulkaChyby = QStringLiteral("H031");
    u.zprava = S("Chyba při zápisu nastavení GDPR !");
    const QStringList nazvy = f5key;
    u.prace = [&](TTransakceKnihy& t) {
        if (omezit || zrusit) prikazyadresare::NastavOmezeni(t, nazvy, omezit, TH002.CU);
        else prikazyadresare::ZapisZpracovani(t, nazvy, z, TH002.CU);
    };
    if (!ProvedUkon(u)) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(S("Bylo provedeno požadované nastavení GDPR !"));
}

void TFormH32::mnuKorekceClick()
{
    if (!pravoPrikazu("F9")) {
        ui::ShowMessage(S("Nemáte oprávnění provádět opravy !"));
        return;
    }
    if (!ui::Question(S("Opravdu provést korekci vyhledávání ?"))) return;
    TUkonKnihy u;
    u.rutina = S("TFormH32.mnuF8A91Click");
    u.tabulkaChyby = QStringLiteral("H031");
    u.zprava = S("Korekci vyhledávání se nepodařilo provést !");
    u.prace = [](TTransakceKnihy& t) { prikazyadresare::KorekceVyhledavani(t); };
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(S("Korekce vyhledávání byla provedena !"));
}

void TFormH32::mnuH034_1Click()
{
    if (DatH034.IsEmpty() || !DatH034.hasField(QStringLiteral("ID"))) return;
    const qint64 id = DatH034.FieldByName(QStringLiteral("ID")).AsInt64();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DotazSplneno"));
    d.setWindowTitle(S("Nastavení datumu splněno"));
    d.setLabelText(S("Zadej datum splnění"));
    d.setTextValue(programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // A day that does not exist is refused rather than taken as today.
    const QDate datum = prikazyadresare::CtiDatum(d.textValue(), programtime::today());
    if (!datum.isValid()) {
        ui::ShowMessage(S("Chybně zadané datum !"));
        return;
    }
    TUkonKnihy u;
    u.rutina = S("TFormH32.mnuH034_1Click");
    u.tabulkaChyby = QStringLiteral("H034");
    u.kliceChyby = [id] { return QString::number(id); };
    u.zprava = S("Datum splnění události se nepodařilo zapsat !");
    u.prace = [&](TTransakceKnihy& t) { prikazyadresare::NastavSplneno(t, id, datum); };
    if (!ProvedUkon(u)) return;
    idH034 = id;
    OtevriUdalosti();
}

void TFormH32::mnuObjednavkyClick()
{
    QStringList nazvy = f5key;
    if (nazvy.isEmpty() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        nazvy << pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed();
    if (nazvy.isEmpty()) return;
    TFormHDJ d(this);
    d.NactiParametry(TS002.KnihaPObj, TH002.DPH1, TH002.DPH2, TH002.Rok.str().trimmed().toInt());
    if (SpustDialog(d) != QDialog::Accepted) return;
    d.UlozParametry();
    const objednavkydalsirok::Zadani z = d.Zadani();
    if (const QString c = objednavkydalsirok::ChybaZadani(z); !c.isEmpty()) {
        ui::ShowMessage(c);
        return;
    }
    int pocet = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        pocet = objednavkydalsirok::PocetNovych(tr, nazvy, z);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.mnuF8A15Click: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (pocet == 0) {
        ui::ShowMessage(S("Podle zadání nebyly vytvořeny žádné nové objednávky !"));
        return;
    }
    QList<qint64> nova;
    TUkonKnihy u;
    u.rutina = S("TFormH32.mnuF8A15Click");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zprava = S("Objednávky na další rok se nepodařilo zapsat !");
    const QDate dnes = programtime::today();
    u.prace = [&](TTransakceKnihy& t) { nova = objednavkydalsirok::Vytvor(t, nazvy, z, TH002.CU, dnes); };
    if (!ProvedUkon(u)) return;
    UkazNoveObjednavky(nova);
    ui::ShowMessage(S("Byly zapsány objednávky (") + QString::number(nova.size()) + S(") podle zadání !"));
}

void TFormH32::UkazNoveObjednavky(const QList<qint64>& cisla)
{
    // The book of received orders, opened or brought to the front by its menu
    // command, shows the new orders marked, the first of them current.
    if (cisla.isEmpty() || !SpustPrikazKnihy(QStringLiteral("mnuObjP"))) return;
    const int i = PoziceHornihoOkna();
    auto* kniha = i > 0 ? qobject_cast<TFormH90*>(SeznamOken[i].Okno.data()) : nullptr;
    if (!kniha || kniha == this || kniha->Tabulka.str().trimmed() != QLatin1String("S041")) return;
    QStringList klice;
    for (qint64 c : cisla) klice << QString::number(c);
    kniha->OznacKlice(klice);
    if (!kniha->bF2 && !kniha->bF9 && kniha->pFIBDataSet1 && kniha->pFIBDataSet1->Active())
        kniha->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cisla.first())});
}

void TFormH32::mnuVyberGDPRClick()
{
    TFormHDR d(sluzba.TypyGDPR(), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    QStringList nalezene;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        nalezene = prikazyadresare::FirmyPodleGDPR(tr, d.RadioGroup1->itemIndex(), d.ComboTyp->currentText(), d.EditDuvod->text(),
                                                   programtime::today());
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.mnuF8A182Click: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (d.CheckPrepsat->isChecked()) f5key.clear();
    f5key += nalezene;
    SeradZnacky(f5key);
    if (!f5key.isEmpty()) RadioGroup1Click(1);
    else btnObnovitClick(nullptr);
    if (f5key.isEmpty())
        ui::ShowMessage(S("Podle zadání nebyla vybrána žádná firma !"));
    else
        ui::ShowMessage(S("Byly vybrány a označeny firmy (") + QString::number(f5key.size()) + S(") podle zadání !"));
}
