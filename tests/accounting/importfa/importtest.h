/*
 * Builds the sample files that the import tests feed to the readers. A CSV file starts from a
 * Rozvrh, which pairs the order of the columns with a default for each; Soubor lays the values
 * named by a test over those defaults and writes the result to disk. The dBASE table goes another
 * way: TabulkaDBFTestu returns bytes that the caller writes itself, because the reader expects
 * certain file names.
 */
#pragma once
// Invoice files of other programs as the import tests write them: the
// program's own pair of CSV files and a Pohoda list, each a header line and
// rows of named values, every value not named taken from a usual invoice.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <QList>
#include <QPair>
#include "platform/codepage.h"
#include <utility>

namespace importtest {

using Pole = std::initializer_list<std::pair<const char*, const char*>>;

// Names and values both pass through here, so a Czech title used as a key matches the same title
// in the columns.
inline QString u(const char* s) { return QString::fromUtf8(s); }

// The columns of a file with the values every row has unless told otherwise.
struct Rozvrh {
    // Kept beside the map because a QMap sorts by key and would lose the order of the columns.
    QStringList sloupce;
    QMap<QString, QString> vychozi;
};

inline Rozvrh HlavyVlastni()
{
    Rozvrh r;
    const std::pair<const char*, const char*> s[] = {
        {"Kniha", "1"}, {"Faktura", ""}, {"Druh", "B"}, {"Puvod", "U"}, {"Doklad", "0"}, {"DodList", "0"},
        {"NazevDO", "Odběratel s.r.o."}, {"Nazev1", "Odběratel s.r.o."}, {"Nazev2", ""}, {"Ulice", "Dlouhá 12"},
        {"Misto", "Brno"}, {"PSC", "602 00"}, {"ICO", "27082440"}, {"DIC", "CZ27082440"}, {"DodNazev", ""},
        {"DodUlice", ""}, {"DodMisto", ""}, {"DodPSC", ""}, {"ZpusDopr", ""}, {"Jmeno1", ""}, {"Tel1", ""}, {"KU1", "1"},
        {"KSym", "0308"}, {"DruhDod", ""}, {"CisloObj", ""}, {"Stred", ""}, {"Anal", ""}, {"Zakazka", "0"}, {"Znak", ""},
        {"DatDPH", "10.12.2026"}, {"DatVyst", "10.12.2026"}, {"DatSplat", "24.12.2026"}, {"FormaUhr", "P"},
        {"KcND", "0"}, {"KcBD10", "0"}, {"KcBD11", "0"}, {"KcBD12", "0"}, {"KcBD13", "0"}, {"KcBD14", "0"},
        {"KcBD1", "0"}, {"KcBD2", "0"}, {"KcDPH1", "0"}, {"KcDPH2", "0"}, {"KcCelC", "0"}, {"FaktCelk", "0"},
        {"Mena", "CZK"}, {"Kurz", "1"}, {"KRCM", "0"}, {"DPH1", "12"}, {"DPH2", "21"}, {"ObdobiDPH", "202612"},
        {"Obdobi", "202612"}, {"UcetUC", "311000"}, {"KcZal", "0"}, {"Text", "Fakturujeme Vám"}, {"TypCen", "0"},
        {"Upominka", ""}};
    // Fills the list and the map from one table, so a column cannot be left without its default.
    for (const auto& [k, v] : s) {
        r.sloupce << u(k);
        r.vychozi[u(k)] = u(v);
    }
    return r;
}

inline Rozvrh RadkyVlastni()
{
    Rozvrh r;
    // Radek defaults to 1, so a second line of the same invoice has to name its own number or it
    // repeats the key of the first.
    const std::pair<const char*, const char*> s[] = {
        {"Faktura", ""}, {"Radek", "1"}, {"Druh", "0"}, {"Cislo", ""}, {"Text", "Služba"}, {"MJ", "ks"},
        {"TypDPH", "210"}, {"SazbaDPH", "21"}, {"Mnoz", "1"}, {"CenaJedn", "0"}, {"CenaJednD", "0"},
        {"CenaJednZ", "0"}, {"KcBD", "0"}, {"Stred", ""}, {"Anal", ""}, {"Vykon", ""}, {"Zakazka", "0"},
        {"Ucet", "602000"}, {"Dp", ""}};
    for (const auto& [k, v] : s) {
        r.sloupce << u(k);
        r.vychozi[u(k)] = u(v);
    }
    return r;
}

inline Rozvrh Pohoda(QStringList sloupce)
{
    Rozvrh r;
    r.sloupce = std::move(sloupce);
    // Runs over r.sloupce, since the parameter has been moved from.
    for (const QString& s : r.sloupce) r.vychozi[s] = QString();
    return r;
}

// A file of the columns and rows, ";"-separated, in UTF-8.
inline QString Soubor(const QString& cesta, const Rozvrh& r, std::initializer_list<Pole> radky)
{
    QStringList text{r.sloupce.join(QLatin1Char(';'))};
    for (const Pole& p : radky) {
        // A fresh copy for each row, so a value named in one row does not pass to the next.
        QMap<QString, QString> v = r.vychozi;
        // A name that is not among the columns goes into the map but never into the file, so a
        // misspelt title shows up as a default value.
        for (const auto& [k, h] : p) v[u(k)] = u(h);
        QStringList pole;
        // Values are joined without quoting and must not contain a semicolon or a line end.
        for (const QString& s : r.sloupce) pole << v.value(s);
        text << pole.join(QLatin1Char(';'));
    }
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(text.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return cesta;
}

// The columns of the Shoptet shop's invoice export.
inline QStringList SloupceShoptetu()
{
    QStringList s;
    for (const char* c : {"invoiceCode", "taxMode", "billCompany", "billFullName", "billStreet", "billHouseNumber", "billCity",
                          "billZIP", "companyId", "vatId", "deliveryCompany", "deliveryFullName", "deliveryStreet",
                          "deliveryHouseNumber", "deliveryCity", "deliveryZIP", "customerPhone", "customerEmail", "varSymbol",
                          "constSymbol", "specSymbol", "orderCode", "taxDate", "date", "dueDate", "itemCode", "itemName",
                          "itemUnit", "itemTypeId", "itemVatRate", "itemAmount", "itemPriceRatio", "itemUnitPriceWithoutVat",
                          "itemUnitPriceWithVat", "itemTotalPriceWithoutVat", "itemVatAmount"})
        s << u(c);
    return s;
}

// A dBASE III table as another program writes it: character and date
// fields, a record marked deleted, Windows-1250 text.
inline QByteArray TabulkaDBFTestu(const QList<QPair<QByteArray, int>>& pole, const QList<QStringList>& radky, int pocet = -1)
{
    QByteArray h(32, '\0');
    h[0] = 0x03;
    // The header is 32 bytes, 32 more for each field and one closing byte: 16 fields give 545,
    // stored low byte first as 0x21 and 0x02.
    const int zahlavi = 32 + 32 * int(pole.size()) + 1;
    // Starts at 1 for the deletion mark in front of the fields.
    int delka = 1;
    for (const auto& p : pole) delka += p.second;
    // A count of 0 or more replaces the true one, which lets a test write a header that disagrees
    // with its records.
    const quint32 n = pocet >= 0 ? quint32(pocet) : quint32(radky.size());
    for (int i = 0; i < 4; ++i) h[4 + i] = char((n >> (8 * i)) & 0xff);
    h[8] = char(zahlavi & 0xff);
    h[9] = char(zahlavi >> 8);
    h[10] = char(delka & 0xff);
    h[11] = char(delka >> 8);
    h[29] = char(0xC8);
    for (const auto& p : pole) {
        QByteArray d(32, '\0');
        d.replace(0, p.first.size(), p.first);
        // The type follows from the name: a field beginning with "Dat" is a date, any other is
        // text.
        d[11] = p.first.startsWith("Dat") ? 'D' : 'C';
        d[16] = char(p.second);
        h += d;
    }
    h += '\r';
    for (const QStringList& r : radky) {
        QByteArray z = r.value(0) == u("*") ? QByteArray("*") : QByteArray(" ");
        // Value 0 of a row is the deletion mark, so field i takes value i + 1; a missing one
        // becomes spaces.
        for (int i = 0; i < pole.size(); ++i) {
            QByteArray v = codepage::encode(r.value(i + 1), codepage::CP1250);
            // Pads or cuts to the field's width, as records are found by their fixed length.
            z += v.leftJustified(pole[i].second, ' ', true);
        }
        h += z;
    }
    return h + '\x1a';
}

} // namespace importtest
