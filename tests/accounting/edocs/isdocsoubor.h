#pragma once
// What the tests of the ISDOC files share: the official schema's verdict on
// a written file, and the text of an element found by its path.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include "platform/xml.h"
#include "support/schemata.h"

namespace isdoctest {

inline QString slozkaTestu() { return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath(); }

// The official schema's verdict: empty when it takes the file.
inline QString chybySchematu(const QString& soubor)
{
    return testsupport::ChybySchematu(soubor, testsupport::UradniSchema("isdoc-invoice-6.0.2.xsd"));
}

// The element at `cesta` below the root, "InvoiceLines/InvoiceLine#1/ID"
// (#n the n-th of that name, from 0); nullptr when there is none.
inline _xmlNode* prvek(const xml::Document& d, const QString& cesta)
{
    _xmlNode* n = d.root();
    for (const QString& krok : cesta.split(QLatin1Char('/'))) {
        if (!n) return nullptr;
        const QStringList c = krok.split(QLatin1Char('#'));
        const QByteArray jmeno = c[0].toUtf8();
        const auto deti = xml::children(n, jmeno.constData());
        const int i = c.size() > 1 ? c[1].toInt() : 0;
        n = i < int(deti.size()) ? deti[size_t(i)] : nullptr;
    }
    return n;
}

// Its text, or "<none>" when the element is not there.
inline QString text(const xml::Document& d, const QString& cesta)
{
    _xmlNode* n = prvek(d, cesta);
    return n ? xml::text(n) : QStringLiteral("<none>");
}

inline int pocetPrvku(const xml::Document& d, const QString& cesta, const char* jmeno)
{
    _xmlNode* n = cesta.isEmpty() ? d.root() : prvek(d, cesta);
    return n ? int(xml::children(n, jmeno).size()) : -1;
}

} // namespace isdoctest
