// The print list of the filings book: the filing files of a document handed
// to the filing client, to the form filler or saved where the user chooses.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QTabWidget>
#include "payroll/formm21.h"
#include "payroll/formmd2zdravotni.h"
#include "payroll/podani/eldp.h"
#include "payroll/podani/hoz.h"
#include "payroll/podani/onz.h"
#include "payroll/podani/portal.h"
#include "payroll/predanipodani.h"
#include "payroll/tiskmezd.h"
#include "payroll/tisksocialni.h"
#include "payroll/tiskzdravotni.h"
#include "payroll/tm001.h"
#include "payroll/ulozenipodani.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/text/systemove.h"
#include <optional>

namespace {

QString Tv(const char* t) { return QString::fromUtf8(t); }
db::Database& firmaV() { return DataModule1->pFIBDBData; }

// The file saved where the user chooses, the dialog opened in the folder of
// the path last saved under `klic`; the path written, empty when cancelled or
// when the file could not be written (then nothing is remembered).
QString ulozVyber(QWidget* rodic, const QString& titulek, const QString& klic, const QString& jmeno, const QByteArray& bajty)
{
    QString chyba;
    const QString cesta = UlozPodani(rodic, titulek, klic, jmeno, bajty, &chyba);
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    return cesta;
}

// The filing client set up on this workstation when the user wants the
// files handed to it; none when it is not set up or the user declines (the
// files are then saved where the user chooses).
std::optional<PredaniPodani::Klient> klientKPredani()
{
    auto k = PredaniPodani::NastavenyKlient();
    if (k && ui::Question(Tv("Odeslat data pomocí AlisPVS ?"))) return k;
    return std::nullopt;
}

// The file into the client's folder and the client started with it; false
// when the file could not be written or the client not started (said so).
bool predejKlientovi(const PredaniPodani::Klient& k, const QString& jmeno, const QByteArray& bajty)
{
    const QString soubor = QDir(k.slozka).filePath(jmeno);
    try {
        PredaniPodani::ZapisSoubor(soubor, bajty);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (PredaniPodani::PredejKlientovi(k, soubor, TM001.CORG)) return true;
    ui::ShowMessage(PredaniPodani::ZpravaBezKlienta());
    return false;
}

// A number asked in the input box; false when the box is cancelled.
bool zadejCislo(QWidget* rodic, const QString& vyzva, int& cislo)
{
    QInputDialog d(rodic);
    d.setObjectName(QStringLiteral("VyberPracovniku"));
    d.setWindowTitle(Tv("Výběr pracovníků pro tisk"));
    d.setLabelText(vyzva);
    d.setTextValue(QString::number(cislo));
    if (SpustDialog(d) != QDialog::Accepted) return false;
    cislo = d.textValue().trimmed().toInt();
    return true;
}

// The notice of insurer `zp` as the data of his PDF form in the forms folder,
// opened in the PDF viewer when the form lies there.
void formularHOZ(qint64 cislo, const QString& zp, const hoz::Zamestnavatel& f)
{
    try {
        QByteArray bajty;
        {
            db::Transaction tr(firmaV(), db::Transaction::ReadOnly);
            tr.start();
            bajty = hoz::FormularXdp(tr, cislo, zp, f, programtime::today());
        }
        const QString slozka = PredaniPodani::PripravSlozkuFormularu();
        const QString data = QDir(slozka).filePath(QStringLiteral("HOZ.XPD"));
        PredaniPodani::ZapisSoubor(data, bajty);
        const QString formular = hoz::FormularPojistovny(zp);
        if (!QFileInfo::exists(QDir(slozka).filePath(formular)))
            return ui::ShowMessage(hoz::ZpravaChybiFormular(formular, slozka, data));
        PredaniPodani::OtevriVProhlizeci(data);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

}   // namespace

void TFormM21::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString nazev = rname.trimmed().toUpper();
    if (nazev == QLatin1String("TMZSOC01")) {
        konecTisk = true;
        if (const QString m = TiskMezd::KontrolaParametruSocialnihoPojisteni(TM001.TYP); !m.isEmpty()) return ui::ShowMessage(m);
        datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        TiskSocialni::Spust(this, 0, zpus, *datTisk_, AktualniTiskarna());
        return;
    }
    if (nazev.startsWith(QLatin1String("TMZKOMP"))) {
        konecTisk = true;
        TiskSeznamu(zpus);
        return;
    }
    if (nazev.startsWith(QLatin1String("TMZHOZ"))) {
        konecTisk = true;
        if (aktualni() > 0) VystupHOZ(aktualni());
        return;
    }
    const bool eldp = nazev.startsWith(QLatin1String("TMZELDP"));
    if (!eldp && !nazev.startsWith(QLatin1String("TMZONZ"))) return;
    konecTisk = true;
    const qint64 c = aktualni();
    if (c <= 0) return;
    // the employee of the line current on the detail page of the kind shown
    int cpracov = 0;
    const MemTable& t = eldp ? *M024 : *M026;
    if (PageControl1->currentIndex() == 1 && (eldp == jeELDP()) && !t.IsEmpty())
        cpracov = t.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
    if (cpracov > 0 && !ui::Question(Tv("Tisk jednoho pracovníka (") + QString::number(cpracov) + Tv(") ? (NE=všechny)")))
        cpracov = 0;
    if (eldp) VystupELDP(cpracov, c);
    else VystupONZ(cpracov, c);
}

void TFormM21::TiskSeznamu(int zpus)
{
    const qint64 c = aktualni();
    if (c <= 0) return;
    dokladycssz::Doklad d;
    datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(firmaV(), db::Transaction::ReadOnly);
        tr.start();
        MemTable radky(QStringLiteral("M026"));
        if (!dokladycssz::Nacti(tr, c, d, radky)) return;
        dokladycssz::SeznamPracovniku(tr, c, d.druh, TM002.Trideni == 1, *datTisk_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    TiskovaUloha uloha = ulohaTisku;
    uloha.zdrojDat = nullptr;
    uloha.radky = datTisk_.get();
    uloha.parametry = dokladycssz::ParametrySeznamu(uloha.nazev, d);
    SpustSestavu(uloha, zpus);
}

void TFormM21::VystupELDP(int cpracov, qint64 cislo)
{
    eldp::Soubor s;
    try {
        db::Transaction tr(firmaV(), db::Transaction::ReadOnly);
        tr.start();
        int od = 0, po = 0;
        if (cpracov <= 0) {
            const eldp::Rozsah r = eldp::RozsahDokladu(tr, cislo);
            od = r.od;
            po = r.po;
            // a cancelled box writes nothing
            if (r.ptatSe() && (!zadejCislo(this, Tv("Zadej číslo pracovníka od"), od) ||
                               !zadejCislo(this, Tv("Zadej číslo pracovníka do"), po)))
                return;
        }
        s = eldp::Vystup(tr, cislo, cpracov, od, po, eldp::NazevUradu(tr, TM001.DEP));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    if (!s.chyby.isEmpty())
        return ui::ShowMessage(Tv("Soubor ELDP nelze vytvořit, chybí údaje:\r") + s.chyby.join(QLatin1Char('\r')));
    // the record sheets go as UTF-8 with its byte-order mark
    const QByteArray bajty = QByteArray("\xEF\xBB\xBF") + s.bajty;
    if (const auto klient = klientKPredani()) {
        predejKlientovi(*klient, QStringLiteral("ELDP09.XML"), bajty);
        return;
    }
    if (const auto vyplnovac = PredaniPodani::NastavenyVyplnovac()) {
        const QString formular = QDir(PredaniPodani::SlozkaFormularu()).filePath(QStringLiteral("ELDP2009.zfo"));
        if (QFileInfo::exists(formular) && ui::Question(Tv("Kontrolní tisk pomocí 602XML ? "))) {
            const QString data = QDir(PredaniPodani::SlozkaFormularu()).filePath(QStringLiteral("ELDP.XML"));
            try {
                PredaniPodani::ZapisSoubor(data, bajty);
            } catch (const std::exception& e) {
                return ui::ShowMessage(QString::fromUtf8(e.what()));
            }
            PredaniPodani::OtevriVeVyplnovaci(*vyplnovac, formular, data);
            return;
        }
    }
    const QString cesta = ulozVyber(this, Tv("Výstup dat pro portál ČSSZ"), QStringLiteral("ELDP"), QStringLiteral("ELDP.XML"), bajty);
    if (!cesta.isEmpty())
        ui::ShowMessage(Tv("Byl zapsán soubor ") + cesta + QStringLiteral("\r") +
                        Tv("Pokračujte ve zpracování souboru na portále ČSSZ nebo soubor zpracujte"));
    if (ui::Question(Tv("Pokračovat na portál ČSSZ ? ")))
        podani::OtevriStranku(podani::StrankaPortaluCSSZ(QStringLiteral("/web/portal/tiskopisy-eldp-2012")));
}

void TFormM21::VystupONZ(int cpracov, qint64 cislo)
{
    onz::Soubor s;
    try {
        db::Transaction tr(firmaV(), db::Transaction::ReadOnly);
        tr.start();
        s = onz::Vystup(tr, cislo, cpracov);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    if (!s.chyby.isEmpty())
        return ui::ShowMessage(Tv("Soubor ONZ nelze vytvořit, chybí údaje:\r") + s.chyby.join(QLatin1Char('\r')));
    if (const auto klient = klientKPredani()) {
        predejKlientovi(*klient, QStringLiteral("ONZ.XML"), s.bajty);
        return;
    }
    const QString cesta = ulozVyber(this, Tv("Výstup dat pro portál ČSSZ"), QStringLiteral("PVPOJ_2015"), QStringLiteral("ONZ.XML"), s.bajty);
    if (!cesta.isEmpty())
        ui::ShowMessage(Tv("Byl zapsán soubor ") + cesta + QStringLiteral("\r") +
                        Tv("Pokračujte ve zpracování souboru na portále ČSSZ nebo soubor zpracujte"));
    if (ui::Question(Tv("Pokračovat na portál ČSSZ ? ")))
        podani::OtevriStranku(podani::StrankaPortaluCSSZ(QStringLiteral("/web/portal/tiskopisy-onz_2022")));
}

void TFormM21::VystupHOZ(qint64 cislo)
{
    dokladycssz::Doklad d;
    std::vector<TiskZdravotni::PojistovnaMesice> pojistovny;
    const hoz::Zamestnavatel f{TH002.ICO.str(), TH002.Nazev.str(), TM001.STR, TM001.NUM, TM001.PNU, TM001.CIT, TH002.Telefon1.str()};
    try {
        db::Transaction tr(firmaV(), db::Transaction::ReadOnly);
        tr.start();
        MemTable t(QStringLiteral("M059"));
        dokladycssz::Nacti(tr, cislo, d, t);
        for (const hoz::PojistovnaDokladu& p : hoz::PojistovnyKVyberu(tr, cislo)) pojistovny.push_back({p.kod, p.zkratka, p.nazev, p.pocet});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    if (d.druh != dokladycssz::kDruhHOZ) return ui::ShowMessage(Tv("Doklad ") + QString::number(cislo) + Tv(" není hromadné oznámení !"));
    TFormMD9 dlg(pojistovny, this, TFormMD9::Oznameni);
    if (SpustDialog(dlg) != QDialog::Accepted || dlg.pojistovna().isEmpty()) return;
    if (dlg.tisk() == TFormMD9::DoPdf) return formularHOZ(cislo, dlg.pojistovna(), f);
    // the insurers take one notice of all of them from 2026; the earlier
    // notice file of the outside client has no schema to be checked against
    if (d.datum2.isValid() && d.datum2 < QDate(2026, 1, 1))
        return ui::ShowMessage(Tv("Hromadné oznámení za období před rokem 2026 se podává ve formuláři pojišťovny !"));
    QStringList kody;
    if (dlg.CheckBox1->isChecked())
        for (const auto& p : pojistovny) kody << p.kod;
    else
        kody << dlg.pojistovna();
    const auto klient = klientKPredani();
    for (const QString& zp : kody) {
        hoz::Soubor s;
        try {
            db::Transaction tr(firmaV(), db::Transaction::ReadOnly);
            tr.start();
            s = hoz::Vystup2026(tr, cislo, zp, f);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            return ui::ShowMessage(QString::fromUtf8(e.what()));
        }
        if (!s.chyby.isEmpty()) {
            ui::ShowMessage(Tv("Oznámení pro pojišťovnu ") + zp + Tv(" nelze vytvořit, chybí údaje:\r") + s.chyby.join(QLatin1Char('\r')));
            continue;
        }
        // one file per insurer: the client is started with each of them
        const QString jmeno = QStringLiteral("HOZ_") + zp + QStringLiteral(".XML");
        if (klient) {
            if (!predejKlientovi(*klient, jmeno, s.bajty)) return;
            continue;
        }
        const QString cesta = ulozVyber(this, Tv("Výstup dat pro zdravotní pojišťovnu ") + zp, QStringLiteral("HOZ_2026"), jmeno, s.bajty);
        if (!cesta.isEmpty())
            ui::ShowMessage(Tv("Byl zapsán soubor ") + cesta + QStringLiteral("\r") +
                            Tv("Podejte jej na portále pojišťovny nebo do její datové schránky"));
    }
}
