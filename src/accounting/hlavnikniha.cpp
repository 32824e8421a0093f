// The general ledger by turnovers: its selection, template, parameter lines,
// workbook and print.
#include "accounting/hlavnikniha.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include "accounting/formu01.h"
#include "accounting/formudu.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

namespace {

// Account 5000 gives "005000"; numbers stored as integers lose their leading zeros and get them
// back here.
QString sestMist(int ucet) { return QString::number(ucet).rightJustified(6, QLatin1Char('0')); }

// A period typed as yyyymm.
bool obdobi(const QString& text, int& hodnota)
{
    // "202403" passes, "2024" fails on length and "202400" on the month. hodnota is written even
    // on failure, so it may be used only when the result is true.
    bool ok = false;
    hodnota = text.trimmed().toInt(&ok);
    return ok && text.trimmed().size() == 6 && hodnota % 100 >= 1;
}

} // namespace

// Turns the typed texts into checked parameters. On failure it returns nullopt with the message in
// chyba; on success chyba is not touched. Bad periods, dates and order numbers stop the print,
// while bad accounts are replaced by bounds.
std::optional<ParametryU053> ParametryHKObr(const VolbyHKObr& v, QString& seznamUctu, QString& chyba)
{
    ParametryU053 p;
    p.typ = qBound(0, v.typ, 3);
    // Periods compare correctly as plain integers because the year comes first: 202312 is less
    // than 202401.
    if (!obdobi(v.obdobi1, p.obdobi1) || !obdobi(v.obdobi2, p.obdobi2) || p.obdobi1 > p.obdobi2) {
        chyba = QStringLiteral("Chybně zadané období !");
        return std::nullopt;
    }
    for (const auto& [text, cil] : {std::pair{&v.datum1, &p.datum1}, std::pair{&v.datum2, &p.datum2}}) {
        // An empty date stays null and is no error; only a filled one that does not parse is
        // refused.
        if (text->trimmed().isEmpty()) continue;
        *cil = QDate::fromString(text->trimmed(), QStringLiteral("d.M.yyyy"));
        if (!cil->isValid()) {
            chyba = QStringLiteral("Chybně zadané datum - ") + text->trimmed();
            return std::nullopt;
        }
    }
    // Selection by date needs both dates. With just one filled in, the periods decide and the date
    // still appears in the heading.
    p.dleData = p.datum1.isValid() && p.datum2.isValid();
    // Accounts that are no number count as none; a comma list goes to the heading only.
    seznamUctu.clear();
    const QString u1 = v.ucet1.trimmed(), u2 = v.ucet2.trimmed();
    bool ok = false;
    p.ucet1 = u1.toInt(&ok);
    if (!ok || p.ucet1 < 0 || p.ucet1 > 999999) p.ucet1 = 0;
    // With a list such as "311,321" the lower bound becomes 0, so an empty upper edit leaves the
    // whole range 0 to 999999.
    if (u1.contains(QLatin1Char(','))) {
        seznamUctu = u1;
        p.ucet1 = 0;
    }
    // An empty upper bound means no limit, whereas an unreadable one becomes 0 and is handled by
    // the next step.
    p.ucet2 = u2.isEmpty() ? 999999 : u2.toInt(&ok);
    if (!u2.isEmpty() && (!ok || p.ucet2 < 0 || p.ucet2 > 999999)) p.ucet2 = 0;
    // A lower bound with no usable upper one selects a single account: 311000 and 0 give 311000 to
    // 311000.
    if (p.ucet1 >= 1 && p.ucet2 == 0) p.ucet2 = p.ucet1;
    const auto rozsah = [](const QString& od, const QString& po, QString& a, QString& b) {
        a = od.trimmed();
        // An empty upper bound repeats the lower one, so "0100" alone selects just that key. If
        // both are empty, both stay empty.
        b = po.trimmed().isEmpty() ? a : po.trimmed();
    };
    rozsah(v.stred1, v.stred2, p.stred1, p.stred2);
    rozsah(v.anal1, v.anal2, p.anal1, p.anal2);
    rozsah(v.vykon1, v.vykon2, p.vykon1, p.vykon2);
    if (!v.zakazka1.trimmed().isEmpty()) {
        // ok2 starts as true because an empty upper order number is not parsed at all but copied
        // from the lower one.
        bool ok1 = false, ok2 = true;
        p.zakazka1 = v.zakazka1.trimmed().toLongLong(&ok1);
        p.zakazka2 = v.zakazka2.trimmed().isEmpty() ? p.zakazka1 : v.zakazka2.trimmed().toLongLong(&ok2);
        if (!ok1 || !ok2 || p.zakazka1 < 0) {
            chyba = QStringLiteral("Zakázka musí být zadána číslem !");
            return std::nullopt;
        }
    }
    p.pocetRoku = qBound(0, v.pocetRoku, 5);
    p.stejne = v.stejne;
    return p;
}

QString SablonaHK(const QString& zaklad, int typ, bool varianta, int pocetRoku)
{
    // The suffix is "01" to "04" for groupings 0 to 3, or "11" for the variant, followed by the
    // number of earlier years if there are any. TUCHKO with grouping 1 and two years gives
    // TUCHKO022.
    const QString s = zaklad + (varianta ? QStringLiteral("11") : QStringLiteral("0") + QString::number(qBound(0, typ, 3) + 1));
    return pocetRoku > 0 ? s + QString::number(pocetRoku) : s;
}

QString SablonaHKObr(int typ, bool mesicniObraty, int pocetRoku)
{
    // The monthly variant exists only for the whole firm; with another grouping the option is
    // ignored and the ordinary template is used.
    return SablonaHK(QStringLiteral("TUCHKO"), typ, mesicniObraty && typ == 0, pocetRoku);
}

// The lines are told apart by position alone: seven pairs of bounds, then the period labels from
// the calculation. An unused bound therefore still adds an empty line, or every later value would
// shift.
QStringList RadkyHKObr(const ParametryU053& p, const QString& seznamUctu, const VysledekU053& v)
{
    QStringList r;
    r << QString::number(p.obdobi1) << QString::number(p.obdobi2);
    r << (p.datum1.isValid() ? p.datum1.toString(QStringLiteral("dd.MM.yyyy")) : QString())
      << (p.datum2.isValid() ? p.datum2.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    // The list takes the place of the first account and an empty line that of the second, which
    // keeps the count at two.
    if (!seznamUctu.isEmpty()) r << seznamUctu << QString();
    else r << sestMist(p.ucet1) << sestMist(p.ucet2);
    r << p.stred1 << p.stred2;
    // A negative zakazka1 stands for no order selection; 0 is a valid number and is printed.
    if (p.zakazka1 >= 0) r << QString::number(p.zakazka1) << QString::number(p.zakazka2);
    else r << QString() << QString();
    r << p.anal1 << p.anal2 << p.vykon1 << p.vykon2;
    for (const QString& a : v.obdobiA) r << a;
    return r;
}

SesitHK::SesitHK(const QString& soubor) : sesit_(soubor) {}

SesitHK::~SesitHK() = default;

// Heads go into row 1 of the sheet, which counts from 1, while the other methods take positions
// from 0 and add one. The data must therefore start at row 1 in the caller's counting.
void SesitHK::hlavy(const QStringList& hlavy, const QList<double>& sirky)
{
    const sesit::Pismo hlava{false, true, sesit::Modra};
    sesit_.vyskaRadku(1, 17);
    for (int i = 0; i < sirky.size(); ++i) sesit_.sirkaSloupce(i + 1, sirky[i]);
    for (int i = 0; i < hlavy.size(); ++i) sesit_.text(1, i + 1, hlavy[i], hlava);
}

// The callers count rows and columns from 0, the first row being the heads'.
void SesitHK::text(int radek, int sloupec, const QString& t)
{
    if (!t.isEmpty()) sesit_.text(radek + 1, sloupec + 1, t);
}

void SesitHK::cislo(int radek, int sloupec, double c) { sesit_.cislo(radek + 1, sloupec + 1, c); }

bool SesitHK::uloz(QString& chyba) { return sesit_.uloz(&chyba); }

// Needs the table filled by the calculation. The rows are read through the table's own cursor,
// which ends on the first row again, and the file is written only by the final uloz.
bool ZapisXLS_HKobr(const QString& soubor, MemTable& u053, QString& chyba)
{
    if (!u053.isActive()) {
        chyba = QStringLiteral("Není proveden výpočet !");
        return false;
    }
    SesitHK sesit(soubor);
    if (!sesit.otevren()) {
        chyba = QStringLiteral("Sešit nelze vytvořit - ") + soubor;
        return false;
    }
    sesit.hlavy({QStringLiteral("Účet"), QStringLiteral("Název účtu"), QStringLiteral("Poč.stav MD"), QStringLiteral("Poč.stav DAL"),
                 QStringLiteral("Obrat MD"), QStringLiteral("Obrat DAL"), QStringLiteral("Kon.stav MD"), QStringLiteral("Kon.stav DAL")},
                {6, 30, 15, 15, 15, 15, 15, 15});
    // Keeps attached controls from following the cursor through every row; each DisableControls
    // must be matched by the EnableControls below, also on any new exit added in between.
    u053.DisableControls();
    int radek = 1;
    for (u053.First(); !u053.Eof(); u053.Next(), ++radek) {
        const auto c = [&](const char* pole) { return u053.CastkaPole(QLatin1String(pole)); };
        // The opening balance joins the state at the start of the year with the fields for the
        // time before the chosen period, separately for debit and credit.
        const Currency psMD = c("PSMD") + c("PSOBDMD"), psDAL = c("PSDAL") + c("PSOBDDAL");
        // The closing balance goes to one side only. Opening 100 debit, turnovers 50 debit and 180
        // credit give -30, written as 0 debit and 30 credit.
        const Currency zust = psMD - psDAL + c("ObratMD") - c("ObratDAL");
        sesit.text(radek, 0, sestMist(u053.TextPole(QStringLiteral("Ucet")).toInt()));
        sesit.text(radek, 1, u053.TextPole(QStringLiteral("NazevUctu")));
        const Currency hodnoty[] = {psMD, psDAL, c("ObratMD"), c("ObratDAL"), zust >= Currency() ? zust : Currency(),
                                    zust >= Currency() ? Currency() : -zust};
        for (int i = 0; i < 6; ++i) sesit.cislo(radek, i + 2, hodnoty[i].toDouble());
    }
    u053.First();
    u053.EnableControls();
    return sesit.uloz(chyba);
}

// Gathers the year's settings and the callbacks the calculation needs. The callbacks use global
// objects, so DataModule1 must exist when otevriRok is called.
KontextU053 KontextHK()
{
    KontextU053 k;
    k.rok = TU001.Rok;
    k.datum0101 = TS001.Datum0101;
    k.datum3112 = TS001.Datum3112;
    k.typOrg = TH002.TypOrg.str();
    k.obdobiData = [](const QDate& d) { return int(VratObdobiUc(d)); };
    k.prubeh = [](const QString& t) { UkazPrubeh(t); };
    k.otevriRok = [](int r) -> db::Database* {
        TDataModule1& dm = *DataModule1;
        // One archive connection serves all earlier years, so opening the next closes the previous
        // one and a pointer returned before must no longer be used. Year 0 just closes it; nullptr
        // tells the calculation that there is no such year.
        dm.DBArchiv.disconnect();
        if (r == 0) return nullptr;
        // A year that has no database is skipped rather than made afresh from the template.
        QString cesta = TH002.DataDBName;
        // For 2023 the part "data2024" of the path becomes "data2023". The file check applies only
        // without a server name, as a path on a server cannot be tested from here.
        cesta.replace(QStringLiteral("data") + TH002.Rok.str(), QStringLiteral("data") + QString::number(r));
        if (TH002.ServerName.str().trimmed().isEmpty() && !QFile::exists(cesta)) return nullptr;
        dm.OtevriArchiv(r);
        return dm.DBArchiv.connected() ? &dm.DBArchiv : nullptr;
    };
    return k;
}

// Returns an empty string when the user cancels, and then the remembered path stays as it was.
QString SouborXLS_HK(const QString& klic, const QString& vychozi)
{
    // The workbook is offered under its own name (the report and the year) in
    // the folder the user saved the last one to.
    const QString minule = VratParam(TH002.CU, klic);
    QFileDialog d(nullptr, QStringLiteral("Uložit do Excelu"));
    d.setObjectName(QStringLiteral("SaveDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("xlsx"));
    d.setNameFilters({QStringLiteral("Sešit Excel (*.xlsx)")});
    const QString slozka = minule.isEmpty() ? QString() : QFileInfo(minule).absolutePath();
    // The remembered folder may have been deleted or be on a disconnected drive; the dialog then
    // opens in its default one.
    if (!slozka.isEmpty() && QDir(slozka).exists()) d.setDirectory(slozka);
    d.selectFile(QFileInfo(vychozi).fileName());
    if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    const QString soubor = d.selectedFiles().constFirst();
    // The full path is stored, but the next call takes only its folder; the file name comes from
    // vychozi each time.
    ZapisParam(TH002.CU, klic, soubor);
    return soubor;
}

bool MaKlicoveRadky(const QString& tabulka)
{
    // The order of the tests matters: the database is touched only once DataModule1 exists and is
    // connected.
    return DataModule1 && DataModule1->pFIBDBData.connected() && KodovnikMaRadky(DataModule1->pFIBDBData, tabulka);
}

void ZaradKliceDoPoradi(QLineEdit* stred1, QLineEdit* stred2, QLineEdit* anal1, QLineEdit* anal2,
                        QLineEdit* vykon1, QLineEdit* vykon2, QLineEdit* zakazka1, QLineEdit* zakazka2)
{
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> klice[] = {
        {"HC51", {stred1, stred2}},
        {"HC52", {anal1, anal2}},
        {"HC53", {vykon1, vykon2}},
        {"V021", {zakazka1, zakazka2}},
    };
    for (const auto& [cis, edity] : klice) {
        // Edits whose code list has no rows are skipped by the Tab key but can still be clicked
        // and filled in.
        const Qt::FocusPolicy f = MaKlicoveRadky(QLatin1String(cis)) ? Qt::StrongFocus : Qt::ClickFocus;
        edity.first->setFocusPolicy(f);
        edity.second->setFocusPolicy(f);
    }
}

// The report holds only a pointer to data, so the table must live until TiskSestavy returns. The
// first item of parametry must be the template name.
void TiskniHK(TFormU01& f, MemTable& data, const QStringList& parametry, int zpus)
{
    f.Sestava.nazev = parametry.value(0);
    f.Sestava.parametry = parametry;
    f.Sestava.radky = &data;
    f.Sestava.kopie = 1;
    data.First();
    f.TiskSestavy(f.Sestava, zpus);
}

// Runs the whole print: dialog, checked parameters, calculation, optional workbook, report. It
// returns the number of rows, or 0 when the user cancels, the input is refused or there is nothing
// to print.
int TiskHKnihaObr(TFormU01& f, int zpus)
{
    f.SestavaInit();
    VolbyHKObr v;
    {
        TFormUDU d;
        d.typZadani = TFormUDU::ZadaniObratova;
        if (SpustDialog(d) != QDialog::Accepted) return 0;
        v = VolbyZDialogu(d);
        v.mesicniObraty = d.CheckBox4->isVisible() && d.CheckBox4->isChecked();
        v.excel = d.CheckBox1->isChecked();
    }
    const QString rok = QString::number(TU001.Rok);
    // showEvent reads this back under the same key the next time the dialog opens.
    ZapisParam(TH002.CU, QStringLiteral("HK") + rok + QStringLiteral("OBD2"), v.obdobi2.trimmed());
    QString seznam, chyba;
    const std::optional<ParametryU053> p = ParametryHKObr(v, seznam, chyba);
    if (!p) {
        f.Dotazy->Oznameni(chyba);
        return 0;
    }
    const KontextU053 k = KontextHK();
    // Created after the input checks, so its destructor runs on every way out from here on,
    // including the early returns, and only after the report has been printed.
    const TFormU01::KonecTransTisk konec{f};
    VysledekU053 vysledek;
    {
        // The block ends the read transaction before any message, file dialog or print can keep it
        // waiting for the user.
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        vysledek = VypocetU053(f.DatTisk, *p, t, k);
    }
    UkazPrubeh(QString());
    // A result with rows missing would give wrong totals, so the rows are listed and nothing is
    // printed.
    if (!vysledek.nezapsane.isEmpty()) {
        f.Dotazy->Oznameni(QStringLiteral("Tyto řádky nelze uložit do tabulky zůstatků, sestava se netiskne:\n") +
                           vysledek.nezapsane.join(QLatin1Char('\n')));
        return 0;
    }
    if (f.DatTisk.IsEmpty()) {
        f.Dotazy->Oznameni(QStringLiteral("Podle zadaných parametrů nebyly nalezeny žádné údaje !"));
        return 0;
    }
    const QString sablona = SablonaHKObr(p->typ, v.mesicniObraty, p->pocetRoku);
    if (v.excel) {
        const QString soubor = SouborXLS_HK(QStringLiteral("XLSHKO") + rok, QStringLiteral("HK_Obrat") + rok + QStringLiteral(".xlsx"));
        QString chybaXls;
        // A cancelled or failed workbook does not stop the print; a failure is only announced.
        if (!soubor.isEmpty() && !ZapisXLS_HKobr(soubor, f.DatTisk, chybaXls)) f.Dotazy->Oznameni(chybaXls);
    }
    const int radku = f.DatTisk.RecordCount();
    // The template and the firm's name come first, so the period bounds start at the third line of
    // the parameters.
    TiskniHK(f, f.DatTisk, QStringList{sablona, TH002.Nazev.str()} + RadkyHKObr(*p, seznam, vysledek), zpus);
    return radku;
}
