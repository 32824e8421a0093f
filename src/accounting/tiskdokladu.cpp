/*
 * Supplies what the printing of documents asks for by element or picture name: whether an element
 * prints, whether its text is bold, which image fills it and which tax number applies, besides
 * parsing the items picked for an order. The functions keep no state between calls and read the
 * firm's data from TH002 and FormH02. An empty optional from TiskElementu means that it makes no
 * decision, which differs from a decision not to print.
 */
#include "accounting/tiskdokladu.h"
#include <QDate>
#include <QFont>
#include <QFileInfo>
#include <QStringList>
#include "books/provadecukonu.h"
#include "documents/obchod/qrplatba.h"
#include "platform/memtable/memtable.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "shared/context/globaly.h"
#include "shared/text/rounding.h"
#include "shared/context/th002.h"

// "12++345" becomes the pair 12 and 345. One malformed or out-of-range entry, such as "100++1" or
// "1++2++3", rejects the whole list, while an empty list gives an empty result.
std::optional<QList<QPair<int, int64_t>>> PolozkyPrikazu(const QStringList& sezn1)
{
    QList<QPair<int, int64_t>> polozky;
    for (const QString& p : sezn1) {
        const int oddel = p.indexOf(QStringLiteral("++"));
        if (oddel < 0) return std::nullopt;
        bool ok1 = false, ok2 = false;
        const int kod = p.left(oddel).trimmed().toInt(&ok1);
        const int64_t cislo = p.mid(oddel + 2).trimmed().toLongLong(&ok2);
        if (!ok1 || !ok2 || kod < 1 || kod > 99 || cislo < 1 || cislo > 9999) return std::nullopt;
        polozky.append({kod, cislo});
    }
    return polozky;
}

void PismoElementu(const QString& id, const MemTable* data, QFont& pismo, const QDate& dnes)
{
    if (id != QLatin1String("POSPLATNOSTI") || !data || !data->hasField(QStringLiteral("DATSPLAT"))) return;
    const QDate splatnost = data->FieldByName(QStringLiteral("DATSPLAT")).AsDate();
    // Bold is set either way, so a font reused from an overdue document loses it again. On the due
    // date itself the text is not yet bold.
    pismo.setBold(splatnost.isValid() && dnes > splatnost);
}

std::optional<bool> TiskElementu(const QString& id, const MemTable* data, bool tiskCary, bool& tiskHlavaStranky)
{
    // A missing data set or column gives nothing, unlike a column that is present but empty.
    const auto pole = [data](const char* n) -> std::optional<QString> {
        if (!data || !data->hasField(QLatin1String(n))) return std::nullopt;
        return data->FieldByName(QLatin1String(n)).AsString();
    };
    const auto castka = [data]() -> std::optional<Currency> {
        if (!data || !data->hasField(QStringLiteral("FAKTCELK"))) return std::nullopt;
        return data->FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    };
    if (id == QLatin1String("AAA")) {
        // Besides printing, this element switches off the page header through the caller's flag.
        tiskHlavaStranky = false;
        return true;
    }
    if (id == QLatin1String("CARA")) return tiskCary;
    if (id == QLatin1String("KONECFA")) return !tiskCary;
    if (id == QLatin1String("STORNO")) {
        // The whole word must lie within the first ten characters, so it has to begin at the fifth
        // character or earlier.
        if (const auto n = pole("NAZEV")) return n->left(10).contains(QStringLiteral("STORNO"));
        return std::nullopt;
    }
    if (id == QLatin1String("DOBROPIS") || id == QLatin1String("FAKTURA")) {
        const auto c = castka();
        if (!c) return std::nullopt;
        // A zero total counts as FAKTURA.
        return id == QLatin1String("DOBROPIS") ? *c < Currency{} : *c >= Currency{};
    }
    if (id == QLatin1String("ZALOHOVA") || id == QLatin1String("DANDOKL")) {
        const auto f = pole("FORMAUHR");
        if (!f) return std::nullopt;
        const bool zaloha = f->trimmed() == QLatin1String("Z");
        return id == QLatin1String("ZALOHOVA") ? zaloha : !zaloha;
    }
    return std::nullopt;
}

QString DicFaktury(const QString& vyvozTyp)
{
    const QString t = vyvozTyp.trimmed();
    // The export types 71 and 79 themselves, not any part of them ("7" or "1" is another type).
    return t == QLatin1String("71") || t == QLatin1String("79") ? TH002.DICSK.str() : TH002.DIC.str();
}

// Later matches replace earlier ones, and an unknown name gives a null image. chybaQr is written
// only on a QR failure with a positive total, so the caller passes it in empty.
QImage ObrazSestavy(const QString& nazev, const UdajeQrPlatby* platba, bool seznamFaktur, QString& chybaQr)
{
    const QString n = nazev.toUpper();
    QImage obraz;
    if (n == QLatin1String("LOGOTISK") && FormH02) obraz = FormH02->ImageLogo;
    // The user's own stamp comes with the stock services' pictures; until then the firm's stamp.
    if (n == QLatin1String("RAZITKO") && FormH02) obraz = FormH02->ImageRazitko;
    // The path is opened by the name as given, not the upper-cased one, since file names can be
    // case-sensitive. An unreadable picture leaves the previous result.
    if ((nazev.contains(QLatin1Char('\\')) || nazev.contains(QLatin1Char('/'))) && QFileInfo(nazev).isFile()) {
        QImage z(nazev);
        if (!z.isNull()) obraz = z;
    }
    if (n == QLatin1String("QRPLATBA") && platba && !seznamFaktur) {
        QString chyba;
        if (const std::optional<QString> text = QrPaymentString(*platba, &chyba)) {
            obraz = QrObrazek(*text);
        } else if (platba->faktCelk > Currency{}) {
            // a payable invoice whose account a bank app would refuse: said, and printed without a code
            chybaQr = chyba;
        }
    }
    return obraz;
}

QImage ObrazSestavy(const QString& nazev, const UdajeQrPlatby* platba, bool seznamFaktur, TDotazyUkonu& dotazy)
{
    QString chyba;
    const QImage obraz = ObrazSestavy(nazev, platba, seznamFaktur, chyba);
    // The failure is logged and shown, yet the image is still returned, so printing can go on
    // without the code.
    if (!chyba.isEmpty()) {
        ZapisLog(QStringLiteral("QR platba faktury ") + platba->faktura + QStringLiteral(": ") + chyba);
        dotazy.Oznameni(QStringLiteral("QR platbu nelze vytisknout. ") + chyba);
    }
    return obraz;
}
