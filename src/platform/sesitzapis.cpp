/*
 * Builds an .xlsx with libxlsxwriter under a temporary name and moves it over its target only
 * after a save without errors. The writes share one current sheet, which is made on the first
 * write if none was added before. A failed cell write does not stop the caller: it sets a flag
 * that stays set and makes the later save fail. The table export runs entirely through these
 * public writes, so a bad cell in it surfaces only at the save.
 */
#include "platform/sesitzapis.h"
#include <xlsxwriter.h>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <vector>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include <tuple>
#include "platform/safefile.h"

namespace sesit {

struct ZapisSesitu::Data {
    QString soubor, docasny;
    lxw_workbook* wb = nullptr;
    lxw_worksheet* ws = nullptr;
    // In order of creation; the index here is the sheet number callers get. A first sheet made
    // implicitly takes number 0, so a sheet added after it gets 1.
    std::vector<lxw_worksheet*> listy;
    // One library format per distinct bold, italic and colour, so a large table does not add a
    // format for each cell. The formats belong to the workbook and go with it when it is closed.
    std::map<std::tuple<bool, bool, uint32_t>, lxw_format*> formaty;
    bool chybaZapisu = false;

    lxw_format* format(const Pismo& p)
    {
        const auto klic = std::tuple{p.tucne, p.kurziva, p.barva};
        if (auto i = formaty.find(klic); i != formaty.end()) return i->second;
        lxw_format* f = workbook_add_format(wb);
        if (p.tucne) format_set_bold(f);
        if (p.kurziva) format_set_italic(f);
        // 0 is "no colour" to the library: black is asked for by its own name
        format_set_font_color(f, p.barva == Cerna ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(p.barva));
        formaty.emplace(klic, f);
        return f;
    }
    // The sheet the writes go to; a workbook without one gets its first here.
    lxw_worksheet* list()
    {
        if (!ws && wb && listy.empty()) {
            ws = workbook_add_worksheet(wb, nullptr);
            if (ws) listy.push_back(ws);
        }
        return ws;
    }
    // Besides checking the range (1048576 rows and 16384 columns, the limits of an .xlsx sheet),
    // this creates the first sheet when there is none. The writers use `ws` directly, so they must
    // call it before they touch the sheet.
    bool mimo(int radek, int sloupec) { return !list() || radek < 1 || sloupec < 1 || radek > 1048576 || sloupec > 16384; }
};

ZapisSesitu::ZapisSesitu(const QString& soubor) : d(std::make_unique<Data>())
{
    d->soubor = soubor;
    // Leaving here keeps `wb` null: otevren() then answers false and uloz() reports that the
    // workbook cannot be begun.
    if (QFileInfo(soubor).fileName().isEmpty() || !QFileInfo(QFileInfo(soubor).absolutePath()).isDir()) return;
    d->docasny = safefile::siblingTempName(soubor);
    d->wb = workbook_new(QFile::encodeName(d->docasny).constData());
}

ZapisSesitu::~ZapisSesitu()
{
    if (d->wb) {
        // never saved: the half-made file goes
        workbook_close(d->wb);
        // Closing writes the file as well as freeing the workbook, so the removal has to follow
        // it.
        QFile::remove(d->docasny);
    }
}

bool ZapisSesitu::otevren() const { return d->wb != nullptr; }

int ZapisSesitu::pridejList(const QString& nazev)
{
    if (!d->wb) return -1;
    // Cut first, then replaced one character for one, so the length stays within 31: "Ceny 1/2"
    // becomes "Ceny 1_2". An empty name lets the library choose its default.
    QString n = nazev.left(31);
    for (const QChar c : {QLatin1Char('['), QLatin1Char(']'), QLatin1Char(':'), QLatin1Char('*'), QLatin1Char('?'),
                          QLatin1Char('/'), QLatin1Char('\\')})
        n.replace(c, QLatin1Char('_'));
    lxw_worksheet* ws = workbook_add_worksheet(d->wb, n.isEmpty() ? nullptr : n.toUtf8().constData());
    // The library refuses a name already used in the workbook; the sheet current until now then
    // stays current.
    if (!ws) return -1;
    d->listy.push_back(ws);
    d->ws = ws;
    return int(d->listy.size()) - 1;
}

bool ZapisSesitu::vyberList(int list)
{
    if (list < 0 || list >= int(d->listy.size())) return false;
    d->ws = d->listy[size_t(list)];
    return true;
}

void ZapisSesitu::text(int radek, int sloupec, const QString& t, const Pismo& p)
{
    // Callers count from 1 and the library from 0, so row 1, column 1 is written as 0, 0. A
    // position outside the sheet is only recorded here and fails the save.
    if (d->mimo(radek, sloupec)) return void(d->chybaZapisu = true);
    if (worksheet_write_string(d->ws, lxw_row_t(radek - 1), lxw_col_t(sloupec - 1), t.toUtf8().constData(), d->format(p))
        != LXW_NO_ERROR)
        d->chybaZapisu = true;
}

void ZapisSesitu::cislo(int radek, int sloupec, double v, const Pismo& p)
{
    if (d->mimo(radek, sloupec)) return void(d->chybaZapisu = true);
    if (worksheet_write_number(d->ws, lxw_row_t(radek - 1), lxw_col_t(sloupec - 1), v, d->format(p)) != LXW_NO_ERROR)
        d->chybaZapisu = true;
}

void ZapisSesitu::vzorec(int radek, int sloupec, const QString& vzorec, double vysledek, const Pismo& p)
{
    if (d->mimo(radek, sloupec)) return void(d->chybaZapisu = true);
    if (worksheet_write_formula_num(d->ws, lxw_row_t(radek - 1), lxw_col_t(sloupec - 1), vzorec.toUtf8().constData(), d->format(p),
                                    vysledek)
        != LXW_NO_ERROR)
        d->chybaZapisu = true;
}

void ZapisSesitu::sirkaSloupce(int sloupec, double sirka)
{
    // Unlike a cell write, a column out of range is ignored and does not fail the save.
    if (d->mimo(1, sloupec)) return;
    worksheet_set_column(d->ws, lxw_col_t(sloupec - 1), lxw_col_t(sloupec - 1), sirka, nullptr);
}

void ZapisSesitu::vyskaRadku(int radek, double vyska)
{
    if (d->mimo(radek, 1)) return;
    worksheet_set_row(d->ws, lxw_row_t(radek - 1), vyska, nullptr);
}

bool ZapisSesitu::uloz(QString* chyba)
{
    auto selhal = [&](const QString& t) {
        if (chyba) *chyba = t;
        return false;
    };
    if (!d->wb) return selhal(QStringLiteral("Sešit %1 nelze založit !").arg(d->soubor));
    d->list();   // a workbook has at least one sheet, an empty one too
    const lxw_error e = workbook_close(d->wb);
    // The library has freed the workbook even when closing failed; cleared here so that the
    // destructor does not close it again.
    d->wb = nullptr;
    // One failed cell is enough to drop the whole file, even if the library closed it without an
    // error.
    if (e != LXW_NO_ERROR || d->chybaZapisu) {
        QFile::remove(d->docasny);
        return selhal(QStringLiteral("Sešit %1 se nepodařilo uložit !").arg(d->soubor));
    }
    return safefile::publishReplace(d->docasny, d->soubor, chyba);
}

void ZapisTabulku(ZapisSesitu& z, const MemTable& zdroj, const VzhledTabulky& vzhled, const std::function<void()>& krok)
{
    // The records are walked with the table's own cursor, which is put back.
    auto& tabulka = const_cast<MemTable&>(zdroj);
    z.vyskaRadku(1, 17);
    for (int i = 0; i < tabulka.fieldCount(); ++i) {
        const MemFieldDef& f = tabulka.fieldDef(i);
        double sirka = 10;
        // The caller's width wins over the defaults. A text column with no declared size falls
        // through to 10.
        if (vzhled.sirka) sirka = vzhled.sirka(f);
        else if (f.type == MemFieldType::String && f.size > 0) sirka = f.size;
        else if (f.type == MemFieldType::Currency) sirka = 14;
        else if (f.type == MemFieldType::LargeInt) sirka = 12;
        z.sirkaSloupce(i + 1, sirka);
        z.text(1, i + 1, vzhled.nazev ? vzhled.nazev(f) : f.name, vzhled.hlava);
    }
    // An inactive table still gets its row of heads.
    if (!tabulka.isActive()) return;
    // Taken before First() moves the cursor.
    const int kde = tabulka.RecNo();
    int radek = 2;
    for (tabulka.First(); !tabulka.Eof(); tabulka.Next(), ++radek) {
        for (int i = 0; i < tabulka.fieldCount(); ++i) {
            const MemField f = tabulka.field(i);
            // Skipped without shifting the rest: with the second of three fields null, columns 1
            // and 3 are filled.
            if (f.isNull()) continue;
            switch (tabulka.fieldDef(i).type) {
            case MemFieldType::SmallInt:
            case MemFieldType::Integer:
                z.cislo(radek, i + 1, double(f.AsInteger()));
                break;
            case MemFieldType::Currency:
                z.cislo(radek, i + 1, f.AsCurrency().toDouble());
                break;
            // LargeInt lands here too and is stored as text.
            default:
                z.text(radek, i + 1, f.AsString());
            }
        }
        if (krok) krok();
    }
    if (kde > 0) tabulka.setRecNo(kde);
}

} // namespace sesit
