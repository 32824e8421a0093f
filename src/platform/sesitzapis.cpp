#include "platform/sesitzapis.h"
#include <xlsxwriter.h>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <tuple>
#include "platform/safefile.h"

namespace sesit {

struct ZapisSesitu::Data {
    QString soubor, docasny;
    lxw_workbook* wb = nullptr;
    lxw_worksheet* ws = nullptr;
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
    bool mimo(int radek, int sloupec) const { return !ws || radek < 1 || sloupec < 1 || radek > 1048576 || sloupec > 16384; }
};

ZapisSesitu::ZapisSesitu(const QString& soubor) : d(std::make_unique<Data>())
{
    d->soubor = soubor;
    if (QFileInfo(soubor).fileName().isEmpty() || !QFileInfo(QFileInfo(soubor).absolutePath()).isDir()) return;
    d->docasny = safefile::siblingTempName(soubor);
    d->wb = workbook_new(QFile::encodeName(d->docasny).constData());
    if (d->wb) d->ws = workbook_add_worksheet(d->wb, nullptr);
}

ZapisSesitu::~ZapisSesitu()
{
    if (d->wb) {
        // never saved: the half-made file goes
        workbook_close(d->wb);
        QFile::remove(d->docasny);
    }
}

void ZapisSesitu::text(int radek, int sloupec, const QString& t, const Pismo& p)
{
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

void ZapisSesitu::sirkaSloupce(int sloupec, double sirka)
{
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
    const lxw_error e = workbook_close(d->wb);
    d->wb = nullptr;
    if (e != LXW_NO_ERROR || d->chybaZapisu) {
        QFile::remove(d->docasny);
        return selhal(QStringLiteral("Sešit %1 se nepodařilo uložit !").arg(d->soubor));
    }
    return safefile::publishReplace(d->docasny, d->soubor, chyba);
}

} // namespace sesit
