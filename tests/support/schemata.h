#pragma once
// The tax portal's official schemas of the filings, read from where they lie
// beside the checkout (the folder KORVAN_XSD_DIR the build names to the
// filing tests), and xmllint's verdict on a written filing against one.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <string>

#ifndef KORVAN_XSD_DIR
#error "KORVAN_XSD_DIR names the folder of the official schemas (tests/CMakeLists.txt)"
#endif

namespace testsupport {

// The path of an official schema ("dphdp3_epo2.xsd").
inline QString UradniSchema(const char* nazev) { return QStringLiteral(KORVAN_XSD_DIR "/") + QLatin1String(nazev); }

struct OvereniSchematem {
    int kod = -1;          // 0 when the schema takes the file, -1 when xmllint gave no verdict
    std::string hlaseni;   // what xmllint said
};

// xmllint's verdict on a filing file.
inline OvereniSchematem OverSouborSchematem(const QString& xsd, const QString& cesta)
{
    if (!QFileInfo::exists(xsd)) return {-1, "schéma " + xsd.toStdString() + " chybí"};
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, cesta});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return {-1, "xmllint neskončil"};
    return {p.exitCode(), p.readAllStandardError().toStdString()};
}

// xmllint's verdict on the bytes of a filing, written as they are (the file's
// own declaration names its encoding).
inline OvereniSchematem OverSchematem(const QString& xsd, const QByteArray& bajty)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("podani.xml"));
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size()) return {-1, "nelze zapsat soubor"};
    f.close();
    return OverSouborSchematem(xsd, cesta);
}

// What the schema finds wrong with a filing file: empty when it takes it.
inline QString ChybySchematu(const QString& cesta, const QString& xsd)
{
    const OvereniSchematem v = OverSouborSchematem(xsd, cesta);
    if (v.kod == 0) return QString();
    return v.hlaseni.empty() ? QStringLiteral("xmllint: %1").arg(v.kod) : QString::fromStdString(v.hlaseni);
}

} // namespace testsupport
