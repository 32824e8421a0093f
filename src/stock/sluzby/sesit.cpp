/*
 * Builds the workbook with libxlsxwriter under a temporary name and swaps it for the target at the
 * end. The order is constructor, PridejList, NaplnList1 with the number it gave, then Uloz, which
 * closes the workbook; the sheets end with it, so they have to be filled before. A failed start
 * leaves the workbook null, and the methods report that by their results instead of throwing.
 */
#include "stock/sluzby/sesit.h"
#include <xlsxwriter.h>
#include <QFile>
#include <QFileInfo>
#include <vector>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

namespace stock {

struct TSesit::Data {
    QString soubor, tmp;
    lxw_workbook* wb = nullptr;
    // The position in this vector is the sheet number PridejList hands out. The library owns the
    // sheets and frees them with the workbook.
    std::vector<lxw_worksheet*> listy;
    lxw_format* hlava = nullptr;
};

TSesit::TSesit(const QString& soubor) : d(std::make_unique<Data>())
{
    d->soubor = soubor;
    const QFileInfo cil(soubor);
    d->tmp = cil.absolutePath() + QStringLiteral("/.") + cil.fileName() + QStringLiteral(".tmp");
    // A leftover of an interrupted run goes before a new file is begun.
    QFile::remove(d->tmp);
    if (cil.fileName().isEmpty() || !QFileInfo(cil.absolutePath()).isDir()) return;
    d->wb = workbook_new(QFile::encodeName(d->tmp).constData());
    if (!d->wb) return;
    d->hlava = workbook_add_format(d->wb);
    format_set_font_color(d->hlava, 0xFF0000);
    format_set_italic(d->hlava);
}

TSesit::~TSesit()
{
    if (d->wb) {
        // never saved: the half-made file goes
        workbook_close(d->wb);
        // The removal has to follow the closing, because closing is what writes the file as well
        // as what frees the workbook.
        QFile::remove(d->tmp);
    }
}

bool TSesit::otevren() const { return d->wb != nullptr; }

int TSesit::PridejList(const QString& nazev)
{
    if (!d->wb) return -1;
    // a sheet's name has at most 31 characters, none of them a bracket, a colon, "*", "?" or a slash
    QString n = nazev.left(31);
    for (const QChar c : {QLatin1Char('['), QLatin1Char(']'), QLatin1Char(':'), QLatin1Char('*'), QLatin1Char('?'),
                          QLatin1Char('/'), QLatin1Char('\\')})
        n.replace(c, QLatin1Char('_'));
    // A null name lets the library name the sheet itself.
    lxw_worksheet* ws = workbook_add_worksheet(d->wb, n.isEmpty() ? nullptr : n.toUtf8().constData());
    if (!ws) return -1;
    d->listy.push_back(ws);
    return int(d->listy.size()) - 1;
}

bool TSesit::Uloz(QString* chyba)
{
    QString e;
    if (!d->wb) {
        e = QStringLiteral("sešit nelze vytvořit");
    } else {
        const lxw_error rc = workbook_close(d->wb);
        // The library has freed the workbook even when closing failed; the null keeps the
        // destructor from closing it a second time.
        d->wb = nullptr;
        // QFile::rename does not overwrite, so the older file is removed first, and only once the
        // new one has been written without an error.
        if (rc != LXW_NO_ERROR) e = QString::fromUtf8(lxw_strerror(rc));
        else if (QFile::exists(d->soubor) && !QFile::remove(d->soubor)) e = QStringLiteral("soubor nelze přepsat");
        else if (!QFile::rename(d->tmp, d->soubor)) e = QStringLiteral("soubor nelze uložit");
    }
    if (e.isEmpty()) return true;
    QFile::remove(d->tmp);
    if (chyba) *chyba = e;
    return false;
}

void NaplnList1(TSesit& sesit, int list, const MemTable& tabulka, const std::function<void()>& krok)
{
    if (list < 0 || list >= int(sesit.d->listy.size())) return;
    lxw_worksheet* ws = sesit.d->listy[size_t(list)];
    // Walking the rows moves the table's current record, hence the cast; the position is noted in
    // `kde` and set back at the end.
    auto& ds1 = const_cast<MemTable&>(tabulka);
    worksheet_set_row(ws, 0, 17, nullptr);
    for (int i = 0; i < ds1.fieldCount(); ++i) {
        const MemFieldDef& f = ds1.fieldDef(i);
        double sirka = 10;
        if (f.type == MemFieldType::String && f.size > 0) sirka = f.size;
        else if (f.type == MemFieldType::Currency) sirka = 14;
        else if (f.type == MemFieldType::LargeInt) sirka = 12;
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), sirka, nullptr);
        worksheet_write_string(ws, 0, lxw_col_t(i), f.name.toUtf8().constData(), sesit.d->hlava);
    }
    // A table that is not open still gets its head row and column widths.
    if (!ds1.isActive()) return;
    const int kde = ds1.RecNo();
    lxw_row_t radek = 1;
    for (ds1.First(); !ds1.Eof(); ds1.Next(), ++radek) {
        for (int i = 0; i < ds1.fieldCount(); ++i) {
            const MemField f = ds1.field(i);
            if (f.isNull()) continue;
            switch (ds1.fieldDef(i).type) {
            case MemFieldType::SmallInt:
            case MemFieldType::Integer:
                worksheet_write_number(ws, radek, lxw_col_t(i), double(f.AsInteger()), nullptr);
                break;
            case MemFieldType::Currency:
                worksheet_write_number(ws, radek, lxw_col_t(i), f.AsCurrency().toDouble(), nullptr);
                break;
            default:
                worksheet_write_string(ws, radek, lxw_col_t(i), f.AsString().toUtf8().constData(), nullptr);
            }
        }
        if (krok) krok();
    }
    if (kde > 0) ds1.setRecNo(kde);
}

} // namespace stock
