#include "shared/text/tajemstvi.h"
#include <QVariant>
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"

namespace {
// A value of the group "Secrets", sealed or (typed by hand) in clear.
QString secret(const char* name, const char* def)
{
    return secrets::value(QString::fromLatin1(name), QString::fromUtf8(def));
}
}

QString UcetProgramu() { return secret("DbUser", "MERVAL"); }
QString HesloUctuProgramu() { return secret("DbPassword", "gLeVoS57"); }
QString VychoziHesloSYSDBA() { return secret("SysdbaPassword", "quillfern"); }
QString UcetPrenosu() { return secret("TransferUser", "PRENOS"); }
QString HesloUctuPrenosu() { return secret("TransferPassword", "tWaKiL38"); }
QString PocatecniHesloSpravce() { return secret("InitialAdminPassword", "pelmik"); }

QString OtevriHeslo(const QString& ulozene, const QString& kde)
{
    bool ok = true;
    const QString heslo = secrets::open(ulozene, &ok);
    if (ok) return heslo;
    QString proc;
    if (ulozene.startsWith(QLatin1String(secrets::kSharedSealMark))) proc = secrets::sharedKeyProblem();
    if (proc.isEmpty())
        proc = QStringLiteral("Heslo je poškozené nebo bylo zapečetěno jiným klíčem; zadejte je znovu.");
    const QString zprava = QStringLiteral("Heslo (") + kde + QStringLiteral(") nelze přečíst.\r") + proc;
    ZapisLog(zprava);
    ui::ShowMessage(zprava);
    return {};
}

QString CtiHesloZRegistru(const QVariant& ulozene, const QString& kde)
{
    const QString text = ulozene.toString();
    if (text.isEmpty() || secrets::isSealed(text)) return OtevriHeslo(text, kde);
    // scrambled bytes, kept as a byte array or as a text of Latin-1 characters
    const QByteArray bajty = ulozene.typeId() == QMetaType::QByteArray ? ulozene.toByteArray() : text.toLatin1();
    return QString::fromLatin1(TDataModule1::Dekoduj1(bajty));
}

QString HesloDoRegistru(const QString& heslo) { return secrets::seal(heslo); }
