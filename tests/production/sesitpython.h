#pragma once
// A workbook read back as another program reads it (openpyxl): the cells of
// its first sheet, "A1=…" per non-empty cell, and with `pismo` also
// "A1:font=<b><i><colour>" (b and i as 1 or 0, the colour as openpyxl gives it).
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

inline QStringList bunkySesitu(const QString& soubor, bool pismo = false)
{
    QProcess py;
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
    py.start(python, {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl, sys\n"
                                     "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                     "for row in ws.iter_rows():\n"
                                     "    for c in row:\n"
                                     "        if c.value is None: continue\n"
                                     "        print(f'{c.coordinate}={c.value}')\n"
                                     "        if sys.argv[2] == '1':\n"
                                     "            col = c.font.color.rgb if c.font.color is not None else ''\n"
                                     "            print(f'{c.coordinate}:font={int(bool(c.font.b))}{int(bool(c.font.i))}{col}')\n"),
                      soubor, pismo ? QStringLiteral("1") : QStringLiteral("0")});
    if (!py.waitForFinished(30000) || py.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl: " << py.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
