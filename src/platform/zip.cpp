/*
 * Packs files into zip archives and extracts archives into a folder through libzip; a failure
 * leaves a Czech text in `chyba` and returns false or an empty list. Extraction runs in three
 * passes that share one Rozbaleni: the entries are picked and checked, then unpacked into
 * temporary files, then renamed to their targets. The order matters, since a refusal in the first
 * pass comes before any write and one in the second has only temporary files to delete. The byte
 * limit is applied twice, to the sizes the archive states and to the bytes really unpacked. The
 * overwrite option is used up by one extraction, while the list of written files grows until the
 * caller clears it.
 */
#include "platform/zip.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cstdio>
#include <vector>
#include <memory>
#include <zip.h>


namespace {

// Extensions in lower case without the dot; JeKomprimovany lowers the file's extension before
// comparing, so an entry with a capital letter here would match nothing.
const char* const kKomprimovane[] = {"gzip", "arj", "jpeg", "arc", "wmv", "gif", "zoo", "cab", "avi",
                                     "lzh",  "7z",  "wma",  "zip", "mp3", "jpg", "tgz", "png", "ace",
                                     "taz",  "z",   "dvr",  "gz",  "rar", "jar", "lha"};

// The user reads the library's errors in Czech, as every other message.
QString zipChyba(int kod)
{
    // A code without its own text still reaches the user as a number through the default branch,
    // so a newer libzip cannot produce an empty message.
    switch (kod) {
    case ZIP_ER_OK: return QStringLiteral("bez chyby");
    case ZIP_ER_MULTIDISK: return QStringLiteral("archiv rozdělený na více dílů není podporován");
    case ZIP_ER_RENAME: return QStringLiteral("dočasný soubor nelze přejmenovat");
    case ZIP_ER_CLOSE: return QStringLiteral("archiv nelze uzavřít");
    case ZIP_ER_SEEK: return QStringLiteral("chyba při posunu v souboru");
    case ZIP_ER_READ: return QStringLiteral("chyba při čtení");
    case ZIP_ER_WRITE: return QStringLiteral("chyba při zápisu");
    case ZIP_ER_CRC: return QStringLiteral("nesouhlasí kontrolní součet");
    case ZIP_ER_ZIPCLOSED: return QStringLiteral("archiv byl uzavřen");
    case ZIP_ER_NOENT: return QStringLiteral("soubor neexistuje");
    case ZIP_ER_EXISTS: return QStringLiteral("soubor již existuje");
    case ZIP_ER_OPEN: return QStringLiteral("soubor nelze otevřít");
    case ZIP_ER_TMPOPEN: return QStringLiteral("nelze vytvořit dočasný soubor");
    case ZIP_ER_ZLIB: return QStringLiteral("chyba komprese");
    case ZIP_ER_MEMORY: return QStringLiteral("nedostatek paměti");
    case ZIP_ER_CHANGED: return QStringLiteral("položka archivu byla změněna");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("nepodporovaný způsob komprese");
    case ZIP_ER_EOF: return QStringLiteral("předčasný konec souboru");
    case ZIP_ER_INVAL: return QStringLiteral("neplatný argument");
    case ZIP_ER_NOZIP: return QStringLiteral("soubor není archiv zip");
    case ZIP_ER_INTERNAL: return QStringLiteral("vnitřní chyba");
    case ZIP_ER_INCONS: return QStringLiteral("archiv zip je porušený");
    case ZIP_ER_REMOVE: return QStringLiteral("soubor nelze smazat");
    case ZIP_ER_DELETED: return QStringLiteral("položka archivu byla smazána");
    case ZIP_ER_ENCRNOTSUPP: return QStringLiteral("nepodporovaný způsob šifrování");
    case ZIP_ER_RDONLY: return QStringLiteral("archiv je jen pro čtení");
    case ZIP_ER_NOPASSWD: return QStringLiteral("archiv je chráněn heslem");
    case ZIP_ER_WRONGPASSWD: return QStringLiteral("chybné heslo archivu");
    case ZIP_ER_OPNOTSUPP: return QStringLiteral("operace není podporována");
    case ZIP_ER_INUSE: return QStringLiteral("prostředek se ještě používá");
    case ZIP_ER_TELL: return QStringLiteral("chyba při zjištění pozice v souboru");
    case ZIP_ER_COMPRESSED_DATA: return QStringLiteral("komprimovaná data jsou poškozená");
    case ZIP_ER_CANCELLED: return QStringLiteral("operace byla přerušena");
    default: return QStringLiteral("chyba archivu zip č. %1").arg(kod);
    }
}

// The error lives inside the archive handle, so the text has to be taken before zip_discard or a
// successful zip_close frees it.
QString zipChyba(zip_t* z) { return zipChyba(zip_error_code_zip(zip_get_error(z))); }
QString zipChyba(zip_file_t* f) { return zipChyba(zip_error_code_zip(zip_file_get_error(f))); }

QString textLimitu(const QString& archiv, qint64 limit)
{
    // The `.arg` belongs to the last literal alone, so a "%1" in the archive's name stays as it
    // is. The division drops the remainder: a limit of 10485760 bytes is shown as 10 MB, one of
    // 1500000 as 1 MB.
    return QStringLiteral("Archiv ") + archiv + QStringLiteral(" je po rozbalení větší než %1 MB, nelze jej rozbalit")
                                                    .arg(limit / (1024 * 1024));
}

// Discarding closes the handle without writing, so an early return from Pridej leaves the archive
// on disk unchanged; for an archive opened read-only it is a plain close.
struct ZavriZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZavriZip>;

struct ZavriSoubor {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// An empty list accepts everything; otherwise one matching mask is enough.
bool odpovidaMasce(const QString& jmeno, const QStringList& masky)
{
    if (masky.isEmpty()) return true;
    for (const QString& m : masky) {
        // The converted pattern is anchored at both ends: "*.txt" takes "VYPIS.TXT" but not
        // "vypis.txt.bak".
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(jmeno).hasMatch()) return true;
    }
    return false;
}

} // namespace

bool JeKomprimovany(const QString& jmeno)
{
    // Only the part after the last dot counts, so "zaloha.tar.gz" is judged by "gz" and "Foto.JPG"
    // by "jpg".
    const QString pripona = QFileInfo(jmeno).suffix().toLower();
    for (const char* p : kKomprimovane)
        if (pripona == QLatin1String(p)) return true;
    return false;
}

// "data\a.txt" gives "a.txt"; "/a.txt", "C:a.txt", "x/../a.txt" and "data/" give an empty text. A
// ".." refuses the name even where the path as a whole would stay inside.
QString BezpecneJmeno(const QString& jmeno)
{
    QString n = jmeno;
    // Backslashes are turned first, so that the checks below see "..\a.txt" and "\a.txt" in the
    // same form as their slash variants.
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n.at(1) == QLatin1Char(':')))
        return {};
    const QStringList casti = n.split(QLatin1Char('/'));
    // Whole parts are compared, so a name such as "a..b.txt" passes.
    for (const QString& c : casti)
        if (c == QLatin1String("..")) return {};
    const QString zaklad = casti.last();
    if (zaklad.isEmpty() || zaklad == QLatin1String(".")) return {};
    return zaklad;
}

// The relative path of an entry whose folders are kept: empty when it is
// absolute, names a drive or climbs out with "..".
QString BezpecnaCesta(const QString& jmeno)
{
    QString n = jmeno;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n.at(1) == QLatin1Char(':'))) return {};
    QStringList casti;
    // Empty parts and "." fall out, so "a//./b.txt" becomes "a/b.txt"; a path made of nothing else
    // ends up empty, which the caller treats as refused.
    for (const QString& c : n.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("..")) return {};
        if (c != QLatin1String(".")) casti << c;
    }
    return casti.join(QLatin1Char('/'));
}

TDataModule2::TDataModule2() = default;
TDataModule2::~TDataModule2() = default;

void TDataModule2::AddOptionZM1() { prepsat_ = true; }

// `podil` runs from 0 to 1 and is rounded to whole percent, 0.376 showing as 38. Processing events
// also delivers clicks and timers, so the caller's handlers can run in the middle of an operation
// on this object.
void TDataModule2::progres(double podil)
{
    if (!ProgressBarZip1) return;
    ProgressBarZip1->setRange(0, 100);
    ProgressBarZip1->setValue(int(podil * 100 + 0.5));
    // The caller's window stays painted while the archive is worked on.
    QCoreApplication::processEvents();
}

bool TDataModule2::Pridej(const QString& archiv, const QStringList& soubory)
{
    chyba.clear();
    int kod = 0;
    // Nothing is written before zip_close; with ZIP_CREATE a missing archive is not an error. Each
    // return before the release below drops the additions collected so far, so one bad file means
    // none is added.
    ZipPtr z(zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE, &kod));
    if (!z) {
        chyba = QStringLiteral("Nelze otevřít archiv ") + archiv + QStringLiteral(": ") + zipChyba(kod);
        return false;
    }
    for (const QString& s : soubory) {
        const QFileInfo fi(s);
        if (!fi.isFile()) {
            chyba = QStringLiteral("Soubor ") + s + QStringLiteral(" neexistuje");
            return false;
        }
        // The source covers the whole file (from 0, length -1) and is read only during zip_close,
        // so the input files must stay in place until then.
        zip_source_t* zdroj = zip_source_file(z.get(), QFile::encodeName(fi.absoluteFilePath()).constData(), 0, -1);
        if (!zdroj) {
            chyba = QStringLiteral("Nelze číst soubor ") + s + QStringLiteral(": ") + zipChyba(z.get());
            return false;
        }
        // The entry carries the base name alone. With the overwrite flag "a/x.txt" and "b/x.txt"
        // in one call end as a single entry "x.txt", the later one.
        const zip_int64_t i = zip_file_add(z.get(), fi.fileName().toUtf8().constData(), zdroj,
                                           ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (i < 0) {
            // On success the archive takes over the source; only after a failed add does it still
            // belong to this code and need freeing.
            zip_source_free(zdroj);
            chyba = QStringLiteral("Nelze přidat soubor ") + s + QStringLiteral(": ") + zipChyba(z.get());
            return false;
        }
        if (JeKomprimovany(fi.fileName())) zip_set_file_compression(z.get(), zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    // Compression happens inside zip_close, so the callback must be registered before it. The 0.01
    // asks for a call about once per percent.
    if (ProgressBarZip1)
        zip_register_progress_callback_with_state(
            z.get(), 0.01, [](zip_t*, double podil, void* ud) { static_cast<TDataModule2*>(ud)->progres(podil); }, nullptr,
            this);
    // libzip writes a temporary file beside the archive and renames it at the end.
    zip_t* holy = z.release();
    // zip_close frees the handle only when it succeeds. That is why the pointer gives up ownership
    // first, and why the failure branch reads the error and then discards the handle itself.
    if (zip_close(holy) != 0) {
        chyba = QStringLiteral("Nelze zapsat archiv ") + archiv + QStringLiteral(": ") + zipChyba(holy);
        zip_discard(holy);
        return false;
    }
    return true;
}

// An empty list with an empty `chyba` means an archive without entries. The names come as stored,
// without the checks that extraction makes.
QStringList TDataModule2::Obsah(const QString& archiv)
{
    chyba.clear();
    int kod = 0;
    // ZIP_CHECKCONS makes libzip compare the archive's headers with one another while opening, so
    // an inconsistent archive fails here.
    ZipPtr z(zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod));
    if (!z) {
        chyba = QStringLiteral("Archiv ") + archiv + QStringLiteral(" nelze přečíst: ") + zipChyba(kod);
        return {};
    }
    QStringList r;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* jm = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS)) r << QString::fromUtf8(jm);
    return r;
}

namespace {

// An entry to extract, checked.
struct PolozkaZipu {
    zip_uint64_t index;
    QString jmeno;
    // The size stated by the archive, compared with the bytes really read once the entry is
    // unpacked.
    zip_uint64_t velikost;
    bool spustitelny = false;   // a program (its owner may run it)
};

// A file extracted under a temporary name, and the name it takes.
struct DocasnyZipu {
    std::unique_ptr<QTemporaryFile> soubor;
    QString cil;
    bool spustitelny = false;
};

}   // namespace

// State of one Rozbal call, handed from pass to pass. It holds references to that call's arguments
// and a borrowed archive handle, so it must not outlive the call.
struct TDataModule2::Rozbaleni {
    zip_t* z;
    const QString& archiv;
    const QString& slozka;
    const QStringList& masky;
    const bool prepsat;
    QList<PolozkaZipu> polozky;
    // The sum of the stated sizes of the chosen entries: the first check against the limit and the
    // divisor of the progress.
    zip_uint64_t celkem = 0;
    std::vector<DocasnyZipu> hotove;
    // Deletes the temporary files made so far. Meant for failures before the renaming starts;
    // auto-removal is switched off, so without this call they would stay in the folder.
    void uklid()
    {
        for (DocasnyZipu& d : hotove) d.soubor->remove();
        hotove.clear();
    }
};

bool TDataModule2::Rozbal(const QString& archiv, const QString& slozka, const QStringList& masky)
{
    chyba.clear();
    // The option is taken and cleared before anything can fail, so a refused extraction uses it up
    // as well.
    const bool prepsat = prepsat_;
    prepsat_ = false;   // the option holds for one extraction
    int kod = 0;
    ZipPtr z(zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod));
    if (!z) {
        chyba = QStringLiteral("Archiv ") + archiv + QStringLiteral(" nelze přečíst: ") + zipChyba(kod);
        return false;
    }
    if (!QFileInfo(slozka).isDir()) {
        chyba = QStringLiteral("Složka ") + slozka + QStringLiteral(" neexistuje");
        return false;
    }
    Rozbaleni r{z.get(), archiv, slozka, masky, prepsat, {}, 0, {}};
    // Every entry is checked before anything is written.
    if (!zkontrolujPolozky(r)) return false;
    if (!rozbalPolozky(r)) return false;
    if (!pojmenujSoubory(r)) return false;
    if (ProgressBarZip1) progres(1.0);
    return true;
}

// Fills the list of entries to unpack and their total size. Name and link checks come before the
// masks, so a forbidden entry refuses the archive even when no mask would pick it.
bool TDataModule2::zkontrolujPolozky(Rozbaleni& r)
{
    const zip_int64_t n = zip_get_num_entries(r.z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(r.z, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !st.name) {
            chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" je poškozený: ") + zipChyba(r.z);
            return false;
        }
        const QString plne = QString::fromUtf8(st.name);
        if (plne.endsWith(QLatin1Char('/')) || plne.endsWith(QLatin1Char('\\'))) {
            // A folder entry: refused when it climbs out, otherwise nothing to make.
            if (BezpecneJmeno(plne.chopped(1)).isEmpty() && plne.size() > 1) {
                chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" obsahuje nepřípustné jméno: ") + plne;
                return false;
            }
            continue;
        }
        const QString jmeno = ZachovatSlozky ? BezpecnaCesta(plne) : BezpecneJmeno(plne);
        if (jmeno.isEmpty()) {
            chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" obsahuje nepřípustné jméno: ") + plne;
            return false;
        }
        zip_uint8_t os = 0;
        zip_uint32_t atributy = 0;
        // For entries made on Unix the upper 16 bits of the attributes hold the file mode; for
        // other systems those bits are not read, and the entry counts as neither a link nor a
        // program.
        const bool unixovy = zip_file_get_external_attributes(r.z, zip_uint64_t(i), 0, &os, &atributy) == 0
                             && os == ZIP_OPSYS_UNIX;
        // A link entry would lead a later entry, or the reader of the file,
        // anywhere: the archive is refused before anything is written.
        if (unixovy && ((atributy >> 16) & 0170000) == 0120000) {
            chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" obsahuje odkaz: ") + plne;
            return false;
        }
        // Masks see the base name even when folders are kept: "*.txt" takes "data/a.txt". Entries
        // left out here do not count towards the limit.
        if (!odpovidaMasce(QFileInfo(jmeno).fileName(), r.masky)) continue;
        const bool spustitelny = unixovy && ((atributy >> 16) & 0100);
        // Without a stated size 0 is noted, and the comparison after unpacking then accepts only
        // an entry that is really empty.
        r.polozky << PolozkaZipu{zip_uint64_t(i), jmeno, (st.valid & ZIP_STAT_SIZE) ? st.size : 0, spustitelny};
        r.celkem += r.polozky.last().velikost;
        if (MaxRozbaleno > 0 && r.celkem > zip_uint64_t(MaxRozbaleno)) {
            chyba = textLimitu(r.archiv, MaxRozbaleno);
            return false;
        }
    }
    return true;
}

// Each file into a temporary file of the target folder; removed unless all are complete.
bool TDataModule2::rozbalPolozky(Rozbaleni& r)
{
    // Relies on the names having passed zkontrolujPolozky, since they are joined to the target
    // folder as they are.
    const QDir cilova(r.slozka);
    zip_uint64_t zapsano = 0;
    QByteArray buf(64 * 1024, Qt::Uninitialized);
    for (const PolozkaZipu& p : std::as_const(r.polozky)) {
        const QString cil = cilova.absoluteFilePath(p.jmeno);
        if (!r.prepsat && QFileInfo::exists(cil)) continue;   // kept, as the caller did not ask to overwrite
        if (ZachovatSlozky && p.jmeno.contains(QLatin1Char('/'))) {
            // The entry's folder is made inside the target, and a folder that
            // leads elsewhere (a link) refuses the archive.
            const QString podslozka = QFileInfo(cil).absolutePath();
            const QString koren = QFileInfo(r.slozka).canonicalFilePath();
            // Links are resolved on both sides before comparing. The added slash keeps
            // "/data/ven2" from passing as a folder inside "/data/ven"; a path that cannot be
            // resolved is empty and is refused.
            if (!cilova.mkpath(QFileInfo(p.jmeno).path())
                || !(QFileInfo(podslozka).canonicalFilePath() + QLatin1Char('/')).startsWith(koren + QLatin1Char('/'))) {
                chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" obsahuje nepřípustné jméno: ") + p.jmeno;
                r.uklid();
                return false;
            }
        }
        auto tmp = std::make_unique<QTemporaryFile>(cilova.absoluteFilePath(QStringLiteral(".zip-XXXXXX")));
        if (!tmp->open()) {
            chyba = QStringLiteral("Nelze zapisovat do složky ") + r.slozka;
            r.uklid();
            return false;
        }
        // From here the file's removal is up to uklid or the renaming pass, not to the object's
        // destructor.
        tmp->setAutoRemove(false);
        r.hotove.push_back(DocasnyZipu{std::move(tmp), cil, p.spustitelny});
        QTemporaryFile& f = *r.hotove.back().soubor;
        std::unique_ptr<zip_file_t, ZavriSoubor> zf(zip_fopen_index(r.z, p.index, 0));
        if (!zf) {
            chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" je poškozený: ") + zipChyba(r.z);
            r.uklid();
            return false;
        }
        zip_uint64_t precteno = 0;
        for (;;) {
            // libzip checks the stored checksum when the end of the entry is reached, so the loop
            // has to read until 0 comes back.
            const zip_int64_t k = zip_fread(zf.get(), buf.data(), zip_uint64_t(buf.size()));
            if (k < 0) {
                // A read error or a checksum that does not match: a damaged archive.
                chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" je poškozený (") + p.jmeno
                        + QStringLiteral("): ") + zipChyba(zf.get());
                r.uklid();
                return false;
            }
            if (k == 0) break;
            if (f.write(buf.constData(), k) != k) {
                chyba = QStringLiteral("Nelze zapsat soubor ") + cil + QStringLiteral(": ") + f.errorString();
                r.uklid();
                return false;
            }
            precteno += zip_uint64_t(k);
            zapsano += zip_uint64_t(k);
            // An entry that gives more than its stated size stops at the limit too.
            if (MaxRozbaleno > 0 && zapsano > zip_uint64_t(MaxRozbaleno)) {
                chyba = textLimitu(r.archiv, MaxRozbaleno);
                r.uklid();
                return false;
            }
            // Entries kept because their file exists are part of `celkem` but are never written,
            // so the share may stop short of 1; Rozbal sets the bar to full at the end. The
            // condition avoids dividing by zero.
            if (r.celkem > 0) progres(double(zapsano) / double(r.celkem));
        }
        if (precteno != p.velikost || !f.flush()) {
            chyba = QStringLiteral("Archiv ") + r.archiv + QStringLiteral(" je poškozený (") + p.jmeno + QStringLiteral(")");
            r.uklid();
            return false;
        }
        // Frees the descriptor, so an archive of many entries does not hold as many files open;
        // the object still knows the name for the renaming.
        f.close();
    }
    return true;
}

// All complete: the files take their names.
bool TDataModule2::pojmenujSoubory(Rozbaleni& r)
{
    for (size_t i = 0; i < r.hotove.size(); ++i) {
        DocasnyZipu& d = r.hotove[i];
        const QString tmp = d.soubor->fileName();
        // On POSIX systems std::rename replaces an existing target in one step, whereas
        // QFile::rename would refuse it. Files to be kept were already skipped while unpacking.
        if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(d.cil).constData()) != 0) {
            chyba = QStringLiteral("Nelze zapsat soubor ") + d.cil;
            // Starts at i, because the files before it no longer have their temporary names.
            for (size_t j = i; j < r.hotove.size(); ++j) r.hotove[j].soubor->remove();
            return false;
        }
        // The temporary file's permissions (owner only) give way to the usual ones.
        QFileDevice::Permissions prava = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                         | QFileDevice::ReadOther;
        if (d.spustitelny) prava |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QFile::setPermissions(d.cil, prava);
        // Listed only once the file stands under its final name.
        SeznamZM1 << d.cil;
    }
    return true;
}
