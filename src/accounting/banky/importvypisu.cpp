/*
 * Imports the chosen statement files of one account, taking each file, also each one packed in a
 * zip, as a separate piece of work, so that a bad file undoes only itself. ImportujSoubory loads
 * the account's settings, unpacks each choice, lets the reader for the account's import method
 * fill the open transaction and then records the outcome. A source file is deleted only after its
 * statements are committed. What a reader changes in the account's settings is carried over to the
 * next file. Questions and messages go through TDotazyImportu, so the same path runs with or
 * without a window.
 */
#include "accounting/banky/importvypisu.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <memory>
#include "accounting/banky/parovani.h"
#include "accounting/banky/vypisgpc.h"
#include "accounting/banky/vypismt940.h"
#include "accounting/banky/vypisradkove.h"
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/zip.h"
#include "shared/journal/log.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"

namespace bv {

namespace importvypisu_detail {

const QString KlicPripony = QStringLiteral("BVYPISEXT1");
const QString PriponaZip = QStringLiteral("ZIP");

// The extension of a file upper-cased, without its leading dots.
QString Pripona(const QString& soubor)
{
    // Only the part after the last dot counts: "vypis.2024.gpc" gives "GPC".
    QString s = QFileInfo(soubor).suffix().toUpper();
    while (s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
    return s;
}

// A drive name ("C:x") is refused as well as the names the zip component refuses.
bool JmenoVArchivuBezpecne(const QString& jmeno)
{
    if (jmeno.size() >= 2 && jmeno.at(1) == QLatin1Char(':')) return false;
    QString n = jmeno;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A folder entry ends with a slash. It is cut off so that "data/" is checked as the name
    // "data".
    if (n.endsWith(QLatin1Char('/'))) n.chop(1);
    return !BezpecneJmeno(n).isEmpty();
}

// A free name for a kept file beside the zip: nothing there is overwritten.
QString VolneJmeno(const QString& slozka, const QString& jmeno)
{
    const QDir d(slozka);
    if (!d.exists(jmeno)) return d.filePath(jmeno);
    const QFileInfo fi(jmeno);
    // The number goes before the first dot and the whole rest of the name is kept: a taken
    // "a.b.gpc" becomes "a (2).b.gpc", then "a (3).b.gpc", until a name is free.
    const QString suf = fi.completeSuffix().isEmpty() ? QString() : QLatin1Char('.') + fi.completeSuffix();
    for (int i = 2;; ++i) {
        const QString kandidat = fi.baseName() + QStringLiteral(" (%1)").arg(i) + suf;
        if (!d.exists(kandidat)) return d.filePath(kandidat);
    }
}

} // namespace importvypisu_detail

using importvypisu_detail::Pripona;
using importvypisu_detail::JmenoVArchivuBezpecne;
using importvypisu_detail::VolneJmeno;
using importvypisu_detail::KlicPripony;
using importvypisu_detail::PriponaZip;

// The import asks this before it starts any work. NactiObsahVypisu sends whatever is neither MT940
// nor line-based to the fixed-format reader, so a number missing here must not get that far.
bool ZpusobZnamy(int zpusob)
{
    switch (zpusob) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 18: case 19: case 20: case 21: case 28: case 29: case 31:
        return true;
    default:
        return false;
    }
}

// When the account does not exist, n is left as the caller had it. Otherwise it is reset first, so
// nothing of a previous account remains.
bool NactiNastaveniUctu(db::Transaction& tr, int kniha, NastaveniUctu& n)
{
    db::Query q(tr, QStringLiteral("SELECT CISLOUCTU,SMER,NAZEVUCTU,MENA,ADRESI,JMENSI,PRIPSI,ZPUSSI,POSUNVYPIS FROM HC03"
                                   "  WHERE KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    q.ExecQuery();
    if (q.Eof()) return false;
    n = NastaveniUctu{};
    n.kod = kniha;
    n.cisloUctu = q.FieldByName(QStringLiteral("CISLOUCTU")).AsString().trimmed();
    n.smer = q.FieldByName(QStringLiteral("SMER")).AsString();
    n.nazevUctu = q.FieldByName(QStringLiteral("NAZEVUCTU")).AsString().trimmed();
    n.mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed().toUpper();
    n.adresI = q.FieldByName(QStringLiteral("ADRESI")).AsString();
    n.jmensI = q.FieldByName(QStringLiteral("JMENSI")).AsString();
    n.pripsI = q.FieldByName(QStringLiteral("PRIPSI")).AsString();
    // Read as text and then converted, so a blank column gives 0, which ZpusobZnamy does not
    // accept.
    n.zpusob = q.FieldByName(QStringLiteral("ZPUSSI")).AsString().trimmed().toInt();
    n.posunVypis = q.FieldByName(QStringLiteral("POSUNVYPIS")).AsString().trimmed().toInt();
    return true;
}

QString TitulekDialogu(const NastaveniUctu& n)
{
    return QStringLiteral("Import výpisu z účtu: ") + n.cisloUctu + QStringLiteral(" - ") + n.nazevUctu;
}

// The order is fixed: VybranyFiltr picks the zip filter by index 1 and the account's own by index
// 0. The extension is listed as stored and in capitals, because file name patterns can be
// case-sensitive.
QStringList FiltrySouboru(const NastaveniUctu& n)
{
    return {QStringLiteral("Výpisy z účtu (*.") + n.pripsI + QStringLiteral(" *.") + n.pripsI.toUpper() + QLatin1Char(')'),
            QStringLiteral("Komprimované výpisy (*.zip)"), QStringLiteral("Všechny soubory (*)")};
}

QString VybranyFiltr(const NastaveniUctu& n, const QString& posledniPripona)
{
    const QStringList f = FiltrySouboru(n);
    return posledniPripona.trimmed().toUpper() == PriponaZip ? f.at(1) : f.at(0);
}

// The last extension is kept per account; ImportujSoubory saves it and the file dialog uses it to
// preselect its filter.
QString PosledniPripona(int kniha) { return VratParam(kniha, KlicPripony); }

void UlozPosledniPriponu(int kniha, const QString& pripona) { ZapisParam(kniha, KlicPripony, pripona); }

// Only the parameters common to the whole program are set here. The caller adds its own, as the
// form does with the progress callback and the list's keys.
ParametryImportu ParametryProgramu()
{
    ParametryImportu p;
    p.cu = TH002.CU;
    p.baFVParUhr = TU001.BaFVParUhr;
    // FormU01 is tested when a rate is asked for, not when the parameters are built. Without it
    // the callback returns an unset Currency.
    p.kurz = [](const QDate& datum, const QString& mena) {
        Currency kurz;
        if (!FormU01) return kurz;
        QDate d = datum;
        FormU01->NactiKurz(d, mena, kurz);
        return kurz;
    };
    return p;
}

// An implementation that does not override this behaves as if the user had cancelled the entry.
bool TDotazyImportu::Zadani(const QString&, const QString&, QString&) { return false; }

// Without an operator the question is only recorded and the default offered by the caller becomes
// the answer.
bool TDotazyImportuBezObsluhy::Otazka(const QString& text, bool vychozi)
{
    texty << text;
    return vychozi;
}

void TDotazyImportuBezObsluhy::Oznameni(const QString& text) { texty << text; }

// Prepared answers are used up from the front, one per request. Once they run out, the request
// counts as cancelled and hodnota stays unchanged.
bool TDotazyImportuBezObsluhy::Zadani(const QString& titulek, const QString&, QString& hodnota)
{
    texty << titulek;
    if (zadani.isEmpty()) return false;
    hodnota = zadani.takeFirst();
    return true;
}

// A file that is not a zip is passed on under its own path, not as a copy, so what the import
// later deletes is the chosen file itself. On false, chyba holds the reason and vypisy is empty.
bool RozbalVypisy(const QString& soubor, const QString& slozka, QStringList& vypisy, bool& jeZip, QString& chyba)
{
    vypisy.clear();
    chyba.clear();
    jeZip = Pripona(soubor) == PriponaZip;
    if (!jeZip) {
        vypisy << soubor;
        return true;
    }
    TDataModule2 zip;
    zip.MaxRozbaleno = MaxRozbalenychVypisu;
    const QStringList obsah = zip.Obsah(soubor);
    // An empty listing alone is not an error; it is one only when the zip component also gives a
    // reason.
    if (obsah.isEmpty() && !zip.chyba.isEmpty()) {
        chyba = zip.chyba;
        return false;
    }
    // Every name is checked before anything is unpacked; two entries of one
    // base name would overwrite each other, so they refuse the archive too.
    QSet<QString> jmena;
    for (const QString& j : obsah) {
        if (!JmenoVArchivuBezpecne(j)) {
            chyba = QStringLiteral("Archiv ") + soubor + QStringLiteral(" obsahuje nepřípustné jméno: ") + j;
            return false;
        }
        // Folder entries have had their names checked above, but they produce no file and so stay
        // out of the duplicate check.
        if (j.endsWith(QLatin1Char('/')) || j.endsWith(QLatin1Char('\\'))) continue;
        // Entries are compared without their folders: "a/x.gpc" and "b/x.gpc" both give "x.gpc",
        // and the archive is refused.
        const QString z = BezpecneJmeno(QString(j).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (jmena.contains(z)) {
            chyba = QStringLiteral("Archiv ") + soubor + QStringLiteral(" obsahuje dva soubory jména ") + z;
            return false;
        }
        jmena.insert(z);
    }
    if (!zip.Rozbal(soubor, slozka)) {
        chyba = zip.chyba;
        return false;
    }
    vypisy = zip.SeznamZM1;
    return true;
}

namespace importvypisu_detail {

// Reads one statement file into the open piece of work; a file that cannot be
// opened, is too big or is damaged marks the input as bad for the message.
void NactiObsahVypisu(KontextImportu& k, int zpusob, const QString& soubor, bool& spatnyVstup)
{
    try {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly)) {
            // The flag is set by hand here and for the size limit, because the catch below marks
            // only TChybaSouboru.
            spatnyVstup = true;
            throw TChybaKnihy(QString(), QStringLiteral("Soubor %1 nelze otevřít: %2").arg(soubor, f.errorString()));
        }
        // The size is tested before readAll, so an oversized file is not loaded into memory.
        if (f.size() > MaxVelikostVypisu) {
            spatnyVstup = true;
            throw TChybaKnihy(QString(), QStringLiteral("Soubor %1 je příliš velký na výpis (%2 MB, nejvýše %3 MB)")
                                             .arg(soubor)
                                             .arg(f.size() / (1024 * 1024))
                                             .arg(MaxVelikostVypisu / (1024 * 1024)));
        }
        const QByteArray obsah = f.readAll();
        // The MT940 reader gets the raw bytes, the other two get the file already split into
        // lines.
        if (JeMT940(zpusob)) NactiVypisMT940(k, zpusob, obsah);
        else if (JeRadkovy(zpusob)) NactiVypisRadkovy(k, zpusob, RadkySouboru(obsah, soubor));
        else NactiVypisPevny(k, zpusob, RadkySouboru(obsah, soubor));
    } catch (const TChybaSouboru&) {
        // The error is only marked and thrown on, because the piece of work must still fail and
        // roll back.
        spatnyVstup = true;
        throw;
    }
}

// The account as the importer of one file left it, for the next file and the messages.
void PrevezmiUcetSouboru(NastaveniUctu& ucet, const NastaveniUctu& ucetSouboru)
{
    // Only what a reader may change is taken over. The import method, the folder and the file
    // filter stay those of the account chosen at the start.
    ucet.kod = ucetSouboru.kod;
    ucet.nazevUctu = ucetSouboru.nazevUctu;
    ucet.smer = ucetSouboru.smer;
    ucet.mena = ucetSouboru.mena;
    ucet.posunVypis = ucetSouboru.posunVypis;
}

// What one file's piece of work counted.
struct VysledekVypisu {
    int pocet;
    int64_t vypis;
    bool spatnyVstup;
};

// Runs after the piece of work has ended, so r already says whether the data were committed. The
// message callback is a template parameter because it is a lambda local to ImportujSoubory.
template <class Zprava>
void ZapisVysledekSouboru(const TVysledekUkonu& r, const VysledekVypisu& n, const QString& soubor,
                          const NastaveniUctu& ucet, VysledekSouboru& s, VysledekImportu& v, const Zprava& zprava)
{
    const int pocet = n.pocet;
    const int64_t vypis = n.vypis;
    const bool spatnyVstup = n.spatnyVstup;
    if (r.hotovo()) {
        s.stav = VysledekSouboru::Stav::Nacten;
        s.vypisu = pocet;
        v.pocetVypisu += pocet;
        // Each committed file overwrites the pair, so after the run it names the last statement
        // read.
        if (vypis != 0) {
            v.kniha = ucet.kod;
            v.vypis = vypis;
        }
        // Only what was committed may go from the disk.
        if (!QFile::remove(soubor)) ZapisLog(QStringLiteral("Načtený výpis nelze smazat: ") + soubor);
    } else if (r.stav == TVysledekUkonu::Stav::Odmitnuto) {
        // A refusal adds no message here; those raised during the reading are already in s.
        s.stav = VysledekSouboru::Stav::Vracen;
    } else {
        s.stav = VysledekSouboru::Stav::Chyba;
        // The detailed reason is added only when the file itself was bad. For other failures the
        // user sees just the general sentence.
        const QString text = QStringLiteral("Nelze načíst výpis z účtu ") + ucet.nazevUctu +
                             (spatnyVstup ? QLatin1Char('\n') + r.chyba : QString());
        zprava(&s, text);
    }
}

// A zip none of whose statements came in stays as it was chosen. Once
// one came in, the zip goes, and each statement of it that was not
// imported is kept beside it under a name that overwrites nothing.
void UklidZip(VysledekImportu& v, size_t prvniZeZipu, const QString& zvoleny)
{
    // The results of this zip start at prvniZeZipu; those before it belong to earlier choices and
    // must not be touched.
    bool nacteno = false;
    for (size_t i = prvniZeZipu; i < v.soubory.size(); ++i)
        nacteno = nacteno || v.soubory[i].stav == VysledekSouboru::Stav::Nacten;
    if (!nacteno) return;
    for (size_t i = prvniZeZipu; i < v.soubory.size(); ++i) {
        VysledekSouboru& s = v.soubory[i];
        if (s.stav == VysledekSouboru::Stav::Nacten || !QFile::exists(s.soubor)) continue;
        // The unpacked files lie in a temporary folder that disappears at the end of the loop
        // step, so a statement not imported has to be moved out now.
        const QString cil = VolneJmeno(QFileInfo(zvoleny).absolutePath(), QFileInfo(s.soubor).fileName());
        // If renaming fails, a copy followed by a delete is tried. s.soubor then points to the
        // kept file, not to the temporary one.
        if (QFile::rename(s.soubor, cil) || (QFile::copy(s.soubor, cil) && QFile::remove(s.soubor))) s.soubor = cil;
        else ZapisLog(QStringLiteral("Nenačtený výpis nelze uschovat: ") + cil);
    }
    if (!QFile::remove(zvoleny)) ZapisLog(QStringLiteral("Archiv výpisů nelze smazat: ") + zvoleny);
}

} // namespace importvypisu_detail

using importvypisu_detail::NactiObsahVypisu;
using importvypisu_detail::PrevezmiUcetSouboru;
using importvypisu_detail::VysledekVypisu;
using importvypisu_detail::ZapisVysledekSouboru;
using importvypisu_detail::UklidZip;

// The run as a whole is not one transaction: files committed before a failure stay in the book,
// and the loop continues with the next one.
VysledekImportu ImportujSoubory(db::Database& data, int kniha, const QStringList& soubory, TDotazyImportu& dotazy,
                                const ParametryImportu& p)
{
    VysledekImportu v;
    v.kniha = kniha;
    // Each message goes to the result of the run, to the file's result if there is one and to the
    // user. The closing summary belongs to no file and passes null.
    const auto zprava = [&](VysledekSouboru* s, const QString& text) {
        v.zpravy << text;
        if (s) s->zpravy << text;
        dotazy.Oznameni(text);
    };

    db::Transaction tr(data);
    NastaveniUctu ucet;
    {
        db::TransactionGuard g(tr);
        // The guard's block ends before the loop, because the same tr is then used for the work of
        // each file. An unknown account returns a result without messages.
        if (!NactiNastaveniUctu(tr, kniha, ucet)) return v;
    }
    const int zpusob = ucet.zpusob;
    bool posledniZip = false;
    QString posledniVypis;

    for (const QString& zvoleny : soubory) {
        // Declared inside the loop, so each choice gets its own folder and its contents are
        // removed when the step ends.
        QTemporaryDir soukroma;   // a zip's entries go here, out of everyone's way
        QStringList vypisy;
        bool jeZip = false;
        QString chyba;
        if (!soukroma.isValid() || !RozbalVypisy(zvoleny, soukroma.path(), vypisy, jeZip, chyba)) {
            // RozbalVypisy gives a reason when it fails, so an empty text here means that the
            // temporary folder could not be created.
            if (chyba.isEmpty()) chyba = QStringLiteral("Nelze vytvořit dočasnou složku pro rozbalení archivu");
            VysledekSouboru s;
            s.soubor = s.zdroj = zvoleny;
            s.stav = VysledekSouboru::Stav::Chyba;
            ZapisLog(chyba);
            zprava(&s, QStringLiteral("Nelze načíst výpis z účtu ") + ucet.nazevUctu + QLatin1Char('\n') + chyba);
            v.soubory.push_back(s);
            continue;
        }
        posledniZip = jeZip;
        const size_t prvniZeZipu = v.soubory.size();
        for (const QString& soubor : vypisy) {
            VysledekSouboru s;
            s.soubor = soubor;
            s.zdroj = zvoleny;
            // Shows the statements committed so far, not the number of this file, so the first
            // file shows 0.
            if (p.prubeh) p.prubeh(QStringLiteral("Výpis: ") + QString::number(v.pocetVypisu));
            if (!ZpusobZnamy(zpusob)) {
                zprava(&s, QStringLiteral("U vybraného účtu je nastaven neznámý způsob importu dat"));
            } else {
                posledniVypis = soubor;
                // The reader works on a copy of the account; it is taken back into ucet after the
                // work has ended.
                NastaveniUctu ucetSouboru = ucet;
                int64_t vypis = 0;
                int pocet = 0;
                bool spatnyVstup = false;
                TUkonKnihy u;
                u.rutina = QStringLiteral("TFormU15.btnImportClick");
                u.tabulkaChyby = QStringLiteral("H043");
                const QString klice = p.kliceSeznamu;
                u.kliceChyby = [klice] { return klice; };
                // Capturing by reference is possible because Proved runs the work below, while all
                // these variables still exist.
                u.prace = [&](TTransakceKnihy& t) {
                    TParovani parovani(t.rok, p.baFVParUhr);
                    KontextImportu k{t.rok, dotazy, p, parovani, soubor, kniha, ucetSouboru, 0, 0, false, {}};
                    // What the importer learnt stays for the messages, also when it fails.
                    struct Vrat {
                        KontextImportu& k;
                        NastaveniUctu& ucet;
                        int64_t& vypis;
                        QStringList& zpravy;
                        // Runs also when the reader throws. vrat is declared after k, so it is
                        // destroyed first and k can still be read.
                        ~Vrat()
                        {
                            ucet = k.ucet;
                            vypis = k.vypis;
                            zpravy << k.zpravy;
                        }
                    } vrat{k, ucetSouboru, vypis, s.zpravy};
                    NactiObsahVypisu(k, zpusob, soubor, spatnyVstup);
                    // Reached only if the reader returned; after an exception pocet stays 0.
                    pocet = k.pocetVypisu;
                    // The exception leaves the work before its end, so nothing of this file is
                    // committed. Its text is empty because it has nothing of its own to report.
                    if (!k.importOK) throw TPreruseniImportu(QString());
                    // A file that gave no statement (empty, blank, or only
                    // statements of unknown accounts or already in) stays
                    // where it is: it goes only once a statement of it is in.
                    if (pocet == 0) {
                        // Heads found but none written, for instance only duplicates, have been
                        // reported already. This message is for a file without a single head.
                        if (k.pocetHlav == 0)
                            k.Zprava(QStringLiteral("V souboru %1 nebyl nalezen žádný výpis ! Soubor zůstává nenačten.")
                                         .arg(QFileInfo(soubor).fileName()));
                        throw TPreruseniImportu(QString());
                    }
                    // The caller's last chance to step in: an exception thrown here still prevents
                    // the commit.
                    if (p.predPotvrzenim) p.predPotvrzenim(soubor);
                };
                // The message of a failure names the account as the importer left it.
                u.zprava = QStringLiteral("Nelze načíst výpis z účtu ") + ucet.nazevUctu;
                TProvadecUkonu provadec(tr);
                const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("H043"), p.kliceSeznamu);
                // This must come before ZapisVysledekSouboru, which adds its own message to both
                // lists; in the reverse order that message would be in v.zpravy twice.
                for (const QString& z : s.zpravy) v.zpravy << z;
                PrevezmiUcetSouboru(ucet, ucetSouboru);
                ZapisVysledekSouboru(r, VysledekVypisu{pocet, vypis, spatnyVstup}, soubor, ucet, s, v, zprava);
            }
            v.soubory.push_back(s);
        }
        // The clean-up needs the outcome of every file of the zip, so it waits until the inner
        // loop has stored them all.
        if (!jeZip) continue;
        UklidZip(v, prvniZeZipu, zvoleny);
    }

    // One statement is announced by its number, several by their count: three give "(3)". With
    // none there is no summary.
    if (v.pocetVypisu == 1)
        zprava(nullptr, QStringLiteral("Byl načten výpis z účtu ") + ucet.nazevUctu + QStringLiteral(" č.") + QString::number(v.vypis));
    else if (v.pocetVypisu > 1)
        zprava(nullptr, QStringLiteral("Byly načteny výpisy z účtu (") + QString::number(v.pocetVypisu) + QLatin1Char(')'));
    // The last choice that could be opened decides: "a.gpc" followed by "b.zip" stores ZIP, the
    // reverse order GPC. An archive that failed to unpack does not count.
    if (posledniZip) v.pripona = PriponaZip;
    else if (!posledniVypis.isEmpty()) v.pripona = Pripona(posledniVypis);
    // Stored under the account chosen at the start, even if a reader has moved ucet to another
    // one, because the next dialog asks by the chosen account.
    if (!v.pripona.isEmpty()) UlozPosledniPriponu(kniha, v.pripona);
    return v;
}

} // namespace bv
