// The named pictures of the stock printouts: the firm or country logo, the
// user's stamp, pictures named by their file and the payment QR code.
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include "documents/obchod/qrplatba.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

// A picture file read whole; a null image when it is none.
QImage ramecObrazZeSouboru(const QString& soubor, QString* chyba = nullptr)
{
    QImageReader r(soubor);
    r.setDecideFormatFromContent(true);
    const QImage i = r.read();
    if (i.isNull() && chyba) *chyba = r.errorString();
    return i;
}

QString ramecTextPole(const MemTable* t, const char* jmeno)
{
    const QString n = QLatin1String(jmeno);
    return t && t->isActive() && !t->IsEmpty() && t->hasField(n) ? t->FieldByName(n).AsString() : QString();
}

} // namespace

bool RamecTisku::NactiObrazKodZ(const QString& kodZeme, QImage& obraz)
{
    try {
        db::Query q(pFIBTransaction(), QStringLiteral("select SouborLogo  from HC13 where KodZeme = :KodZeme"));
        q.ParamByName(QStringLiteral("KODZEME")).setString(kodZeme.trimmed().toUpper());
        q.ExecQuery();
        if (q.Eof()) return false;
        const QString soubor = q.FieldByName(QStringLiteral("SOUBORLOGO")).AsString().trimmed();
        if (soubor.isEmpty() || !QFileInfo(soubor).isFile()) return false;
        const QImage i = ramecObrazZeSouboru(soubor);
        if (i.isNull()) return false;
        obraz = i;
        return true;
    } catch (const std::exception&) {
        // a logo that cannot be read leaves the firm's logo, without a word
        return false;
    }
}

bool RamecTisku::NactiObrazCU(int cu, QImage& obraz)
{
    const QString soubor = VratPracovniSlozku() + QStringLiteral("razitko") + QString::number(cu) + QStringLiteral(".bmp");
    try {
        if (!QFileInfo::exists(soubor)) {
            // The stamp of the users' table is kept as a file of the work folder for later printouts.
            db::Query q(pFIBTransaction(), QStringLiteral("select Razitko  from H011 where CU = :CU"));
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ExecQuery();
            if (q.Eof() || q.FieldByName(QStringLiteral("RAZITKO")).isNull()) return false;
            QImage z;
            if (!z.loadFromData(q.FieldByName(QStringLiteral("RAZITKO")).AsBytes()) || z.isNull()) {
                ZapisLog(QStringLiteral("Razítko uživatele ") + QString::number(cu) + QStringLiteral(" není obrázek"));
                return false;
            }
            QSaveFile f(soubor);
            if (!f.open(QIODevice::WriteOnly) || !z.save(&f, "BMP") || !f.commit()) {
                ZapisLog(QStringLiteral("Razítko uživatele nelze uložit do ") + soubor);
                obraz = z;
                return true;
            }
        }
        QString chyba;
        const QImage i = ramecObrazZeSouboru(soubor, &chyba);
        if (i.isNull()) {
            ZapisLog(QStringLiteral("Razítko ") + soubor + QStringLiteral(" nelze načíst: ") + chyba);
            return false;
        }
        obraz = i;
        return true;
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Razítko ") + soubor + QStringLiteral(" nelze načíst: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

std::optional<QString> RamecTisku::QrPlatby(bool zParametru, QString* chyba) const
{
    const MemTable* h = DataSourceQ1;
    UdajeQrPlatby u;
    u.iban = zParametru ? parametr(25) : ramecTextPole(h, "IBAN");
    u.bic = zParametru ? parametr(24) : ramecTextPole(h, "SWIFTCODE");
    if (h && h->isActive() && !h->IsEmpty() && h->hasField(QStringLiteral("FAKTCELK")))
        u.faktCelk = h->FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    u.mena = ramecTextPole(h, "MENA");
    u.varSym = ramecTextPole(h, "VARSYM");
    u.faktura = ramecTextPole(h, "FAKTURA");
    return QrPaymentString(u, chyba);
}

bool RamecTisku::SestavaNactiObraz(const QString& nazev, QImage& obraz)
{
    bool vysledek = false;
    const QString n = nazev.toUpper();
    const MemTable* data = DataSourceQ1;
    if (n == QLatin1String("LOGOTISK") && FormH02 && !FormH02->ImageLogo.isNull()) {
        // the partner's country has a logo of its own
        if (TS002.KodZeme.isEmpty() || !NactiObrazKodZ(TS002.KodZeme, obraz)) obraz = FormH02->ImageLogo;
        vysledek = true;
    }
    if (n == QLatin1String("RAZITKO")) {
        const QString cu = ramecTextPole(data, "CU");
        vysledek = NactiObrazCU(cu.isEmpty() ? TH002.CU : cu.toInt(), obraz);
        if (!vysledek && FormH02 && !FormH02->ImageRazitko.isNull()) {
            obraz = FormH02->ImageRazitko;
            vysledek = true;
        }
    }
    if ((nazev.contains(QLatin1Char('\\')) || nazev.contains(QLatin1Char('/'))) && QFileInfo(nazev).isFile()) {
        const QImage i = ramecObrazZeSouboru(nazev);
        if (!i.isNull()) {
            obraz = i;
            vysledek = true;
        }
    }
    if (n == QLatin1String("QRPLATBA")) {
        QString chyba;
        if (const std::optional<QString> text = QrPlatby(false, &chyba)) {
            obraz = QrObrazek(*text);
            vysledek = !obraz.isNull();
        } else if (!ramecTextPole(data, "FAKTCELK").isEmpty() && ramecTextPole(data, "FAKTCELK").toDouble() > 0) {
            ZapisLog(QStringLiteral("QR platba dokladu ") + ramecTextPole(data, "FAKTURA") + QStringLiteral(": ") + chyba);
        }
    }
    return vysledek;
}

void RamecTisku::SestavaPaintBox(int index, int sirka, int vyska, QPainter& p)
{
    (void)sirka;
    (void)vyska;
    // only the invoice template draws the payment code into its first paint box
    if (index != 0 || parametr(0) != QLatin1String("TSKLFAK1")) return;
    if (const std::optional<QString> text = QrPlatby(true)) {
        const QImage i = QrObrazek(*text);
        if (!i.isNull()) p.drawImage(QPoint(0, 0), i);
    }
}

} // namespace stock
