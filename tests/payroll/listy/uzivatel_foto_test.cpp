// The employee's photograph as the clerk adds it on a fresh installation:
// "FOTO" of "Mzdy → Personalistika" refused while browsing, a picture chosen
// during a correction and written with the record; a file that is no picture
// is refused.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/pracovnicitest.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

// Drives the photograph button through its three outcomes in one session: refused outside a
// correction, refused for an unreadable file, accepted and saved. The file to choose is set
// through answerFile before each click, because the click itself asks for it. The flag bF9 of the
// form shows whether a correction is open, and the last step compares the stored bytes with the
// file on disk.
TEST(UzivatelFoto, APictureChosenDuringACorrectionIsWrittenWithTheRecord)
{
    UzivatelskyProgram program;
    pracovnicitest::Pracovnik novy;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, novy));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    // The button is enabled even while browsing; the refusal comes as a message after the click.
    ASSERT_TRUE(f->btnFoto->isEnabled());
    UzivatelskyProgram::klikni(f->btnFoto);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QString::fromUtf8("Povoleno jen pro opravu nebo zápis nové položky !")});

    QTemporaryDir dir;
    const QString obrazek = dir.filePath(QStringLiteral("foto.png"));
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(obrazek));
    // The name ends like a picture but the content is plain text, so the refusal must come from
    // trying to load the file and not from its extension.
    const QString text = dir.filePath(QStringLiteral("foto.jpg"));
    {
        // The inner block closes the file, which flushes the text to disk before the program reads
        // it.
        QFile t(text);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("not a picture");
    }

    f->pFIBDataSet1->First();
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9);
    program.odpovedi().clear();
    program.odpovedi().answerFile(text);
    UzivatelskyProgram::klikni(f->btnFoto);
    EXPECT_TRUE(program.odpovedi().texts().contains(QString::fromUtf8("Soubor ") + text + QString::fromUtf8(" nelze načíst jako obrázek !")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // The correction is still open after the refused file, so a second choice can follow without
    // starting again.
    program.odpovedi().clear();
    program.odpovedi().answerFile(obrazek);
    UzivatelskyProgram::klikni(f->btnFoto);
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    // Saving ends the correction; if it were still open, the messages printed here would tell why.
    EXPECT_FALSE(f->bF9) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    QFile o(obrazek);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select FOTO from M020"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    // The column holds the chosen file byte for byte, so the picture must not be re-encoded on its
    // way to the database.
    EXPECT_EQ(q.FieldByName(QStringLiteral("FOTO")).AsBytes(), o.readAll());
}
